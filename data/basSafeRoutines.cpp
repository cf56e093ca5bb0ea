/*
 * Helpers that turn trouble into text or a default value for the data layers. The dataset moves
 * share one guarded routine, whose failures become status lines built by dfSemCreate; the SQL and
 * text conversions rest on generalText. The pause reads its time through a replaceable tick
 * source, which is state shared by the whole process.
 */
#include "data/basSafeRoutines.h"

#include "platform/core/NumberedError.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoRecordset.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>

namespace {

// The cast keeps the low 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
quint32 systemTicks() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint32>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

// Returned by reference so that setTickSource can replace the one stored source; it is created on
// first use.
TickSource& tickSource() {
    static TickSource source = systemTicks;
    return source;
}

QString statusLine(const QString& routine, const QString& description) {
    return dfSemCreate(routine, ErrorNumbers::MoveFailed, description, QString());
}

// The closed test comes first, so the position is asked only of an open dataset. BOF and EOF
// together mean no rows; one alone still lets the move run. Only a NumberedError becomes a status
// line.
template <typename Move>
QString safeMove(AdoRecordset& dataset, const QString& routine, const QString& verb, Move move) {
    if (dataset.State() == 0)
        return statusLine(routine, QStringLiteral("Closed RS "));
    if (dataset.isBOF() && dataset.isEOF())
        return statusLine(routine, QStringLiteral("Empty RS "));
    try {
        move();
    } catch (const NumberedError& error) {
        return statusLine(routine, QStringLiteral("Unable to %1 ").arg(verb) + error.description());
    }
    return {};
}

bool isDateKind(const QVariant& value) {
    const int kind = value.typeId();
    return kind == QMetaType::QDate || kind == QMetaType::QDateTime || kind == QMetaType::QTime;
}
} // namespace

// Lines accumulate: passing an earlier result as previous puts the new line after it, as in "a TAB
// 5 TAB text LF". If previous has no text form, a fixed line about that failure is returned
// instead and the other arguments are dropped.
QString dfSemCreate(const QVariant& routine, const QVariant& number, const QVariant& description,
                    const QVariant& previous) {
    const std::optional<QString> before =
        isNullValue(previous) ? std::optional<QString>(QString()) : generalText(previous);
    if (!before)
        return QStringLiteral("dfSemCreate\t%1\tCould not create Safe Error Message.\n")
            .arg(ErrorNumbers::TypeMismatch);
    return *before + sfSafeStr(routine) + QLatin1Char('\t') + QString::number(sfSafeLng(number)) +
           QLatin1Char('\t') + sfSafeStr(description) + QLatin1Char('\n');
}

QString sfMoveFirstAdd(AdoRecordset& dataset) {
    return safeMove(dataset, QStringLiteral("sfMoveFirstAdd"), QStringLiteral("MoveFirst"),
                    [&dataset] { dataset.MoveFirst(); });
}

QString sfMoveNextAdd(AdoRecordset& dataset) {
    return safeMove(dataset, QStringLiteral("sfMoveNextAdd"), QStringLiteral("MoveNext"),
                    [&dataset] { dataset.MoveNext(); });
}

// Texts are quoted and inner quotes doubled, so It's becomes 'It''s'. Numbers go in bare, which is
// why callers pass positions as integers and not as text.
QString sfSqlValue(const QVariant& value) {
    if (isNullValue(value))
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString) {
        QString text = value.toString();
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    }
    const QString text = generalText(value).value_or(QString());
    if (isDateKind(value))
        return QLatin1Char('#') + text + QLatin1Char('#');
    return text;
}

// Only the space character is trimmed; tabs and line breaks stay. For a text of spaces alone,
// start meets end and the result is "".
QString sfSafeStr(const QVariant& value) {
    const QString text = generalText(value).value_or(QString());
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

qint32 sfSafeLng(const QVariant& value) {
    try {
        return longValue(value, QStringLiteral("sfSafeLng"));
    } catch (const NumberedError&) {
        return 0;
    }
}

QString sfPause(qint16 delay) {
    if (delay < 0)
        return QStringLiteral("Error sfPause, delay negative");
    if (delay > 10000)
        return QStringLiteral("Error sfPause, Maximum delay exceeded");
    // Read before the first event round, so time spent on events counts towards the delay. With a
    // start of 4294967290 and a reading of 4, the unsigned difference is 10 ms. A delay of 0
    // handles events once and returns.
    const quint32 start = tickSource()();
    QCoreApplication::processEvents();
    // The difference of two unsigned 32-bit counts is right across the wrap of the count.
    while (static_cast<quint32>(tickSource()() - start) < static_cast<quint32>(delay)) {
        QThread::msleep(1); // lets the processor rest between readings
        QCoreApplication::processEvents();
    }
    return {};
}

void setTickSource(TickSource source) {
    // Calling an empty std::function would throw, so the system clock takes its place.
    tickSource() = source ? std::move(source) : TickSource(systemTicks);
}
