// The worked solution of the difference window: the given data of both
// groups, the pooled variance and its root, the t value, the critical value
// and the conclusion, in five blocks with a pause after each of the first four.

#include "Diff.h"
#include "DiffFrm.h"

namespace {

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

QString dashes(int count)
{
    return QString(count, QLatin1Char('-'));
}

} // namespace

void DiffFrm::SolveRequest()
{
    // The constructor does all the reading and validation. The solution box is cleared even on a
    // refusal, so no earlier solution is left showing.
    diff d(*this);
    ClearSolutionBox();
    if (d.Error)
        return;

    TypeLine(QStringLiteral("For A:"));
    TypeLine(Line({blanks(5), QStringLiteral("y1 = "), d.GetY1(), QStringLiteral(", (s1)^2 = "),
                   d.GetS1(), QStringLiteral(", n1 = "), d.GetN1()}));
    TypeLine(QStringLiteral("For B:"));
    TypeLine(Line({blanks(5), QStringLiteral("y2 = "), d.GetY2(), QStringLiteral(", (s2)^2 = "),
                   d.GetS2(), QStringLiteral(", n2 = "), d.GetN2()}));
    TypeLine(QString());
    // Each of the first four blocks ends with a pause before the next is typed.
    Pause(true);

    TypeLine(blanks(17) + QStringLiteral("(n1-1)(s1)^2 + (n2-1)(s2)^2"));
    TypeLine(QStringLiteral("(Sp)^2 = ") + dashes(36));
    TypeLine(blanks(29) + QStringLiteral("n1 + n2 - 2"));
    // GetN1_1 and GetN2_1 throw if a count leaves the 16-bit range, ending the solution partway
    // through.
    TypeLine(Line({blanks(17), d.GetN1_1(), QStringLiteral("("), d.GetS1(), QStringLiteral(") + "),
                   d.GetN2_1(), QStringLiteral("("), d.GetS2(), QStringLiteral(")")}));
    TypeLine(blanks(13) + QStringLiteral("= ") + dashes(36));
    TypeLine(
        Line({blanks(29), d.GetN1(), QStringLiteral(" + "), d.GetN2(), QStringLiteral(" - 2")}));
    // Must run before GetSp on the next line, which prints the Sp this call stores.
    TypeLine(Line({blanks(13), QStringLiteral("= "), d.GetSp2()}));
    TypeLine(QString());
    TypeLine(Line({QStringLiteral("Thus, Sp = "), d.GetSp()}));
    TypeLine(QString());
    Pause(true);

    TypeLine(QStringLiteral("The value of the test statistic:"));
    TypeLine(blanks(21) + QStringLiteral("|y1 - y2|"));
    TypeLine(QStringLiteral("t") + blanks(4) + QStringLiteral("= ") + dashes(34));
    TypeLine(blanks(13) + QStringLiteral("Sp*root(1/n1 + 1/n2)"));
    TypeLine(Line({blanks(17), QStringLiteral("|"), d.GetY1(), QStringLiteral(" - "), d.GetY2(),
                   QStringLiteral("|")}));
    TypeLine(blanks(5) + QStringLiteral("= ") + dashes(36));
    TypeLine(Line({blanks(13), d.GetSp(), QStringLiteral("*root(1/"), d.GetN1(),
                   QStringLiteral(" + 1/"), d.GetN2(), QStringLiteral(")")}));
    // Called only after GetSp2 has stored Sp, which the spread uses.
    TypeLine(Line({blanks(5), QStringLiteral("= "), d.GetT()}));
    TypeLine(QString());
    Pause(true);

    // The line after this one calls GetTT, which sets reject for the conclusion below.
    TypeLine(Line({QStringLiteral("Using a significance level of "), d.GetA()}));
    // Two-sided: each tail holds half the level.
    TypeLine(Line({QStringLiteral("t(n1+n2-2,a/2) = t("), d.GetN1_N2_2(), QStringLiteral(","),
                   d.GetHalfA(), QStringLiteral(") = "), d.GetTT()}));
    TypeLine(QString());
    Pause(true);

    // GetT and GetTT are called again here and recompute the same figures. If reject is empty,
    // value_or leads to the "do not reject" wording.
    if (d.reject.value_or(false)) {
        TypeLine(Line({QStringLiteral("Since our observed value of the test statistic ("), d.GetT(),
                       QStringLiteral(") is more than "), d.GetTT(),
                       QStringLiteral(", we have sufficient evidence to reject the null "
                                      "hypothesis.")}));
    } else {
        // A t equal to the critical value also lands here, printed as "less than".
        TypeLine(Line({QStringLiteral("Since our observed value of the test statistic ("), d.GetT(),
                       QStringLiteral(") is less than "), d.GetTT(),
                       QStringLiteral(", we do not have sufficient evidence to reject the null "
                                      "hypothesis.")}));
    }
    TypeLine(QString());
    TypeLine(QStringLiteral("DONE."));
}
