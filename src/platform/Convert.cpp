#include "Convert.h"

#include "RuntimeError.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace Convert {
namespace {

// The application runs in the user's locale, where the decimal point may be a
// comma, and the C library's conversions follow it. A number here always has
// ".": reading uses the C locale directly, writing switches to it for that
// moment.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

class CNumbers
{
public:
    CNumbers() : m_previous(uselocale(cLocale())) {}
    ~CNumbers() { uselocale(m_previous); }
    CNumbers(const CNumbers &) = delete;
    CNumbers &operator=(const CNumbers &) = delete;

private:
    locale_t m_previous;
};

bool isBlank(QChar c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks, a sign, digits with at most one point and at least one digit, an
// exponent with at least one digit, blanks. One pass, so that a long text
// costs no more than reading it. strtod alone would also take "inf", "nan"
// and hexadecimal forms, which a student's input box must not.
bool looksLikeNumber(QStringView text)
{
    const QChar *p = text.data();
    const QChar *const end = p + text.size();
    while (p < end && isBlank(*p))
        ++p;
    if (p < end && (*p == u'+' || *p == u'-'))
        ++p;
    bool mantissaDigits = false;
    while (p < end && isDigit(*p)) {
        ++p;
        mantissaDigits = true;
    }
    if (p < end && *p == u'.') {
        ++p;
        while (p < end && isDigit(*p)) {
            ++p;
            mantissaDigits = true;
        }
    }
    if (!mantissaDigits)
        return false;
    if (p < end && (*p == u'e' || *p == u'E')) {
        ++p;
        if (p < end && (*p == u'+' || *p == u'-'))
            ++p;
        if (p == end || !isDigit(*p))
            return false;
        while (p < end && isDigit(*p))
            ++p;
    }
    while (p < end && isBlank(*p))
        ++p;
    return p == end;
}

// Only for a text of a number's shape: its value, or infinity when it is
// beyond the range of a double.
double valueOf(QStringView text)
{
    // Numbers are short: most are read without a copy on the heap.
    char small[64];
    if (text.size() < qsizetype(sizeof small)) {
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i)
            small[i] = static_cast<char>(text[i].unicode());
        small[n] = '\0';
        return strtod_l(small, nullptr, cLocale());
    }
    const QByteArray bytes = text.toLatin1();
    return strtod_l(bytes.constData(), nullptr, cLocale());
}

} // namespace

std::optional<double> ParseNumber(const QString &text)
{
    if (!looksLikeNumber(text))
        return std::nullopt;
    const double value = valueOf(text);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

double CDbl(const QString &text)
{
    return CDbl(QStringView(text));
}

double CDbl(QStringView text)
{
    if (!looksLikeNumber(text))
        throw RuntimeError(RuntimeError::TypeMismatch);
    const double value = valueOf(text);
    if (std::isinf(value))
        throw RuntimeError(RuntimeError::Overflow);
    return value;
}

float CSng(double value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeError::Overflow);
    if (std::fabs(value) > static_cast<double>(FLT_MAX)) {
        // Values a hair above the largest single still round down to it.
        const float f = static_cast<float>(value);
        if (std::isinf(f))
            throw RuntimeError(RuntimeError::Overflow);
        return f;
    }
    return static_cast<float>(value);
}

float CSng(const QString &text)
{
    return CSng(CDbl(text));
}

float CSng(QStringView text)
{
    return CSng(CDbl(text));
}

int16_t CInt(double value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeError::Overflow);
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<int16_t>(r);
}

int16_t CInt(const QString &text)
{
    return CInt(CDbl(text));
}

int32_t CLng(double value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeError::Overflow);
    const double r = std::nearbyint(value);
    if (r < -2147483648.0 || r > 2147483647.0)
        throw RuntimeError(RuntimeError::Overflow);
    return static_cast<int32_t>(r);
}

int32_t CLng(const QString &text)
{
    return CLng(CDbl(text));
}

bool TryCSng(const QString &text, float &out)
{
    try {
        out = CSng(text);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

bool TryCInt(const QString &text, int16_t &out)
{
    try {
        out = CInt(text);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

bool TryCLng(const QString &text, int32_t &out)
{
    try {
        out = CLng(text);
        return true;
    } catch (const RuntimeError &) {
        return false;
    }
}

static QString general(double value, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0");
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    {
        const CNumbers c;
        std::snprintf(buf, sizeof buf, "%.*G", digits, value);
    }
    QString s = QString::fromLatin1(buf);
    // %G writes at least two exponent digits already ("1E-05"); only the
    // mantissa may carry zeros that %G leaves in front of the exponent.
    const int e = s.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        QString mant = s.left(e);
        if (mant.contains(QLatin1Char('.'))) {
            while (mant.endsWith(QLatin1Char('0')))
                mant.chop(1);
            if (mant.endsWith(QLatin1Char('.')))
                mant.chop(1);
        }
        s = mant + s.mid(e);
    }
    return s;
}

QString Str(float value)
{
    return general(static_cast<double>(value), 7);
}
QString Str(double value)
{
    return general(value, 15);
}
QString Str(int value)
{
    return QString::number(value);
}

} // namespace Convert
