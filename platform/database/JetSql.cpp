#include "platform/database/JetSql.h"

#include "platform/core/NumberedError.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <optional>

namespace {

// The day a time alone falls on, day 0 of the date columns.
const QDate DayZero(1899, 12, 30);

// Where a run that opens at start ends: just past its closing character, a doubled closing
// character standing for itself where doubled is true; the end of the text when unclosed.
qsizetype pastRun(const QString& sql, qsizetype start, QChar close, bool doubled) {
    for (qsizetype i = start + 1; i < sql.size(); ++i) {
        if (sql.at(i) != close)
            continue;
        if (doubled && i + 1 < sql.size() && sql.at(i + 1) == close)
            ++i;
        else
            return i + 1;
    }
    return sql.size();
}

// A two-digit year read by the platform's rule: 00 to 29 are 2000 to 2029, 30 to 99 are 1930
// to 1999 (the parser gives 1900 to 1999).
QDateTime withCenturyOfTwoDigitYear(const QDateTime& moment, const QString& format) {
    if (format.contains(QLatin1String("yyyy")) || moment.date().year() >= 1930)
        return moment;
    return QDateTime(moment.date().addYears(100), moment.time());
}

std::optional<QDateTime> parsedWith(const QLocale& locale, const QString& text,
                                    const QString& format) {
    const QDateTime moment = locale.toDateTime(text, format);
    if (!moment.isValid())
        return std::nullopt;
    return withCenturyOfTwoDigitYear(QDateTime(moment.date(), moment.time()), format);
}

// The forms written by the program itself, in the user's locale: its general date.
std::optional<QDateTime> localeDate(const QString& text) {
    const QLocale locale;
    const QString date = locale.dateFormat(QLocale::ShortFormat);
    for (const QString& format :
         {date + QLatin1Char(' ') + locale.timeFormat(QLocale::LongFormat),
          date + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat), date}) {
        if (const auto moment = parsedWith(locale, text, format))
            return moment;
    }
    return std::nullopt;
}

// The fixed forms, whatever the locale.
std::optional<QDateTime> fixedFormDate(const QString& text) {
    static const QStringList dates{"yyyy-M-d", "yyyy/M/d", "M/d/yyyy",
                                   "M-d-yyyy", "M/d/yy",   "M-d-yy"};
    static const QStringList times{"H:mm", "H:mm:ss", "h:mm AP", "h:mm:ss AP"};
    const QLocale c = QLocale::c();
    for (const QString& date : dates) {
        if (const auto moment = parsedWith(c, text, date))
            return moment;
        for (const QString& time : times) {
            if (const auto moment = parsedWith(c, text, date + QLatin1Char(' ') + time))
                return moment;
        }
    }
    for (const QString& time : times) {
        const QTime moment = c.toTime(text, time);
        if (moment.isValid())
            return QDateTime(DayZero, moment);
    }
    return std::nullopt;
}

// The text literal for one date literal, its '#' characters included (an unclosed one runs
// to the end of the text).
QString dateText(const QString& literal, const QString& context) {
    const bool closed = literal.size() > 1 && literal.endsWith(QLatin1Char('#'));
    const QString inside = literal.mid(1, literal.size() - (closed ? 2 : 1)).trimmed();
    std::optional<QDateTime> moment;
    if (closed)
        moment = localeDate(inside);
    if (closed && !moment)
        moment = fixedFormDate(inside);
    if (!moment)
        throw NumberedError(ErrorNumbers::SyntaxErrorInDate,
                            QStringLiteral("Syntax error in date in query expression '%1' (%2)")
                                .arg(literal, context));
    return QLatin1Char('\'') + moment->date().toString(Qt::ISODate) + QLatin1Char('T') +
           moment->time().toString(QStringLiteral("HH:mm:ss")) + QLatin1Char('\'');
}

} // namespace

QString engineSql(const QString& sql, const QString& context) {
    if (!sql.contains(QLatin1Char('#')))
        return sql;
    QString result;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        qsizetype end = i + 1;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            end = pastRun(sql, i, c, true);
        else if (c == QLatin1Char('['))
            end = pastRun(sql, i, QLatin1Char(']'), false);
        else if (c == QLatin1Char('#'))
            end = pastRun(sql, i, c, false);
        const QString run = sql.mid(i, end - i);
        result += c == QLatin1Char('#') ? dateText(run, context) : run;
        i = end;
    }
    return result;
}
