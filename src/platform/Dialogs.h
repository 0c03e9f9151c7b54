#pragma once

class QWidget;

namespace Dialogs {

// Makes dialog, a window of its own, belong to owner's window: a window
// manager keeps it above its owner, and it is raised and activated for the
// displays that have none. A bare X display stacks windows in the order they
// were made, so a dialog made before its owner would show beneath it and hold
// it modal from there.
void KeepAbove(QWidget &dialog, QWidget &owner);

} // namespace Dialogs
