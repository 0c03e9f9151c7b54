#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace MessageBox {
namespace {
Handler &handler()
{
    static Handler h;
    return h;
}
} // namespace

int Show(const QString &text, Buttons buttons, const QString &title, QWidget *owner)
{
    const QString caption = title.isEmpty() ? QStringLiteral("Quillfen") : title;
    if (handler())
        return handler()(text, buttons, caption);
    // A box made for its owner is a dialog window transient for it; made
    // after every other window, it also maps on top where no window manager
    // stacks it.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton,
                    owner ? owner->window() : QApplication::activeWindow());
    if (buttons == YesNo) {
        // The first button is the default: Enter answers Yes, Escape No.
        box.setDefaultButton(box.addButton(QMessageBox::Yes));
        box.setEscapeButton(box.addButton(QMessageBox::No));
        return box.exec() == QMessageBox::Yes ? Yes : No;
    }
    box.addButton(QMessageBox::Ok);
    box.exec();
    return Ok;
}

void SetHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace MessageBox
