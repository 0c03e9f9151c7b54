#include "Dialogs.h"

#include <QWidget>
#include <QWindow>

namespace Dialogs {

void KeepAbove(QWidget &dialog, QWidget &owner)
{
    QWidget *top = owner.window();
    // Both need their native windows for the one to name the other.
    dialog.winId();
    top->winId();
    dialog.windowHandle()->setTransientParent(top->windowHandle());
    dialog.raise();
    dialog.activateWindow();
}

} // namespace Dialogs
