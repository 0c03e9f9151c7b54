/*
 * Reads the difference window's inputs once, in the constructor, and turns them into the figures
 * of a pooled two-sample t test. Each ticked group is converted and range-checked; any failure
 * shows a message, sets Error and stops reading. The getters then format those figures for the
 * solution. GetSp2 leaves Sp behind for GetSp and GetT, and GetT leaves t behind for GetTT, so
 * their call order matters. Count and division arithmetic passes through checkedInt16 and
 * checkedDivide, which raise RuntimeError instead of yielding an unprintable value.
 */
#include "Diff.h"

#include "DiffFrm.h"
#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"
#include "shared/AlphaLevel.h"
#include "shared/General.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

namespace {

// Sizes are 16-bit counts; arithmetic on them that leaves that range cannot
// be shown and ends the request.
int16_t checkedInt16(int value)
{
    // Example: n1 = n2 = 20000 gives n1 + n2 - 2 = 39998, above 32767, so this throws rather than
    // wrapping to a negative count.
    if (value < -32768 || value > 32767)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<int16_t>(value);
}

double checkedDivide(double numerator, double denominator)
{
    // Hit when the degrees of freedom are 0 (n1 = n2 = 1), or when Sp is 0 because both variances
    // are 0.
    if (denominator == 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    return numerator / denominator;
}

} // namespace

diff::diff(DiffFrm &form)
{
    Error = false;
    // Every refusal is followed by a return, so the groups after the failing one are never read.
    const auto refuse = [this](const QString &message) {
        MessageBox::Show(message);
        Error = true;
    };
    const auto ticked = [&form](int index) { return form.Check1(index)->Value() == 1; };

    // Names the group being read, for the conversion message.
    QString label;
    // A RuntimeError raised while a group is read is caught below and reported with label, the
    // group being read at the time.
    try {
        if (ticked(6)) {
            label = QStringLiteral("Sample size");
            // n2 is read under the same label, so a bad n2 is reported as 'Sample size' too.
            n1 = Convert::CInt(form.Text1(6)->text());
            if (n1 < 1) {
                refuse(QStringLiteral("'Sample size' cannot be less than one"));
                return;
            }
            n2 = Convert::CInt(form.Text1(8)->text());
            if (n2 < 1) {
                refuse(QStringLiteral("'Sample size' cannot be less than one"));
                return;
            }
        }
        if (ticked(0)) {
            label = QStringLiteral("Mean");
            // Means take any value, including negative ones, so they need no range check.
            y1 = Convert::CSng(form.Text1(0)->text());
            y2 = Convert::CSng(form.Text1(2)->text());
        }
        if (ticked(1)) {
            label = QStringLiteral("Variance");
            s1 = Convert::CSng(form.Text1(1)->text());
            if (s1 < 0) {
                refuse(QStringLiteral("'Variance' cannot be negative"));
                return;
            }
            s2 = Convert::CSng(form.Text1(3)->text());
            if (s2 < 0) {
                refuse(QStringLiteral("'Variance' cannot be negative"));
                return;
            }
        }
        if (ticked(4)) {
            label = QStringLiteral("Alpha");
            a = Convert::CSng(form.AlphaCombo->currentText());
        }
        // Checked last, so an invalid figure is refused before a missing question is.
        if (!ticked(2)) {
            refuse(QStringLiteral(
                "No question is requested! Please select the desired question and try again."));
            return;
        }
    } catch (const RuntimeError &) {
        refuse(QStringLiteral("Incorrect value entered in the '") + label +
               QStringLiteral("' field!"));
        return;
    }

    // No decision is made against a critical value the table does not hold.
    const int df = static_cast<int>(n1) + static_cast<int>(n2) - 2;
    // Runs outside the try. Example: n1 = 10, n2 = 12, a = 0.05 checks row 20 at 0.025. On failure
    // Error is set, but this constructor shows no message of its own.
    if (!AlphaLevel::CheckTableRow(df, AlphaLevel::Halved(a), a))
        Error = true;
}

QString diff::GetY1() const
{
    return Convert::Str(y1);
}

QString diff::GetY2() const
{
    return Convert::Str(y2);
}

QString diff::GetS1() const
{
    return Convert::Str(s1);
}

QString diff::GetS2() const
{
    return Convert::Str(s2);
}

QString diff::GetN1() const
{
    return Convert::Str(static_cast<int>(n1));
}

QString diff::GetN2() const
{
    return Convert::Str(static_cast<int>(n2));
}

QString diff::GetN1_1() const
{
    // n1 - 1 is computed as int, so the range check sees the true value before it is narrowed.
    return Convert::Str(static_cast<int>(checkedInt16(n1 - 1)));
}

QString diff::GetN2_1() const
{
    return Convert::Str(static_cast<int>(checkedInt16(n2 - 1)));
}

QString diff::GetSp2()
{
    // Example: n1 = 10, n2 = 12, s1 = 4, s2 = 9 gives 11·9 + 9·4 = 135, P = 135 / 20 = 6.75 and Sp
    // ≈ 2.598.
    const float n2_1 = Convert::CSng(static_cast<double>(checkedInt16(n2 - 1)));
    const float n1_1 = Convert::CSng(static_cast<double>(checkedInt16(n1 - 1)));
    const float numerator = Convert::CSng(static_cast<double>(n2_1) * static_cast<double>(s2) +
                                          static_cast<double>(n1_1) * static_cast<double>(s1));
    const double P = checkedDivide(numerator, degreesOfFreedom());
    // Sp takes the root of the unrounded P; only the returned text is rounded.
    Sp = Convert::CSng(std::pow(P, 0.5));
    return Convert::Str(General::RoundNum(P));
}

QString diff::GetSp() const
{
    return Convert::Str(Sp);
}

QString diff::GetT()
{
    // Continuing the example with y1 = 20, y2 = 17.5: difference 2.5, spread = √(1/12 +
    // 1/10)·2.598 ≈ 1.113, t ≈ 2.25.
    const float difference =
        Convert::CSng(std::fabs(static_cast<double>(y1) - static_cast<double>(y2)));
    const double spread =
        std::pow(checkedDivide(1.0, n2) + checkedDivide(1.0, n1), 0.5) * static_cast<double>(Sp);
    // t is stored rounded, so GetTT compares the same figure the solution prints.
    t = General::RoundNum(checkedDivide(difference, spread));
    return Convert::Str(t);
}

QString diff::GetA() const
{
    return Convert::Str(a);
}

QString diff::GetN1_N2_2() const
{
    return Convert::Str(static_cast<int>(degreesOfFreedom()));
}

QString diff::GetTT()
{
    const int16_t df = degreesOfFreedom();
    const float T = General::RoundNum(General::LookupT(df, AlphaLevel::Halved(a)));
    // A strict comparison, so a t equal to the critical value does not reject.
    reject = t > T;
    return Convert::Str(T);
}

QString diff::GetHalfA() const
{
    return Convert::Str(AlphaLevel::Halved(a));
}

int16_t diff::degreesOfFreedom() const
{
    return checkedInt16(static_cast<int>(n1) + static_cast<int>(n2) - 2);
}
