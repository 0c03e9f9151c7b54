/*
 * Turns typed numbers into their display form, keeping the old value when unparsable, and hands a
 * statement, or only its questions, to the main menu for typing.
 */
#include "ExampleText.h"

#include "platform/Convert.h"
#include "shell/Forms.h"
#include "shell/MainMenu.h"

namespace ExampleText {

void NumberInto(QString &value, const QString &text)
{
    float f = 0;
    if (Convert::TryCSng(text, f))
        value = Convert::Str(f);
}

void HandOver(PictureBox *panel, const QString &statement, const QString &questions,
              bool questionOnly)
{
    MainMenu &menu = Forms::mainMenu();
    if (questionOnly)
        menu.HandOverQuestions(panel, questions);
    else
        menu.HandOverStatement(panel, statement, questions);
}

} // namespace ExampleText
