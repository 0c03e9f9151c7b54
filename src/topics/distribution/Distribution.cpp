#include "Distribution.h"

#include "DistributionFrm.h"
#include "platform/CheckBox.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/OptionButton.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// A list of terms is typed out in full, so a y in the millions would build a
// text no window can hold. Beyond this many terms the value counts as not
// computable, like any other overflow; no binomial list (n is a 16-bit count)
// comes near it.
constexpr double MaxTerms = 32768;

double checkedFinite(double value)
{
    if (!std::isfinite(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

// Puts y back when a computation for another y ends, by return or by error.
class RestoreY
{
public:
    explicit RestoreY(std::optional<double> &y) : m_y(y), m_saved(y) {}
    ~RestoreY() { m_y = m_saved; }
    RestoreY(const RestoreY &) = delete;
    RestoreY &operator=(const RestoreY &) = delete;

private:
    std::optional<double> &m_y;
    std::optional<double> m_saved;
};

} // namespace

Distribution::Distribution(DistributionFrm &form)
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
        label = form.Check1(0)->text();
        if (ticked(0)) {
            n = Convert::CInt(form.Text1(0)->text());
            if (n < 1) {
                refuse(QStringLiteral("'Number of attempts' cannot be less than 1"));
                return;
            }
        }

        label = form.Check1(1)->text();
        if (ticked(1)) {
            p = Convert::CSng(form.Text1(1)->text());
            if (p < 0 || p > 100) {
                refuse(QStringLiteral("'Probability of success' must be between 0 and 100"));
                return;
            }
        }
        p = Convert::CSng(static_cast<double>(p) / 100.0);

        label = form.Check1(4)->text();
        if (ticked(4)) {
            rate = Convert::CSng(form.Text1(5)->text());
            if (rate < 0) {
                refuse(QStringLiteral("'Rate of success' cannot be negative"));
                return;
            }
        }

        if (ticked(2)) {
            for (int i = 0; i <= 2; ++i) {
                label = form.Option1(i)->text();
                if (form.Option1(i)->Value()) {
                    Y = Convert::CDbl(form.Text1(i + 2)->text());
                    if (*Y < 0) {
                        refuse(QStringLiteral("'Y' cannot be negative"));
                        return;
                    }
                }
            }
        }

        // The probability table is never offered, so there is nothing to read.
        label = form.Check1(3)->text();
    } catch (const RuntimeError &) {
        refuse(QStringLiteral("Incorrect value entered in the '") + label +
               QStringLiteral("' field!"));
    }
}

float Distribution::GetN() const
{
    return static_cast<float>(n);
}
float Distribution::GetP() const
{
    return p;
}
float Distribution::GetRate() const
{
    return rate;
}
float Distribution::GetY() const
{
    return Convert::CSng(heldY());
}
float Distribution::GetQ() const
{
    return Convert::CSng(1.0 - static_cast<double>(p));
}
float Distribution::GetN_Y() const
{
    return Convert::CSng(static_cast<double>(n) - heldY());
}

double Distribution::fact(double x) const
{
    double r = 1;
    for (double i = 1; i <= x; ++i)
        r = checkedFinite(r * i);
    return r;
}

float Distribution::BGetMean() const
{
    return Convert::CSng(static_cast<double>(n) * static_cast<double>(p));
}

float Distribution::BGetVar() const
{
    return Convert::CSng(static_cast<double>(n) * static_cast<double>(p) *
                         static_cast<double>(GetQ()));
}

float Distribution::BGetSD() const
{
    return General::RoundNum(std::sqrt(static_cast<double>(BGetVar())));
}

float Distribution::GetChoose() const
{
    const double a = fact(GetN());
    const double b = fact(GetY());
    const double c = fact(GetN_Y());
    return General::RoundNum(a / b / c);
}

bool Distribution::wholeY() const
{
    // Judged on the single-precision value every line shows, so that a y
    // typed with more digits than it keeps is the whole number it shows.
    const double y = GetY();
    return std::isfinite(y) && std::floor(y) == y;
}

double Distribution::ceilY() const
{
    return std::ceil(static_cast<double>(GetY()));
}

double Distribution::floorY() const
{
    return std::floor(static_cast<double>(GetY()));
}

float Distribution::BP() const
{
    // The formula only holds for a whole number of successes within the n
    // attempts; anywhere else there is no such outcome and its probability is 0.
    if (!wholeY() || static_cast<double>(GetY()) > static_cast<double>(n))
        return 0.0f;
    const double pp = GetP();
    const double y = GetY();
    const double q = GetQ();
    const double m = GetN_Y();
    const double c = GetChoose();
    return General::RoundNum(checkedFinite(checkedFinite(std::pow(pp, y)) * c) *
                             checkedFinite(std::pow(q, m)));
}

float Distribution::BP_b(double y)
{
    RestoreY restore(Y);
    Y = y;
    return BP();
}

// The variable only takes whole values: y < Y means y < ceil(Y) and y > Y
// means y > floor(Y), which changes nothing for a whole Y.
bool Distribution::DecideLow_Less() const
{
    const double y = ceilY();
    return y <= static_cast<double>(n) - y + 1;
}

bool Distribution::DecideHigh_More() const
{
    const double y = floorY();
    return y >= static_cast<double>(n) - y - 1;
}

Distribution::Terms Distribution::lessTerms() const
{
    const double y = ceilY();
    if (DecideLow_Less())
        return {0, y - 1, false};
    return {y, static_cast<double>(n), true};
}

Distribution::Terms Distribution::moreTerms() const
{
    const double y = floorY();
    if (DecideHigh_More())
        return {y + 1, static_cast<double>(n), false};
    return {0, y, true};
}

QString Distribution::listStr(const Terms &t) const
{
    if (t.last - t.first + 1 > MaxTerms)
        throw RuntimeError(RuntimeError::Overflow);
    QString s = t.complement ? QStringLiteral("1 - ") : QString();
    const QString sep = t.complement ? QStringLiteral(" - ") : QStringLiteral(" + ");
    for (double i = t.first; i <= t.last; ++i) {
        s += QStringLiteral("P(y = ") + Convert::Str(i) + QStringLiteral(")");
        if (i != t.last)
            s += sep;
    }
    return s;
}

float Distribution::term(double i, Kind kind)
{
    return kind == Kind::Binomial ? BP_b(i) : PP_b(i);
}

QString Distribution::listVal(const Terms &t, Kind kind)
{
    if (t.last - t.first + 1 > MaxTerms)
        throw RuntimeError(RuntimeError::Overflow);
    QString s = t.complement ? QStringLiteral("1 - ") : QString();
    const QString sep = t.complement ? QStringLiteral(" - ") : QStringLiteral(" + ");
    for (double i = t.first; i <= t.last; ++i) {
        s += Convert::Str(term(i, kind));
        if (i != t.last)
            s += sep;
    }
    return s;
}

float Distribution::sum(const Terms &t, Kind kind)
{
    if (t.last - t.first + 1 > MaxTerms)
        throw RuntimeError(RuntimeError::Overflow);
    float s = t.complement ? 1.0f : 0.0f;
    for (double i = t.first; i <= t.last; ++i) {
        const float v = term(i, kind);
        s = t.complement ? s - v : s + v;
    }
    // The rounded terms the solution lists are added as listed; their
    // rounding must not carry the answer outside what a probability can be.
    return std::clamp(s, 0.0f, 1.0f);
}

QString Distribution::GetPListStr_Less()
{
    return listStr(lessTerms());
}
QString Distribution::GetPListVal_Less()
{
    return listVal(lessTerms(), Kind::Binomial);
}
float Distribution::BP_Less()
{
    return sum(lessTerms(), Kind::Binomial);
}
QString Distribution::GetPListStr_More()
{
    return listStr(moreTerms());
}
QString Distribution::GetPListVal_More()
{
    return listVal(moreTerms(), Kind::Binomial);
}
float Distribution::BP_More()
{
    return sum(moreTerms(), Kind::Binomial);
}

float Distribution::PGetSD() const
{
    return General::RoundNum(std::sqrt(static_cast<double>(rate)));
}

float Distribution::PP() const
{
    // Only a whole count of customers has a probability.
    if (!wholeY())
        return 0.0f;
    const double y = GetY();
    const double r = GetRate();
    return General::RoundNum(checkedFinite(checkedFinite(std::pow(r, y)) / fact(y)) * std::exp(-r));
}

float Distribution::PP_b(double y)
{
    RestoreY restore(Y);
    Y = y;
    return PP();
}

// Poisson P(y < Y) is always summed directly, P(y > Y) always through the
// complement.
QString Distribution::PGetPListStr_Less()
{
    return listStr({0, ceilY() - 1, false});
}
QString Distribution::PGetPListVal_Less()
{
    return listVal({0, ceilY() - 1, false}, Kind::Poisson);
}
float Distribution::PP_Less()
{
    return sum({0, ceilY() - 1, false}, Kind::Poisson);
}
QString Distribution::PGetPListStr_More()
{
    return listStr({0, floorY(), true});
}
QString Distribution::PGetPListVal_More()
{
    return listVal({0, floorY(), true}, Kind::Poisson);
}
float Distribution::PP_More()
{
    return sum({0, floorY(), true}, Kind::Poisson);
}
