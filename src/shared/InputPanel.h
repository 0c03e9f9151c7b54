#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// The look of the topic windows' input panels: captions in colour on the
// black window, input boxes white while they take input and grey while not.
namespace InputPanel {

// The designed panel face, MS Sans Serif 8.25 pt.
QFont Font();

// A caption (label, check box, option button) in fore on black; a disabled
// one keeps its hue but dims, so the student still reads what it would ask.
void StyleCaption(QWidget *w, const QColor &fore);

// Enables or disables an input box (line edit or list) and gives it the back
// colour that goes with it: window background or grey.
void SetBoxEnabled(QWidget *box, bool enabled);
QColor BoxBackColor(const QWidget *box);

// Our sans face runs wider than the designed one: a caption that would be
// cut off is widened to the room its text needs.
void FitWidth(QWidget *w);

// Centres a letter (a Greek letter of its own face) on the run of blanks in
// a caption's text that begins at firstBlank and is count blanks long, on the
// caption's baseline; caption and letter share a parent.
void PlaceInBlanks(QLabel *letter, const QLabel *caption, int firstBlank, int count);

} // namespace InputPanel
