#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Conversions of values of any kind (database values, control texts) to text and numbers,
// as the program's routines need them. Numbers are written and read with a point as
// decimal separator.

// True for an empty (invalid) or null value.
bool isNullValue(const QVariant& value);

// The general text form of a non-null value: numbers as shortest decimal text (single
// precision to 7 digits), booleans "True"/"False", dates in the user's short date and long
// time format. Nothing for a null value or one without a text form (a list, bytes, an object).
std::optional<QString> generalText(const QVariant& value);

// The checked conversions raise a NumberedError whose description names `what` (the column
// or control the value comes from): InvalidUseOfNull for a null, TypeMismatch for a value
// that is not a number (or has no text form), Overflow for a number outside the target range.
// Whole-number targets round halves to the even neighbour.
QString textValue(const QVariant& value, const QString& what);
double doubleValue(const QVariant& value, const QString& what);
float singleValue(const QVariant& value, const QString& what);
qint16 integerValue(const QVariant& value, const QString& what);
qint32 longValue(const QVariant& value, const QString& what);
