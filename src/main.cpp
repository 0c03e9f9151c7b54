#include "platform/Fonts.h"
#include "platform/ProcessSignals.h"
#include "shell/Forms.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The whole program is dark; standard dialogs (message boxes, file and
// printer dialogs) follow it instead of the desktop's light theme.
void applyDarkLook(QApplication &app)
{
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QPalette pal;
    const QColor window(24, 24, 28);
    const QColor base(12, 12, 16);
    const QColor text(230, 230, 235);
    pal.setColor(QPalette::Window, window);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::AlternateBase, window);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::Button, QColor(36, 36, 48));
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::ToolTipBase, window);
    pal.setColor(QPalette::ToolTipText, text);
    pal.setColor(QPalette::Highlight, QColor(40, 60, 200));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Link, QColor(100, 150, 255));
    pal.setColor(QPalette::PlaceholderText, QColor(130, 130, 140));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    app.setPalette(pal);
}

} // namespace

int main(int argc, char **argv)
{
    // Before anything is written (font caches included): under a file-size
    // limit a save that grows too large fails with its reason, and the
    // student's work stays on screen.
    ProcessSignals::FailWritesPastFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    // The program ends only through the main menu's exit confirmation; a
    // window hidden on the way to another must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    applyDarkLook(app);
    Fonts::Install();
    frmSplash &splash = Forms::splash();
    splash.show();
    const int status = app.exec();
    // The windows go before the application object they belong to.
    Forms::DestroyAll();
    return status;
}
