#include "validation/basValueText.h"

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "validation/basDateText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <limits>

namespace {

constexpr double CurrencyLimit = 922337203685477.5807;

template <typename T> int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename Int> std::optional<QVariant> toInteger(double number) {
    const double rounded = roundHalfEven(number);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return QVariant::fromValue(static_cast<Int>(rounded));
}

std::optional<QVariant> toNumber(double number, qint32 valueType) {
    switch (valueType) {
    case ValueTypes::Integer:
        return toInteger<qint16>(number);
    case ValueTypes::Long:
        return toInteger<qint32>(number);
    case ValueTypes::Single:
        if (std::fabs(number) > std::numeric_limits<float>::max())
            return std::nullopt;
        return QVariant::fromValue(static_cast<float>(number));
    case ValueTypes::Currency:
        if (std::fabs(number) > CurrencyLimit)
            return std::nullopt;
        return QVariant::fromValue(roundHalfEven(number * 10000.0) / 10000.0);
    default:
        return QVariant::fromValue(number);
    }
}

bool isIntegral(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isFloating(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::Float || id == QMetaType::Double;
}

// A bound as a number: numeric bounds, and texts that read as numbers.
std::optional<double> boundNumber(const QVariant& bound) {
    if (isIntegral(bound) || isFloating(bound))
        return bound.toDouble();
    if (bound.metaType().id() == QMetaType::QString)
        return parseNumber(bound.toString());
    return std::nullopt;
}

std::optional<int> compareNumbers(const QVariant& value, const QVariant& bound) {
    if (isIntegral(value) && isIntegral(bound))
        return threeWay(value.toLongLong(), bound.toLongLong());
    const auto limit = boundNumber(bound);
    if (!limit)
        return std::nullopt;
    if (value.metaType().id() == QMetaType::Float)
        return threeWay(value.toFloat(), static_cast<float>(*limit));
    return threeWay(value.toDouble(), *limit);
}

// A date or time bound in the same kind as the value, texts read like a date field's text.
std::optional<QVariant> boundMoment(const QVariant& bound) {
    if (bound.metaType().id() == QMetaType::QString)
        return parseDateText(bound.toString());
    if (bound.metaType().id() == QMetaType::QDateTime)
        return QVariant(bound.toDateTime().date());
    return bound;
}

std::optional<int> compareMoments(const QVariant& value, const QVariant& bound) {
    const auto limit = boundMoment(bound);
    if (!limit || limit->metaType() != value.metaType())
        return std::nullopt;
    if (value.metaType().id() == QMetaType::QDate)
        return threeWay(value.toDate(), limit->toDate());
    return threeWay(value.toTime(), limit->toTime());
}

std::optional<int> compareText(const QString& text, const QVariant& bound) {
    if (bound.metaType().id() == QMetaType::QString)
        return threeWay(QString::compare(text, bound.toString()), 0);
    const auto number = parseNumber(text);
    if (!number)
        return std::nullopt;
    return compareNumbers(QVariant(*number), bound);
}

} // namespace

bool isNumericValueType(qint32 valueType) {
    return valueType >= ValueTypes::Integer && valueType <= ValueTypes::Currency;
}

std::optional<QVariant> convertValueText(const QString& text, qint32 valueType) {
    if (valueType == ValueTypes::Date)
        return parseDateText(text);
    if (!isNumericValueType(valueType))
        return QVariant(text);
    const auto number = parseNumber(text);
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return toNumber(*number, valueType);
}

std::optional<int> compareWithBound(const QVariant& value, const QVariant& bound) {
    const int id = value.metaType().id();
    if (id == QMetaType::QDate || id == QMetaType::QTime)
        return compareMoments(value, bound);
    if (id == QMetaType::QString)
        return compareText(value.toString(), bound);
    return compareNumbers(value, bound);
}

bool isBoundSet(const QVariant& bound) {
    return bound.isValid() && !bound.isNull();
}

bool isNegativeBound(const QVariant& bound) {
    if (!isBoundSet(bound))
        return false;
    const auto number = boundNumber(bound);
    return number && *number < 0;
}
