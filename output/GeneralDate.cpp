/*
 * Joins the locale's short date and its long time into one text.
 */
#include "output/GeneralDate.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

QString generalDateText(const QDateTime& moment) {
    const QLocale locale;
    // A word made only of t's is the zone field: "HH:mm:ss t" becomes "HH:mm:ss".
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    const QString timeFormat = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), timeFormat);
}
