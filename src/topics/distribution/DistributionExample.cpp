// The example statement of the distributions window: a textbook exercise
// rebuilt from the student's own numbers, and the lettered questions that
// match what is ticked. The main menu's engine types them into Picture1.

#include "DistributionFrm.h"

#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/OptionButton.h"
#include "shared/ExampleText.h"

#include <QLineEdit>
#include <exception>

namespace {

// Every line break in the statement and the questions is this carriage return.
const QString CR = QStringLiteral("\r");

} // namespace

void DistributionFrm::ShowExampleProblem(bool questionOnly)
{
    // Each value starts as "0" and is read inside ExampleText::Guarded, so a read that does not
    // complete leaves the 0 in the text.
    QString n = QStringLiteral("0");
    QString p = QStringLiteral("0");
    QString rate = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString statement;
    QString questions;
    int letterCount = 0;
    bool poisson = false;
    bool yQuestion = false;
    bool meanQuestion = false;

    // A ticked rate, Check1(4), picks the Poisson story; otherwise the binomial story is used.
    ExampleText::Guarded([&] { poisson = Check1(4)->Value() == 1; });
    ExampleText::Guarded([&] { yQuestion = Check1(2)->Value() == 1; });

    // Only the numbers the chosen story shows are read: the rate from Text1(5), or p from Text1(1)
    // and n from Text1(0).
    if (poisson) {
        ExampleText::Guarded([&] { ExampleText::NumberInto(rate, Text1(5)->text()); });
    } else {
        ExampleText::Guarded([&] { ExampleText::NumberInto(p, Text1(1)->text()); });
        ExampleText::Guarded([&] { ExampleText::NumberInto(n, Text1(0)->text()); });
    }

    // option stays -1 when no Y question is asked. Otherwise the first selected option i gives the
    // relation, and y is taken from Text1(i + 2) exactly as typed, without NumberInto.
    int option = -1;
    if (yQuestion) {
        ExampleText::Guarded([&] {
            for (int i = 0; i <= 2; ++i) {
                if (Option1(i)->Value()) {
                    option = i;
                    y = Text1(i + 2)->text();
                    break;
                }
            }
        });
    }

    if (poisson) {
        // The student's numbers are set between ~ marks in the running text.
        statement = QStringLiteral("Ex 3.15: An industrial engineering class has studied") + CR +
                    QStringLiteral("the number of customers who drop off prescriptions") + CR +
                    QStringLiteral("at a major teaching hospital. From their study, this") + CR +
                    QStringLiteral("pharmacy averages ~") + rate +
                    QStringLiteral("~ customers an hour. Consider") + CR +
                    QStringLiteral("a randomly selected hour of operation.");
    } else {
        statement = QStringLiteral("Ex 3.1: Consider a process for making nickel battery") + CR +
                    QStringLiteral("plates that has an operator who successfully meets") + CR +
                    QStringLiteral("the weight specification only ~") + p +
                    QStringLiteral("%~ of the time. Let Y") + CR +
                    QStringLiteral("be the number of times she successfully meets the") + CR +
                    QStringLiteral("specification on her next ~") + n +
                    QStringLiteral("~ attempts.");
    }

    // letterCount rises only after a question is added, so the first question asked is 'a' and the
    // next is 'b'. For example, with only the mean question ticked, that question gets 'a'.
    const auto letter = [&letterCount]() { return QString(QChar(u'a' + letterCount)); };
    if (option >= 0) {
        if (poisson) {
            // how is indexed by option, in the order of Option1: 0 "=", 1 "<", 2 ">".
            static const char *const how[3] = {"exactly", "less than", "more than"};
            questions += letter() + QStringLiteral(". Fine the probability that ") +
                         QString::fromLatin1(how[option]) + QStringLiteral(" ~") + y +
                         QStringLiteral("~ customer(s)") + CR +
                         QStringLiteral("drop off prescriptions.") + CR;
        } else {
            static const char *const how[3] = {"exactly", "fewr than", "more than"};
            questions += letter() +
                         QStringLiteral(". Fine the probability that the operator is successfull") +
                         CR + QString::fromLatin1(how[option]) + QStringLiteral(" ~") + y +
                         QStringLiteral("~ times.") + CR;
        }
        ++letterCount;
    }
    // The mean question is read after the Y question, so when both are asked it takes the later
    // letter.
    ExampleText::Guarded([&] { meanQuestion = Check1(5)->Value() == 1; });
    if (meanQuestion) {
        questions +=
            letter() + QStringLiteral(". Fine the population mean, variance and Standard") + CR;
        if (poisson)
            questions += QStringLiteral("Deviation for the number of customers who drop off") + CR +
                         QStringLiteral("prescriptions.");
        else
            questions += QStringLiteral("Deviation for the number of times the operator is") + CR +
                         QStringLiteral("successfull.");
        ++letterCount;
    }

    // questionOnly is passed through unchanged; Text1_Change asks for it when one of the y boxes
    // changed.
    ExampleText::Guarded(
        [&] { ExampleText::HandOver(Picture1, statement, questions, questionOnly); });
}
