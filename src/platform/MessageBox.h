#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message box of the program goes through here, so that tests can read
// the text, title and buttons and answer without a modal window.
namespace MessageBox {

enum Buttons { OkOnly = 0, YesNo = 4 };
enum Answer { Ok = 1, Yes = 6, No = 7 };

// An empty title means the program's own name. The box stays above owner's
// window; without an owner, above the active window.
int Show(const QString &text, Buttons buttons = OkOnly, const QString &title = QString(),
         QWidget *owner = nullptr);

using Handler = std::function<int(const QString &text, Buttons buttons, const QString &title)>;
// Replaces the real dialog; an empty handler restores it.
void SetHandler(Handler handler);

} // namespace MessageBox
