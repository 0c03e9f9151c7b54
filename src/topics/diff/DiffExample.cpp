// The example statement of the difference window: a fixed textbook exercise
// whose question carries the chosen significance level. The main menu's
// engine types it into Picture1.

#include "DiffFrm.h"

#include "platform/Convert.h"
#include "shared/ExampleText.h"

#include <QComboBox>

namespace {
const QString CR = QStringLiteral("\r");
} // namespace

void DiffFrm::ShowExampleProblem(bool questionsOnly)
{
    // Until a level is picked the question shows 0.
    QString level = QStringLiteral("0");
    float picked = 0;
    if (Convert::TryCSng(AlphaCombo->currentText(), picked))
        level = Convert::Str(picked);

    const QString statement =
        QStringLiteral("Ex 4.30: A manufacturer of aircraft monitors the ") + CR +
        QStringLiteral("viscosity of primer paint. The viscosities for two ") + CR +
        QStringLiteral("different time periods are listed here (Give data).");
    // The level is highlighted at the start of the question's second line.
    const QString question = QStringLiteral("a. Conduct the appropriate hypothesis test using a~") +
                             CR + level + QStringLiteral("~ significance level.") + CR;

    ExampleText::HandOver(Picture1, statement, question, questionsOnly);
}
