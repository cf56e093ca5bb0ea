/*
 * Turns a filter text into a column name and a typed value, then tests cells against that value.
 * The kind of literal picks the comparison: quoted literals compare as text, bare numbers as
 * doubles.
 */
#include "platform/database/AdoFilter.h"

#include "platform/core/NumberText.h"
#include "platform/core/NumberedError.h"

#include <QRegularExpression>

namespace {
// A doubled quote inside the quotes stands for one, so 'it''s' gives it's. An invalid variant
// tells parse() that the literal is neither text nor number.
QVariant literalValue(const QString& literal) {
    if (literal.size() >= 2 && literal.startsWith(QLatin1Char('\'')) &&
        literal.endsWith(QLatin1Char('\''))) {
        QString text = literal.mid(1, literal.size() - 2);
        return text.replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    if (const std::optional<double> number = parseNumber(literal))
        return *number;
    return {};
}
} // namespace

AdoFilter AdoFilter::parse(const QString& filter) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:\\[([^\\]]+)\\]|([^\\s=\\[]+))\\s*=\\s*(.*?)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(filter);
    AdoFilter condition;
    if (match.hasMatch()) {
        condition.m_column = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        condition.m_value = literalValue(match.captured(3));
    }
    if (!condition.m_value.isValid())
        throw NumberedError(
            ErrorNumbers::BadArguments,
            QStringLiteral("The filter \"%1\" is not of the form Column =value.").arg(filter));
    return condition;
}

bool AdoFilter::matches(const QVariant& value) const {
    // Without this check a null cell would convert to an empty text and match the filter value ''.
    if (!value.isValid() || value.isNull())
        return false;
    if (m_value.typeId() == QMetaType::QString)
        return value.toString().compare(m_value.toString(), Qt::CaseInsensitive) == 0;
    // A cell that does not convert to a number fails to match instead of counting as 0.
    bool numeric = false;
    const double number = value.toDouble(&numeric);
    return numeric && number == m_value.toDouble();
}
