/*
 * Turns the significance-test window's inputs into one t test. The constructor reads each ticked
 * field, refuses a bad or incomplete request with a message, and sets Error. The getters then
 * return each figure as display text. TableT and GetT are worked out again on every call from the
 * stored single-precision figures. rejectH0 reads their text back, so the decision follows the
 * rounded numbers the solution prints. GetT throws RuntimeError when its divisor is zero or t is
 * not finite.
 */
#include "SigTest.h"

#include "SigTestFrm.h"
#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "platform/RuntimeError.h"
#include "shared/AlphaLevel.h"
#include "shared/General.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

SigTest::SigTest(SigTestFrm &form)
{
    Error = false;
    const auto refuse = [this](const QString &message) {
        MessageBox::Show(message);
        Error = true;
    };
    const auto ticked = [&form](int index) { return form.Check1(index)->Value() == 1; };

    // Names the field being read, for the conversion message.
    QString label;
    try {
        label = QStringLiteral("Sample size");
        if (ticked(6)) {
            // A count is typed like any other figure and rounded to a whole
            // number, halves to the even neighbour.
            n = Convert::CInt(static_cast<double>(Convert::CSng(form.Text1(6)->text())));
            // A size below one is refused before any other field is read.
            if (n < 1) {
                refuse(QStringLiteral("'Sample size' cannot be less than one"));
                return;
            }
        }

        label = QStringLiteral("Actual mean");
        if (ticked(0))
            actualMean = Convert::CSng(form.Text1(0)->text());

        label = QStringLiteral("Actual standard deviation");
        if (ticked(1))
            variance = Convert::CSng(form.Text1(1)->text());
        // This check runs whether or not the box is ticked; an unticked box leaves the field at
        // its initial 0, which passes.
        if (variance < 0) {
            refuse(QStringLiteral("'Standard deviaition' cannot be negative"));
            return;
        }

        label = QStringLiteral("Alpha");
        if (ticked(4))
            alpha = Convert::CSng(form.AlphaCombo->currentText());

        // The data table is never offered, so there is nothing to read.
        label = QStringLiteral("Table");

        if (ticked(2)) {
            label = QStringLiteral("Ho:u");
            Mean = Convert::CSng(form.Text1(2)->text());

            // Less and More are cleared before the direction options are read, so at most one of
            // them ends true.
            oneTail = form.Option1(3)->Value();
            Less = false;
            More = false;
            if (oneTail) {
                if (form.Option1(1)->Value()) {
                    Less = true;
                    label = QStringLiteral("Ha:u");
                    // The lower-tail alternative takes the box beside "Ha: u <" and the upper one
                    // the box beside "Ha: u >"; a two-tailed test sets both to u0.
                    u2 = Convert::CSng(form.Text1(3)->text());
                } else if (form.Option1(2)->Value()) {
                    More = true;
                    label = QStringLiteral("Ha:u");
                    u1 = Convert::CSng(form.Text1(4)->text());
                }
            } else {
                u1 = Mean;
                u2 = Mean;
            }
        }
    } catch (const RuntimeError &) {
        // label holds the field whose conversion was under way. For example, letters in the sample
        // size give "Incorrect value entered in the 'Sample size' field!".
        refuse(QStringLiteral("Incorrect value entered in the '") + label +
               QStringLiteral("' field!"));
        return;
    }

    const bool direction = form.Option1(1)->Value() || form.Option1(2)->Value();
    const bool kind = form.Option1(3)->Value() || form.Option1(0)->Value();
    // Refused: no hypotheses tick, a one-sided test with neither direction chosen, or neither kind
    // of test chosen.
    if (!ticked(2) || (form.Option1(3)->Value() && !direction) || !kind) {
        refuse(QStringLiteral(
            "No question is requested! Please select the desired question and try again."));
        return;
    }

    // Without a critical value there is nothing to decide against.
    if (!AlphaLevel::CheckTableRow(n - 1, tableAlpha(), alpha))
        Error = true;
}

QString SigTest::GetN() const
{
    return Convert::Str(static_cast<int>(n));
}

QString SigTest::GetN_1() const
{
    // For example, n = 10 gives CInt(9.0) = 9.
    return Convert::Str(static_cast<int>(Convert::CInt(static_cast<double>(n) - 1.0)));
}

QString SigTest::GetMean() const
{
    return Convert::Str(Mean);
}

QString SigTest::getActualMean() const
{
    return Convert::Str(actualMean);
}

QString SigTest::getVariance() const
{
    return Convert::Str(variance);
}

QString SigTest::getAlpha() const
{
    return Convert::Str(alpha);
}

QString SigTest::getU1() const
{
    return Convert::Str(u1);
}

QString SigTest::getU2() const
{
    return Convert::Str(u2);
}

float SigTest::tableAlpha() const
{
    // A one-sided test uses the level as chosen, so 0.05 stays 0.05; a two-tailed test reads the
    // table at AlphaLevel::Halved of it.
    return oneTail ? alpha : AlphaLevel::Halved(alpha);
}

QString SigTest::getTableAlpha() const
{
    return Convert::Str(tableAlpha());
}

QString SigTest::TableT() const
{
    const int16_t df = Convert::CInt(static_cast<double>(n) - 1.0);
    float c = General::LookupT(df, static_cast<double>(tableAlpha()));
    // The lower-tail rule is written t < c, so the looked-up value changes sign for it.
    if (Less)
        c = -c;
    return Convert::Str(c);
}

QString SigTest::GetT() const
{
    // Worked example: y = 10.5, u0 = 10, s = 1 and n = 4 give d = 0.5, root = 2, q = 0.5 and t = 1
    // before rounding.
    const double d = static_cast<double>(actualMean) - static_cast<double>(Mean);
    const double root = std::pow(static_cast<double>(n), 0.5);
    if (root == 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    const double q = static_cast<double>(variance) / root;
    if (q == 0.0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    const double t = d / q;
    if (!std::isfinite(t))
        throw RuntimeError(RuntimeError::Overflow);
    return Convert::Str(General::RoundNum(t));
}

bool SigTest::rejectH0() const
{
    // A one-sided test with no direction has no region to test, so the table is never read.
    if (oneTail && !Less && !More)
        return false;
    const float c = Convert::CSng(TableT());
    const float t = Convert::CSng(GetT());
    // Two-tailed example: c = 2.262 and t = -2.5 give |t| = 2.5 > c, which rejects. Lower-tail
    // example: c = -1.833 and t = -2 give t < c.
    if (!oneTail)
        return std::fabs(t) > c;
    if (Less)
        return t < c;
    return t > c;
}
