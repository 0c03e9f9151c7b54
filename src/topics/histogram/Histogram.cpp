#include "Histogram.h"

#include "HistogramFrm.h"
#include "platform/Convert.h"
#include "platform/MessageBox.h"
#include "platform/PasteSafeText.h"
#include "platform/RuntimeError.h"
#include "shared/General.h"

#include <cmath>
#include <utility>

namespace {

const QChar Tab(QLatin1Char('\t'));

QString str(float value)
{
    return Convert::Str(value);
}

// A whole number times a single-precision width, rounded to single as the
// tables have always formed it (the exact product fits a double).
float singleProduct(int whole, float w)
{
    return Convert::CSng(static_cast<double>(whole) * static_cast<double>(w));
}

} // namespace

Histogram::Histogram(HistogramFrm &form) : m_form(form)
{
    Error = false;
    parse(form.Text1->toPlainText());
}

void Histogram::parse(const QString &text)
{
    const QString invalidData = QStringLiteral("Incorrect value entered!");
    const QString invalidTitle = QStringLiteral("Invalid Data");
    int count = 0;
    QString token;
    QChar previous;
    // A blank or tab after the token's last character: the number has ended,
    // and only a separator may follow.
    bool tokenClosed = false;
    try {
        const int length = text.size();
        for (int p = 0; p < length; ++p) {
            const QChar ch = text.at(p);
            const bool lineBreak = ch == QLatin1Char('\r') ||
                                   (ch == QLatin1Char('\n') && previous != QLatin1Char('\r'));
            if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('.') ||
                ch == QLatin1Char('-')) {
                // Gluing "12 15 17" or a row pasted from a spreadsheet into
                // one value would also work on data the student never typed.
                if (tokenClosed)
                    throw RuntimeError(RuntimeError::TypeMismatch);
                token += ch;
            } else if (ch == QLatin1Char(',') || lineBreak) {
                DataValues.at(static_cast<std::size_t>(count)) = Convert::CDbl(token);
                ++count;
                token.clear();
                tokenClosed = false;
            } else if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')) {
                tokenClosed = !token.isEmpty();
            } else if (ch != QLatin1Char('\n')) {
                // Folding a typo into its neighbours ("3a5" read as 35) would
                // work the solution on data the student never typed.
                throw RuntimeError(RuntimeError::TypeMismatch);
            }
            previous = ch;
            if (count > MaxValues) {
                MessageBox::Show(
                    QStringLiteral("Data given exceeded maximum size of 3000 numbers!"),
                    MessageBox::OkOnly, invalidTitle);
                Error = true;
                return;
            }
        }
        if (token.isEmpty()) {
            LastIndex = static_cast<int16_t>(count - 1);
        } else {
            DataValues.at(static_cast<std::size_t>(count)) = Convert::CDbl(token);
            LastIndex = static_cast<int16_t>(count);
        }
    } catch (const RuntimeError &) {
        MessageBox::Show(invalidData);
        Error = true;
        return;
    }
    if (LastIndex >= 1) {
        SortData();
    } else {
        MessageBox::Show(
            QStringLiteral("Not enough data! Please give at least two values and try again."),
            MessageBox::OkOnly, invalidTitle);
        Error = true;
    }
}

int16_t Histogram::GetN() const
{
    return static_cast<int16_t>(LastIndex + 1);
}

int16_t Histogram::GetClassNum() const
{
    const double v = std::pow(static_cast<double>(GetN()), 0.5);
    if (v - std::floor(v) == 0)
        return static_cast<int16_t>(v);
    return static_cast<int16_t>(std::floor(v) + 1);
}

void Histogram::SortData()
{
    // An exchange sort: equal values are never swapped.
    for (int a = 0; a < LastIndex; ++a)
        for (int b = a + 1; b <= LastIndex; ++b)
            if (DataValues[a] > DataValues[b])
                std::swap(DataValues[a], DataValues[b]);
}

float Histogram::classWidth(bool atLeastMinimum) const
{
    const double min = DataValues[0];
    const double max = DataValues[LastIndex];
    const float w = Convert::CSng((max - min) / GetClassNum());
    return atLeastMinimum ? General::MaxValue(w, General::MinClassWidth) : w;
}

double Histogram::lowerBound(int i, float w) const
{
    return DataValues[0] + static_cast<double>(singleProduct(i - 1, w));
}

int Histogram::countIn(int i, float w) const
{
    const double lower = lowerBound(i, w);
    const double upper = lowerBound(i + 1, w);
    // The largest value and all its copies belong to the last class.
    const bool last = i == GetClassNum();
    int count = 0;
    for (int j = 0; j <= LastIndex; ++j) {
        const double x = DataValues[j];
        if (lower <= x && (last || x < upper))
            ++count;
    }
    return count;
}

QString Histogram::GetInterval(int i) const
{
    const float w = classWidth(false);
    const double lower = lowerBound(i, w);
    const double upper = lowerBound(i + 1, w);
    const int count = countIn(i, w);
    const float percent = Convert::CSng(count * 100.0 / GetN());
    QString row = QStringLiteral("[");
    row += str(General::RoundNum(lower));
    row += QStringLiteral(", ");
    row += str(General::RoundNum(upper));
    // The last class holds its upper end, the largest value.
    row += i == GetClassNum() ? QStringLiteral("]") : QStringLiteral(")");
    row += Tab;
    row += Convert::Str(count);
    row += Tab;
    row += str(General::RoundNum(percent));
    row += QStringLiteral("%");
    return row;
}

QString Histogram::GetDensity(int i)
{
    const float w = classWidth(true);
    const float difference = singleProduct(i, w) - singleProduct(i - 1, w);
    const QString baseText = str(General::RoundNum(difference));
    const int count = countIn(i, w);

    auto &bar = ClassBars.at(static_cast<std::size_t>(i));
    const double min = DataValues[0];
    const double max = DataValues[LastIndex];
    bar[0] = Convert::CSng(General::MaxValue((max - min) / GetClassNum(),
                                             static_cast<double>(General::MinClassWidth)));
    const float pct = Convert::CSng(count * 100.0 / GetN());
    // The height is the unrounded percentage over the base as the table shows it.
    const float base = Convert::CSng(baseText);
    if (base == 0)
        throw RuntimeError(RuntimeError::DivisionByZero);
    const double height = static_cast<double>(pct) / static_cast<double>(base);
    bar[1] = Convert::CSng(height);

    QString row = baseText;
    row += Tab;
    row += str(General::RoundNum(pct));
    row += QStringLiteral("%");
    row += Tab;
    row += str(General::RoundNum(height));
    return row;
}
