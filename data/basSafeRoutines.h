#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class AdoRecordset;

// Small stateless routines that never raise: status lines, dataset moves that report
// trouble as a status line, SQL literals, forgiving conversions and a responsive pause.

// previous, then routine TAB number TAB description LF. Any argument may be null.
QString dfSemCreate(const QVariant& routine, const QVariant& number, const QVariant& description,
                    const QVariant& previous);

// "" after a successful move, else the status line of a closed or empty dataset, or of a
// move the dataset refused.
[[nodiscard]] QString sfMoveFirstAdd(AdoRecordset& dataset);
[[nodiscard]] QString sfMoveNextAdd(AdoRecordset& dataset);

// The text of a SQL literal: "NULL", a quoted text with doubled quotes, a date between "#",
// or the general text form of a number or Boolean (a point as decimal separator). "" for a
// value without a text form.
QString sfSqlValue(const QVariant& value);

// "" for null, else the value's text without leading and trailing spaces; "" when the value
// has no text form.
QString sfSafeStr(const QVariant& value);

// The value rounded to a 32-bit integer (halves to even); 0 for null, non-numbers and
// values out of range.
qint32 sfSafeLng(const QVariant& value);

// Waits delay milliseconds (0 to 10000) while processing the window system's pending
// events; returns "" after waiting, or a message text at once for a delay out of range.
[[nodiscard]] QString sfPause(qint16 delay);

// The millisecond tick count sfPause reads: an unsigned 32-bit count that wraps to 0.
// Setting an empty source restores the system's monotonic clock.
using TickSource = std::function<quint32()>;
void setTickSource(TickSource source);
