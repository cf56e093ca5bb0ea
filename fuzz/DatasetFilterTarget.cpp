// Fuzz target of the dataset filter and of the value conversions the data layer applies to
// database values and control texts.
#include "data/basSafeRoutines.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/core/NumberedError.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoFilter.h"

namespace {

// The conversions either give a value or raise their numbered error.
void convert(const QVariant& value) {
    const QString what = QStringLiteral("fuzz");
    for (auto conversion : {+[](const QVariant&v, const QString&w) { textValue(v, w); },
                            +[](const QVariant&v, const QString&w) { singleValue(v, w); },
                            +[](const QVariant&v, const QString&w) { integerValue(v, w); },
                            +[](const QVariant&v, const QString&w) { longValue(v, w); }}) {
        try {
            conversion(value, what);
        } catch (const NumberedError&) {
        }
    }
    sfSafeLng(value);
    sfSafeStr(value);
}

// A filter on any text: it is refused with a numbered error or it matches values of any kind.
void filterOn(const QString& text, const QList<QVariant>& values) {
    try {
        const AdoFilter filter = AdoFilter::parse(text);
        for (const QVariant& value : values)
            filter.matches(value);
    } catch (const NumberedError&) {
    }
}

// The filters the program builds itself, "Column =" and a literal of sfSqlValue, find the
// value they were built from.
QString checkOwnFilter(const QString& column, const QVariant& value) {
    const QString text = QLatin1Char('[') + column + QStringLiteral("] =") + sfSqlValue(value);
    try {
        const AdoFilter filter = AdoFilter::parse(text);
        if (filter.column() != column || !filter.matches(value))
            return QStringLiteral("the filter \"%1\" does not find its own value").arg(text);
    } catch (const NumberedError& error) {
        return QStringLiteral("the filter \"%1\" is refused: %2").arg(text, error.description());
    }
    return QString();
}

// A whole number of the input of at most 15 digits, the digits a number's text keeps.
double wholeNumber(FuzzInput& input) {
    quint64 bits = 0;
    for (int i = 0; i < 7; ++i)
        bits = bits << 8 | input.takeByte();
    return double(bits % 1000000000000000) * (input.takeByte() & 1 ? -1 : 1);
}

} // namespace

QString fuzzDatasetFilter(const QByteArray& data) {
    FuzzInput input(data);
    const double number = wholeNumber(input);
    const QString filter = input.takeUtf8();
    const QString text = input.takeUtf8();
    QString column = input.takeUtf8();
    column.remove(QLatin1Char(']'));
    column = column.trimmed();
    const QList<QVariant> values{text, number, text.toInt(), QVariant(), true};
    for (const QVariant& value : values)
        convert(value);
    filterOn(filter, values);
    if (column.isEmpty())
        return QString();
    // Filters are one line: a text value is compared without its line breaks.
    const QString line = QString(text).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    for (const QVariant& value : {QVariant(number), QVariant(line)})
        if (const QString failure = checkOwnFilter(column, value); !failure.isEmpty())
            return failure;
    return QString();
}
