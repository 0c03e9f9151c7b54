// The worked solution of the continuous window: the given data, the density
// function, and the derivation of each question with the request's values;
// a normal probability is shaded under the curve before its result is typed.

#include "Continuous.h"
#include "ContinuousFrm.h"

#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"

namespace {

// Continuation lines of a probability and of the mean block line up under
// the first "=" of their block.
const QString Indent18(18, QLatin1Char(' '));
const QString Indent13(13, QLatin1Char(' '));

// The pieces in which the population and the sample-mean solutions differ.
struct NormalPieces
{
    // Fragments spliced between the request's values. The two sets differ only in using SD or
    // SD/root(N). p1 to p3 serve the two-bound question, and p4 to p7 serve the one-bound
    // questions.
    QString p1, p2, p3, p4, p5, p6, p7;
};

// Both sets are function-local statics, so the returned reference outlives the call.
const NormalPieces &piecesFor(bool fixedMean)
{
    static const NormalPieces fixed{
        QStringLiteral(" - mean)/SD < (Y - mean)/SD < ("),
        QStringLiteral(" - mean)/SD)"),
        QStringLiteral(" - mean)/SD < Z < ("),
        QStringLiteral("= P( (Y - mean)/SD < ("),
        QStringLiteral("= P( (Y - mean)/SD > ("),
        QStringLiteral(" - mean)/SD"),
        QStringLiteral(" - mean)/SD)"),
    };
    static const NormalPieces sample{
        QStringLiteral(" - mean)/(SD/root(N)) < (Y - mean)/(SD/root(N)) < ("),
        QStringLiteral(" - mean)/(SD/root(N)))"),
        QStringLiteral(" - mean)/(SD/root(N)) < Z < ("),
        QStringLiteral("= P( (Y - mean)/(SD/root(N)) < ("),
        QStringLiteral("= P( (Y - mean)/(SD/root(N)) > ("),
        QStringLiteral(" - mean)/(SD/root(N))"),
        QStringLiteral(" - mean)/(SD/root(N)))"),
    };
    return fixedMean ? fixed : sample;
}

// Between needs both bound boxes ticked; None types no derivation at all.
enum class Question { None, Between, Below, Above };

} // namespace

// Clears the solution box, then builds a Continuous from this window. If it reports an Error,
// nothing is typed.
void ContinuousFrm::SolveRequest()
{
    ClearSolutionBox();
    Continuous c(*this);
    if (c.Error)
        return;

    // The question as the bound boxes are now: the student may change them
    // while the solution is being typed.
    const auto question = [this]() {
        const bool below = Option1(1)->Value() == 1;
        const bool above = Option1(2)->Value() == 1;
        if (below && above)
            return Question::Between;
        if (below)
            return Question::Below;
        if (above)
            return Question::Above;
        return Question::None;
    };
    const auto fixedMeanTicked = [this]() { return Check2->Value() == 1; };
    // Converts the next GetZ text with Convert::CDbl, for the one-bound FindP calls.
    const auto z = [&c]() { return Convert::CDbl(c.GetZ()); };

    TypeLine(QStringLiteral("Data given:"));
    // If neither type is selected, the normal data line is still typed, and the message box below
    // then ends the solution.
    const bool exponential = Option2(0)->Value();
    const bool normal = Option2(1)->Value();
    if (exponential) {
        TypeLine(Line({QStringLiteral("Rate = "), c.GetRate(), QStringLiteral(", "), c.GetProb(),
                       QStringLiteral(" = ?"), QStringLiteral(";")}));
    } else {
        // The SD label is "SD = " only for a normal exercise with fixed mean ticked; every other
        // case gets the sample-mean form.
        const QString sd =
            fixedMeanTicked() && normal ? QStringLiteral("SD = ") : QStringLiteral("SD/root(N) = ");
        TypeLine(
            Line({QStringLiteral("Mean = "), c.GetMean(), QStringLiteral(", "), sd, c.GetSD(),
                  QStringLiteral(", "), c.GetProb(), QStringLiteral(" = ?"), QStringLiteral(";")}));
    }
    TypeLine(QString());

    if (exponential) {
        TypeLine(
            QStringLiteral("Probability Density Function for this exponential distribution is:"));
        TypeLine(QStringLiteral("f(y) = (rate)e^(-(rate).Y)"));
        TypeLine(QString());
        Pause(false);

        switch (question()) {
        case Question::Between:
            TypeLine(QStringLiteral("P(y1 < Y < y2) = [y1,y2] f(y)dy"));
            TypeLine(Indent18 + QStringLiteral("= [y1,y2] (rate)e^(-(rate).Y)dy"));
            TypeLine(Indent18 + QStringLiteral("= -e^(-(rate).Y) |[y1,y2]"));
            TypeLine(Indent18 + QStringLiteral("= e^(-(rate).y1) - e^(-(rate).y2)"));
            TypeLine(QString());
            Pause(false);
            // The line takes two GetRY values in turn, printing the first as the y1 term and the
            // second as the y2 term.
            TypeLine(Line({c.GetProb(), QStringLiteral(" = e^"), c.GetRY(), QStringLiteral(" - e^"),
                           c.GetRY()}));
            TypeLine(Line({Indent18, QStringLiteral("= "), c.GetAns()}));
            TypeLine(QString());
            Pause(false);
            break;
        case Question::Below:
            TypeLine(QStringLiteral("P(Y < y0) = [0,y0] f(y)dy"));
            TypeLine(Indent18 + QStringLiteral("= [0,y0] (rate)e^(-(rate).y)dy"));
            TypeLine(Indent18 + QStringLiteral("= -e^(-(rate).y) |[0,y0]"));
            TypeLine(Indent18 + QStringLiteral("= 1 - e^(-(rate).y0)"));
            TypeLine(QString());
            Pause(false);
            TypeLine(Line({c.GetProb(), QStringLiteral(" = 1 - e^(-("), c.GetRate(),
                           QStringLiteral(")("), c.GetY2(), QStringLiteral("))")}));
            TypeLine(Line({Indent18, QStringLiteral("= 1 - e^"), c.GetRY()}));
            TypeLine(Line({Indent18, QStringLiteral("= 1 - "), c.GetERY()}));
            TypeLine(Line({Indent18, QStringLiteral("= "), c.GetAns()}));
            TypeLine(QString());
            Pause(false);
            break;
        case Question::Above:
            TypeLine(QStringLiteral("P(Y > y0) = [y0,infinit] f(y)dy"));
            TypeLine(Indent18 + QStringLiteral("= [y0,infinit] (rate)e^(-(rate).y)dy"));
            TypeLine(Indent18 + QStringLiteral("= -e^(-(rate).Y) |[y0,infinit]"));
            TypeLine(Indent18 + QStringLiteral("= e^(-(rate).y)"));
            TypeLine(QString());
            Pause(false);
            TypeLine(Line({c.GetProb(), QStringLiteral(" = e^(-("), c.GetRate(),
                           QStringLiteral(")("), c.GetY1(), QStringLiteral("))")}));
            TypeLine(Line({Indent18, QStringLiteral("= e^"), c.GetRY()}));
            TypeLine(Line({Indent18, QStringLiteral("= "), c.GetERY()}));
            TypeLine(QString());
            Pause(false);
            break;
        case Question::None:
            break;
        }

        // The typed derivation ends at 1/rate and 1/rate^2: for a rate of 0.5 that is a mean of
        // 1/0.5 = 2 and a variance of 1/0.25 = 4.
        if (Check1(5)->Value() == 1) {
            TypeLine(QStringLiteral("Expected time until occurance of one event:"));
            TypeLine(QStringLiteral("mean = E(Y) = [-infinit,infinit] y.f(y)dy"));
            TypeLine(Indent13 + QStringLiteral("= [0,infinit] y.(rate)e^(-(rate).y)dy"));
            TypeLine(Indent13 + QStringLiteral("= 1/(rate)"));
            TypeLine(Line({Indent13, QStringLiteral("= 1/"), c.GetRate()}));
            TypeLine(Line({Indent13, QStringLiteral("= "), c.GetMean()}));
            TypeLine(QStringLiteral("variance = E(y^2) - mean^2"));
            TypeLine(Indent13 + QStringLiteral("= [-infinit,infinit] (y^2).f(y)dy - mean^2"));
            TypeLine(Indent13 +
                     QStringLiteral("= [0,infinit] (y^2).(rate)e^(-(rate).y)dy - mean^2"));
            TypeLine(Indent13 + QStringLiteral("= 2/(rate^2) - mean^2"));
            TypeLine(Indent13 + QStringLiteral("= 2/(rate^2) - 1/(rate^2)"));
            TypeLine(Indent13 + QStringLiteral("= 1/(rate^2)"));
            TypeLine(Line({Indent13, QStringLiteral("= "), c.GetVar()}));
            TypeLine(Line({QStringLiteral("standard deviation = root(variance) = "), c.GetSD()}));
        }
        TypeLine(QStringLiteral("DONE."));
        // The exponential solution ends here; nothing below it runs for that type.
        return;
    }

    if (!normal) {
        MessageBox::Show(QStringLiteral("Not Enough Data or No Calculation is Requested!"));
        return;
    }

    // Population or sample mean, as "Fixed mean" says now.
    const bool fixedMean = fixedMeanTicked();
    const NormalPieces &P = piecesFor(fixedMean);

    TypeLine(QStringLiteral("Probability Density Function for normal distribution is:"));
    TypeLine(QStringLiteral("f(x) = (1/(SD.root(2.pi))) * e^(-0.5((x-mean)/SD)^2)"));
    TypeLine(QString());
    Pause(false);

    switch (question()) {
    case Question::Between: {
        TypeLine(
            Line({c.GetProb(), QStringLiteral(" = P("), c.GetY1(),
                  QStringLiteral(" - mean < Y - mean < "), c.GetY2(), QStringLiteral(" - mean)")}));
        // Both lines close with p2; the second swaps the middle term for Z by using p3.
        TypeLine(Line({Indent18, QStringLiteral("= P(("), c.GetY1(), P.p1, c.GetY2(), P.p2}));
        TypeLine(Line({Indent18, QStringLiteral("= P(("), c.GetY1(), P.p3, c.GetY2(), P.p2}));
        TypeLine(Line({Indent18, QStringLiteral("= P(("), c.GetY1(), QStringLiteral(" - "),
                       c.GetMean(), QStringLiteral(")/"), c.GetSD(), QStringLiteral("< Z < ("),
                       c.GetY2(), QStringLiteral(" - "), c.GetMean(), QStringLiteral(")/"),
                       c.GetSD(), QStringLiteral(")")}));
        // zA is taken before zB but printed as the upper bound. FindP below receives zB first and
        // zA second, in the order the line shows.
        const QString zA = c.GetZ();
        const QString zB = c.GetZ();
        TypeLine(Line({Indent18, QStringLiteral("= P("), zB, QStringLiteral(" < Z < "), zA,
                       QStringLiteral(")")}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z < "), c.GetZ(), QStringLiteral(") - P(Z <"),
                       c.GetZ(), QStringLiteral(")")}));
        const QString p = c.FindP(Convert::CDbl(zB), Convert::CDbl(zA));
        TypeLine(Line({Indent18, QStringLiteral("= "), p}));
        TypeLine(QString());
        Pause(false);
        break;
    }
    case Question::Below: {
        TypeLine(Line({c.GetProb(), QStringLiteral(" = P(Y - mean < "), c.GetY2(),
                       QStringLiteral(" - mean)")}));
        TypeLine(Line({Indent18, P.p4, c.GetY2(), P.p6}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z < ("), c.GetY2(), P.p7}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z < ("), c.GetY2(), QStringLiteral(" - "),
                       c.GetMean(), QStringLiteral(")/"), c.GetSD(), QStringLiteral(")")}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z < "), c.GetZ(), QStringLiteral(")")}));
        // The one-bound questions call FindP with 0 as the second argument; the "Y >" case below
        // uses the same form with its own z.
        const QString p = c.FindP(z(), 0);
        TypeLine(Line({Indent18, QStringLiteral("= "), p}));
        TypeLine(QString());
        Pause(false);
        break;
    }
    case Question::Above: {
        TypeLine(Line({c.GetProb(), QStringLiteral(" = P(Y - mean > "), c.GetY1(),
                       QStringLiteral(" - mean)")}));
        TypeLine(Line({Indent18, P.p5, c.GetY1(), P.p6}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z > ("), c.GetY1(), P.p7}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z > ("), c.GetY1(), QStringLiteral(" - "),
                       c.GetMean(), QStringLiteral(")/"), c.GetSD(), QStringLiteral(")")}));
        TypeLine(Line({Indent18, QStringLiteral("= P(Z > "), c.GetZ(), QStringLiteral(")")}));
        TypeLine(Line({Indent18, QStringLiteral("= 1 - P(Z <= "), c.GetZ(), QStringLiteral(")")}));
        const QString p = c.FindP(z(), 0);
        TypeLine(Line({Indent18, QStringLiteral("= "), p}));
        TypeLine(QString());
        Pause(false);
        break;
    }
    case Question::None:
        break;
    }

    // The example statement asks for these too when the mean question was
    // left ticked from the exponential type. It asks about the population,
    // also when the exercise is about the mean of a sample, whose spread the
    // instance otherwise gives.
    if (Check1(5)->Value() == 1) {
        // With fixed mean ticked, the instance's own variance and SD are typed; otherwise the
        // population variants are typed.
        TypeLine(Line({QStringLiteral("mean = "), c.GetMean()}));
        if (fixedMean) {
            TypeLine(Line({QStringLiteral("variance = (SD)^2 = "), c.GetVar()}));
            TypeLine(Line({QStringLiteral("standard deviation = "), c.GetSD()}));
        } else {
            TypeLine(Line({QStringLiteral("variance = (SD)^2 = "), c.GetPopulationVar()}));
            TypeLine(Line({QStringLiteral("standard deviation = "), c.GetPopulationSD()}));
        }
    }
    // Ends the normal solution; every path that was not stopped by the Error check or the message
    // box ends with "DONE.".
    TypeLine(QStringLiteral("DONE."));
}
