// The example statement of the continuous window: one of three textbook
// stories rebuilt from the student's own numbers, and the lettered questions
// that match what is ticked. The main menu's engine types them into Picture1.

#include "ContinuousFrm.h"

#include "platform/CheckBox.h"
#include "platform/OptionButton.h"
#include "shared/ExampleText.h"

#include <QLineEdit>

namespace {

// Line breaks in the statement and questions use a bare carriage return, and every number inserted
// into the text is enclosed in a pair of tildes.
const QString CR = QStringLiteral("\r");

enum class Story { Exponential, FixedMean, SampleMean };

} // namespace

void ContinuousFrm::ShowExampleProblem(bool questionOnly)
{
    // Each value starts as "0", and that text remains wherever a field is not read below. Examples
    // are size in the exponential story, or a bound whose box is not ticked.
    QString rate = QStringLiteral("0");
    QString mean = QStringLiteral("0");
    QString sd = QStringLiteral("0");
    QString size = QStringLiteral("0");
    QString upper = QStringLiteral("0");
    QString lower = QStringLiteral("0");
    QString statement;
    QString questions;
    int letterCount = 0;

    bool exponential = false;
    bool normal = false;
    ExampleText::Guarded([&] {
        exponential = Option2(0)->Value();
        normal = Option2(1)->Value();
    });
    // With neither distribution chosen, nothing is built and nothing is handed over.
    if (!exponential && !normal)
        return;
    if (exponential) {
        // Only the fields belonging to the chosen distribution are read. The exponential story
        // uses the rate, and both normal stories use the mean, standard deviation and sample size.
        ExampleText::Guarded([&] { ExampleText::NumberInto(rate, Text1(2)->text()); });
    } else {
        ExampleText::Guarded([&] { ExampleText::NumberInto(mean, Text1(0)->text()); });
        ExampleText::Guarded([&] { ExampleText::NumberInto(sd, Text1(1)->text()); });
        ExampleText::Guarded([&] { ExampleText::NumberInto(size, Text1(5)->text()); });
    }

    Story story = Story::Exponential;
    if (!exponential) {
        // A normal exercise defaults to the sample-mean story and becomes the fixed-mean story
        // only when Check2 is ticked. This matches Continuous, which divides the standard
        // deviation by root n only when Check2 is clear.
        story = Story::SampleMean;
        ExampleText::Guarded([&] {
            if (Check2->Value() == 1)
                story = Story::FixedMean;
        });
    }

    switch (story) {
    case Story::Exponential:
        statement = QStringLiteral("Ex 3.29: Tervanne (1982) modeled the life times of") + CR +
                    QStringLiteral("the electromagnetic value used for starting the idle-up") + CR +
                    QStringLiteral("actuator of an air conditioner by an exponential") + CR +
                    QStringLiteral("distribution with a rate of ~") + rate +
                    QStringLiteral("~ failure per million") + CR +
                    QStringLiteral("revolutions. Consider a randomly selected valve.");
        break;
    case Story::FixedMean:
        statement = QStringLiteral("Ex 3.39: The volumes delivered by a nominal ~") + mean +
                    QStringLiteral("~-oz") + CR +
                    QStringLiteral("soft drink bottling process follow a normal distribution") +
                    CR + QStringLiteral("with a mean of ~") + mean +
                    QStringLiteral("~ and a standard deviation of~") + CR + sd +
                    QStringLiteral("~.");
        break;
    case Story::SampleMean:
        statement = QStringLiteral("Ex 3.45: Historically, the chemical reactor for a polyesten") +
                    CR + QStringLiteral("polymer has averaged ~") + mean +
                    QStringLiteral("%~ with a standard") + CR + QStringLiteral("deviation of ~") +
                    sd + QStringLiteral("%~. Consider a sample of ~") + size +
                    QStringLiteral("~ batches.");
        break;
    }

    bool probability = false;
    bool below = false;
    bool above = false;
    ExampleText::Guarded([&] { probability = Check1(2)->Value() == 1; });
    ExampleText::Guarded([&] { below = Option1(1)->Value() == 1; });
    ExampleText::Guarded([&] { above = Option1(2)->Value() == 1; });
    // The bounds are taken only when the probability box is ticked. They are copied as raw text,
    // unlike the values passed through NumberInto above. Option1(1) supplies the upper bound from
    // Text1(3) and Option1(2) the lower from Text1(4), the same pairing Continuous uses for P(Y <
    // y2) and P(Y > y1).
    if (probability) {
        ExampleText::Guarded([&] {
            if (below)
                upper = Text1(3)->text();
        });
        ExampleText::Guarded([&] {
            if (above)
                lower = Text1(4)->text();
        });
    }

    // The letter is read from letterCount at the moment each question is built, and the counter is
    // raised after each question is appended. If the below bound and the mean are both asked, for
    // example, they become "a." and "b.".
    const auto letter = [&letterCount]() { return QString(QChar(u'a' + letterCount)); };
    const auto between = [&]() {
        switch (story) {
        case Story::Exponential:
            return letter() +
                   QStringLiteral(". Find the probability that this valve fails between~") + CR +
                   lower + QStringLiteral("~ and ~") + upper +
                   QStringLiteral("~ million revolutions.") + CR;
        case Story::FixedMean:
            return letter() +
                   QStringLiteral(". Find the probability that the volume of a bottle is ") + CR +
                   QStringLiteral("between ~") + lower + QStringLiteral("~ and ~") + upper +
                   QStringLiteral("~ oz.") + CR;
        case Story::SampleMean:
            // The sample-mean case leaves the switch and reaches the shared return after it, which
            // holds that story's wording. The two question builders that follow use the same
            // pattern.
            break;
        }
        return letter() + QStringLiteral(". Find the probability that the sample mean is greater") +
               CR + QStringLiteral("than ~") + lower + QStringLiteral("%~ and less than ~") +
               upper + QStringLiteral("%~.") + CR;
    };
    const auto belowQuestion = [&]() {
        switch (story) {
        case Story::Exponential:
            return letter() +
                   QStringLiteral(". Find the probability that this valve fails within the ") + CR +
                   QStringLiteral("first ~") + upper + QStringLiteral("~ million revolutions.") +
                   CR;
        // This wording has no number in it, so the typed upper bound does not appear in the
        // fixed-mean story.
        case Story::FixedMean:
            return letter() +
                   QStringLiteral(". Find the probability that this process underfills a") + CR +
                   QStringLiteral("bottle.") + CR;
        case Story::SampleMean:
            break;
        }
        return letter() + QStringLiteral(". Find the probability that the sample mean is less") +
               CR + QStringLiteral("than ~") + upper + QStringLiteral("%~.") + CR;
    };
    const auto aboveQuestion = [&]() {
        switch (story) {
        case Story::Exponential:
            return letter() +
                   QStringLiteral(". Find the probability that this valve lasts longer") + CR +
                   QStringLiteral("than ~") + lower + QStringLiteral("~ million revolutions.") + CR;
        case Story::FixedMean:
            return letter() +
                   QStringLiteral(". The bottle will over flow if the volume delivered") + CR +
                   QStringLiteral("exceeds ~") + lower +
                   QStringLiteral("~ oz. Find the probability of an") + CR +
                   QStringLiteral("overflow.") + CR;
        case Story::SampleMean:
            break;
        }
        return letter() + QStringLiteral(". Find the probability that the sample mean is greater") +
               CR + QStringLiteral("than ~") + lower + QStringLiteral("%~.") + CR;
    };
    // Unlike the other questions, this one ends without a carriage return, and it is always
    // appended last.
    const auto meanQuestion = [&]() {
        if (story == Story::Exponential)
            return letter() + QStringLiteral(". Find the expected time to failure, variance and") +
                   CR + QStringLiteral("Standard for this valve.");
        return letter() + QStringLiteral(". Find the population mean, variance and Standard") + CR +
               QStringLiteral("Deviation.");
    };

    if (probability) {
        // With both bounds ticked, a single "between" question replaces the two one-sided ones,
        // using one letter.
        if (below && above) {
            questions += between();
            ++letterCount;
        } else {
            if (below) {
                questions += belowQuestion();
                ++letterCount;
            }
            if (above) {
                questions += aboveQuestion();
                ++letterCount;
            }
        }
    }
    bool meanAsked = false;
    // The mean question depends only on Check1(5), independent of the probability box, so it can
    // be the only question and then takes the letter "a".
    ExampleText::Guarded([&] { meanAsked = Check1(5)->Value() == 1; });
    if (meanAsked) {
        questions += meanQuestion();
        ++letterCount;
    }

    // Only questionOnly is passed through here; this function builds the full statement regardless
    // of its value.
    ExampleText::Guarded(
        [&] { ExampleText::HandOver(Picture1, statement, questions, questionOnly); });
}
