#pragma once

#include <QString>
#include <exception>

class PictureBox;

// What the topic windows share in building an example statement: the panel
// is only a help, so whatever cannot be read is left at its default and the
// rest of the text is still built, shown and handed to the main menu.
namespace ExampleText {

// Runs one step of the building; a step that fails is skipped.
template <class F> void Guarded(F step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

// A number typed in a box as a story shows it (the general format: "2.50"
// becomes "2.5"); value is left as it was when the text is no number.
void NumberInto(QString &value, const QString &text);

// Hands the statement and its questions (with questionOnly only the
// questions) to the main menu's typing engine, which types them into panel.
void HandOver(PictureBox *panel, const QString &statement, const QString &questions,
              bool questionOnly);

} // namespace ExampleText
