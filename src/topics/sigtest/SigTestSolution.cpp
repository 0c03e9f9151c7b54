// The worked solution of the significance-test window: the given data, then
// the five steps of the test from the hypotheses to a conclusion in words.

#include "SigTest.h"
#include "SigTestFrm.h"

#include "platform/CheckBox.h"

namespace {

// Lines under a step's heading are indented by five spaces.
const QString Indent(5, QLatin1Char(' '));

} // namespace

// Every step follows the same pattern: its lines, a blank line, then Pause(true). The data and
// hypotheses come from the SigTest built here, not from the panel as it changes.
void SigTestFrm::SolveRequest()
{
    // A refused request leaves the earlier solution in the box.
    SigTest d(*this);
    // Returns before the box is cleared, so a refusal leaves the last solution in place.
    if (d.Error)
        return;
    ClearSolutionBox();

    // The direction is the one the request was validated for; an option
    // clicked while the solution is being typed does not change it halfway.
    const bool oneTail = d.OneTail();
    const bool lower = d.LowerTail();
    const bool upper = d.UpperTail();
    // Reads the ticks as they are when each line is built.
    const auto ticked = [this](int i) { return Check1(i)->Value() == 1; };

    TypeLine(QStringLiteral("Data given:"));
    QString line;
    if (ticked(0)) {
        AppendComma(line);
        line += QStringLiteral("n = ") + d.GetN();
    }
    if (ticked(0) || ticked(3)) {
        AppendComma(line);
        line += QStringLiteral("y = ") + d.getActualMean();
    }
    if (ticked(1) || ticked(3)) {
        AppendComma(line);
        line += QStringLiteral("s = ") + d.getVariance();
    }
    // u0 is always listed, since the constructor refuses requests without the hypotheses tick.
    AppendComma(line);
    line += QStringLiteral("u0 = ") + d.GetMean();
    if (ticked(4)) {
        AppendComma(line);
        line += QStringLiteral("a = ") + d.getAlpha();
    }
    line += QStringLiteral(";");
    TypeLine(line);
    TypeLine(QString());
    Pause(true);

    TypeLine(QStringLiteral("Step 1 - State the Hypotheses:"));
    TypeLine(Line({Indent, QStringLiteral("Ho: u = "), d.GetMean()}));
    QString alternative;
    // For example, a lower-tail test with 10 in the box beside "Ha: u <" prints "Ha: u < 10"; a
    // two-tailed test uses u0 after "<>".
    if (oneTail && lower)
        alternative = QStringLiteral("< ") + d.getU2();
    else if (oneTail && upper)
        alternative = QStringLiteral("> ") + d.getU1();
    else if (!oneTail)
        alternative = QStringLiteral("<> ") + d.GetMean();
    TypeLine(Line({Indent, QStringLiteral("Ha: u "), alternative}));
    TypeLine(QString());
    Pause(true);

    TypeLine(QStringLiteral("Step 2 - State the Test Statistic:"));
    TypeLine(Indent + QStringLiteral("t = (y-u0)/(s/root(n))"));
    TypeLine(QString());
    Pause(true);

    TypeLine(QStringLiteral("Step 3 - State the Critical or Rejection Region:"));
    TypeLine(QStringLiteral("The critical region depends upon Ha."));
    TypeLine(QString());
    // The one-sided branches print the level as chosen, which is also the table level for them.
    // The two-tailed branch prints the halved table level. TableT is already negative for the
    // lower tail, so the line reads like "t < -1.833".
    if (oneTail && lower) {
        TypeLine(
            Line({QStringLiteral("For Ha: u < "), d.getU2(), QStringLiteral(", we reject Ho if")}));
        TypeLine(Indent + QStringLiteral("t < - tn-1,a"));
        TypeLine(Line({Indent, QStringLiteral("t < - t("), d.GetN_1(), QStringLiteral(","),
                       d.getAlpha(), QStringLiteral(")")}));
        TypeLine(Line({Indent, QStringLiteral("t < "), d.TableT()}));
    } else if (oneTail && upper) {
        TypeLine(
            Line({QStringLiteral("For Ha: u > "), d.getU1(), QStringLiteral(", we reject Ho if")}));
        TypeLine(Indent + QStringLiteral("t > tn-1,a"));
        TypeLine(Line({Indent, QStringLiteral("t > t("), d.GetN_1(), QStringLiteral(","),
                       d.getAlpha(), QStringLiteral(")")}));
        TypeLine(Line({Indent, QStringLiteral("t > "), d.TableT()}));
    } else if (!oneTail) {
        // Half the level in each tail.
        TypeLine(Line(
            {QStringLiteral("For Ha: u <> "), d.GetMean(), QStringLiteral(", we reject Ho if")}));
        TypeLine(Indent + QStringLiteral("|t| > tn-1,a/2"));
        TypeLine(Line({Indent, QStringLiteral("|t| > t("), d.GetN_1(), QStringLiteral(","),
                       d.getTableAlpha(), QStringLiteral(")")}));
        TypeLine(Line({Indent, QStringLiteral("|t| > "), d.TableT()}));
    }
    TypeLine(QString());
    Pause(true);

    TypeLine(QStringLiteral("Step 4 - Conduct Experiment and Calculate Test Statistic:"));
    TypeLine(Indent + QStringLiteral("t = (y-u0)/(s/root(n))"));
    TypeLine(Line({Indent, QStringLiteral("t = ("), d.getActualMean(), QStringLiteral("-"),
                   d.GetMean(), QStringLiteral(")/("), d.getVariance(), QStringLiteral("/root("),
                   d.GetN(), QStringLiteral("))")}));
    // GetT throws RuntimeError when s is 0. Nothing here catches it, so the lines typed so far
    // stay and the later steps are not written.
    TypeLine(Line({Indent, QStringLiteral("t = "), d.GetT()}));
    TypeLine(QString());
    Pause(true);

    TypeLine(QStringLiteral("Step 5 - Reach Conclusions and State in English:"));
    // rejectH0 parses the same TableT and GetT text shown above, so the words agree with the
    // printed numbers.
    const bool rejected = d.rejectH0();
    if (oneTail) {
        // The constructor refuses a one-sided test with no direction, so when lower is false the
        // test is upper-tail.
        const QString sign = lower ? QStringLiteral("< ") : QStringLiteral("> ");
        const QString word = lower ? QStringLiteral("less ") : QStringLiteral("more ");
        if (rejected)
            TypeLine(Line({QStringLiteral("Since t "), sign, d.TableT(),
                           QStringLiteral(", we have sufficient evidence to reject Ho. We "
                                          "therefore have enough evidence to suggest that the "
                                          "true mean is "),
                           word, QStringLiteral("than "), d.GetMean(), QStringLiteral(".")}));
        else
            TypeLine(Line({QStringLiteral("Since it is not true that t "), sign, d.TableT(),
                           QStringLiteral(", we don't have sufficient evidence to reject Ho. We "
                                          "therefore accept that the true mean is not "),
                           word, QStringLiteral("than "), d.GetMean(), QStringLiteral(".")}));
    } else if (rejected) {
        // The two-tailed conclusion names u0 as the value the true mean differs from.
        TypeLine(Line({QStringLiteral("Since |t| > "), d.TableT(),
                       QStringLiteral(", we succeed to reject Ho. We therefore have sufficient "
                                      "evidence to show that the true mean is not "),
                       d.GetMean(), QStringLiteral(".")}));
    } else {
        TypeLine(Line({QStringLiteral("Since |t| < "), d.TableT(),
                       QStringLiteral(", we fail to reject Ho. We therefore have insufficient "
                                      "evidence to show that the true mean is not "),
                       d.GetMean(), QStringLiteral(".")}));
    }
    // The closing blank line and DONE. are typed without a pause.
    TypeLine(QString());
    TypeLine(QStringLiteral("DONE."));
}
