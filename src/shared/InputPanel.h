#pragma once

class QWidget;

// The look of the topic windows' input panels: light red captions on the
// black window, and input boxes that turn grey while they are disabled.
namespace InputPanel {

// A caption (label, check box or option button) in the panel font; disabled,
// it keeps its hue but dims, so the student still reads what it would ask.
void StyleCaption(QWidget *caption);

// Enables an input box (text box or list) on the window colour, or disables
// it on grey.
void SetBoxEnabled(QWidget *box, bool enabled);

} // namespace InputPanel
