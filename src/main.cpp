#include "platform/Fonts.h"
#include "shell/Forms.h"
#include "shell/frmSplash.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    Fonts::Install();
    Forms::splash().show();
    return app.exec();
}
