#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Text <-> number conversions with the rules the program's inputs were designed
// around: blanks around a number are allowed, "." is the decimal point, an
// exponent is allowed, whole numbers round half to even, and an empty text, a
// non-numeric text or a value out of range is a conversion failure.
namespace Convert {

std::optional<double> ParseNumber(const QString &text);

// Throwing forms: TypeMismatch for text that is not a number, Overflow for a
// value out of the target's range.
double CDbl(const QString &text);
double CDbl(QStringView text);
float CSng(const QString &text);
float CSng(QStringView text);
float CSng(double value);
int16_t CInt(const QString &text);
int16_t CInt(double value);
int32_t CLng(const QString &text);
int32_t CLng(double value);

// Non-throwing forms for places that only want to know whether it converts.
bool TryCSng(const QString &text, float &out);
bool TryCInt(const QString &text, int16_t &out);
bool TryCLng(const QString &text, int32_t &out);

// General number format: single with at most 7 significant digits, double
// with at most 15, no trailing zeros, exponent form like 1E-05 or 1.234568E+07.
QString Str(float value);
QString Str(double value);
QString Str(int value);

} // namespace Convert
