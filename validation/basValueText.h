#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Value type codes of a validated field.
namespace ValueTypes {
constexpr qint32 Integer = 2;  // 16-bit integer
constexpr qint32 Long = 3;     // 32-bit integer
constexpr qint32 Single = 4;   // single-precision number
constexpr qint32 Double = 5;   // double-precision number
constexpr qint32 Currency = 6; // fixed point with four decimals
constexpr qint32 Date = 7;     // date or time of day
} // namespace ValueTypes

bool isNumericValueType(qint32 valueType);

// Converts a field's text to a value of its type: qint16, qint32, float, double (currency
// rounded to four decimals, halves to even), QDate/QTime (see basDateText.h), or the text
// itself for the text types. Numbers use a point as decimal separator. Nothing when the text
// cannot be converted or overflows the type.
std::optional<QVariant> convertValueText(const QString& text, qint32 valueType);

// Compares a converted value with a bound, in the bound's own kind: numbers numerically
// (a single-precision value against the bound narrowed to single, so "0.3" meets a bound
// of 0.3), dates with date bounds, times with time bounds, texts with text bounds. Gives
// <0, 0 or >0; nothing when the two cannot be compared.
std::optional<int> compareWithBound(const QVariant& value, const QVariant& bound);

// Whether a bound is given (an empty or null variant means "no bound").
bool isBoundSet(const QVariant& bound);

// Whether a bound is a number below 0.
bool isNegativeBound(const QVariant& bound);
