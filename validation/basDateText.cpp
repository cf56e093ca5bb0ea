#include "validation/basDateText.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

namespace {

int fullYear(const QString& digits) {
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<QVariant> parseDate(const QStringList& parts) {
    if (parts[0].size() == 4) {
        const QDate date(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
    }
    if (parts[2].size() == 3)
        return std::nullopt;
    int month = parts[0].toInt();
    int day = parts[1].toInt();
    if (month > 12)
        std::swap(month, day);
    const QDate date(fullYear(parts[2]), month, day);
    return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
}

std::optional<QVariant> parseTime(const QStringList& parts) {
    const int seconds = parts.size() == 3 ? parts[2].toInt() : 0;
    const QTime time(parts[0].toInt(), parts[1].toInt(), seconds);
    return time.isValid() ? std::optional<QVariant>(time) : std::nullopt;
}

} // namespace

std::optional<QVariant> parseDateText(const QString& text) {
    static const QRegularExpression datePattern(
        QStringLiteral("^(\\d{1,4})([/-])(\\d{1,2})\\2(\\d{1,4})$"));
    static const QRegularExpression timePattern(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QString trimmed = text.trimmed();
    if (const auto match = datePattern.match(trimmed); match.hasMatch())
        return parseDate({match.captured(1), match.captured(3), match.captured(4)});
    if (const auto match = timePattern.match(trimmed); match.hasMatch()) {
        QStringList parts{match.captured(1), match.captured(2)};
        if (match.hasCaptured(3))
            parts << match.captured(3);
        return parseTime(parts);
    }
    return std::nullopt;
}
