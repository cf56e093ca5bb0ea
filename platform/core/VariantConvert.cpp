/*
 * Turns a value of unknown type into text or a number according to the type it holds. The numeric
 * conversions all start from doubleValue, so nulls, booleans and texts are treated alike whatever
 * the target, and rounding or a range check is added after it. textValue builds on generalText in
 * the same way and turns its missing result into an error. Failures leave as exceptions through
 * raise.
 */
#include "platform/core/VariantConvert.h"

#include "platform/core/NumberText.h"
#include "platform/core/NumberedError.h"
#include "platform/core/Rounding.h"

#include <QDateTime>
#include <QLocale>
#include <limits>

namespace {
QString generalDate(const QDateTime& moment) {
    const QLocale locale;
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    // A time of exactly midnight is left out, which lets generalText pass a plain date through
    // here as that day's midnight.
    if (moment.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + locale.toString(moment.time(), QLocale::LongFormat);
}

[[noreturn]] void raise(int number, const QString& message, const QString& what) {
    throw NumberedError(number, QStringLiteral("%1 (%2)").arg(message, what));
}

bool isNumberKind(int typeId) {
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isByteKind(int typeId) {
    return typeId == QMetaType::Char || typeId == QMetaType::SChar || typeId == QMetaType::UChar;
}

// Rounds first and checks the range afterwards: for a qint16, 32767.4 becomes 32767 and fits,
// while 32767.5 goes to the even 32768 and overflows.
template <typename Whole> Whole wholeValue(const QVariant& value, const QString& what) {
    const double rounded = roundHalfEven(doubleValue(value, what));
    // Written so that a text reading as NaN overflows too.
    if (!(rounded >= std::numeric_limits<Whole>::min() &&
          rounded <= std::numeric_limits<Whole>::max()))
        raise(ErrorNumbers::Overflow, QStringLiteral("Overflow"), what);
    // The check above must come first, since casting a double outside the target's range is
    // undefined.
    return static_cast<Whole>(rounded);
}
} // namespace

bool isNullValue(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

std::optional<QString> generalText(const QVariant& value) {
    if (isNullValue(value))
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Float:
        return floatText(value.toFloat());
    case QMetaType::Double:
        return doubleText(value.toDouble());
    case QMetaType::QDate:
        return generalDate(QDateTime(value.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime:
        return generalDate(value.toDateTime());
    case QMetaType::QTime:
        return QLocale().toString(value.toTime(), QLocale::LongFormat);
    default:
        break;
    }
    if (isByteKind(value.typeId())) // a byte is a number here, not a character
        return QString::number(value.toInt());
    // Only the wider integers reach this line; floating-point values and bytes have returned
    // above.
    if (isNumberKind(value.typeId()))
        return value.toString();
    return std::nullopt;
}

QString textValue(const QVariant& value, const QString& what) {
    if (isNullValue(value))
        raise(ErrorNumbers::InvalidUseOfNull, QStringLiteral("Invalid use of Null"), what);
    const std::optional<QString> text = generalText(value);
    if (!text)
        raise(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"), what);
    return *text;
}

double doubleValue(const QVariant& value, const QString& what) {
    if (isNullValue(value))
        raise(ErrorNumbers::InvalidUseOfNull, QStringLiteral("Invalid use of Null"), what);
    // True counts as -1, so longValue gives -1 where generalText gives "True".
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1.0 : 0.0;
    if (isNumberKind(value.typeId()))
        return value.toDouble();
    if (value.typeId() == QMetaType::QString) {
        // A text that is no number falls through to the type mismatch below, as a date does.
        if (const std::optional<double> number = parseNumber(value.toString()))
            return *number;
    }
    raise(ErrorNumbers::TypeMismatch, QStringLiteral("Type mismatch"), what);
}

float singleValue(const QVariant& value, const QString& what) {
    const double number = doubleValue(value, what);
    // Compared while still a double: 1e39 is beyond the largest float, about 3.4e38, and raises
    // here.
    if (std::abs(number) > std::numeric_limits<float>::max())
        raise(ErrorNumbers::Overflow, QStringLiteral("Overflow"), what);
    return static_cast<float>(number);
}

qint16 integerValue(const QVariant& value, const QString& what) {
    return wholeValue<qint16>(value, what);
}

qint32 longValue(const QVariant& value, const QString& what) {
    return wholeValue<qint32>(value, what);
}
