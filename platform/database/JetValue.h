#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <variant>

// Values of the fixed-size Jet column types, decoded from their little-endian bytes in the
// file. Nothing here goes through the C library's number formatting, so the results do not
// depend on the process locale.

// A Single as the shortest decimal that reads back as the stored float: 0.15, not 0.15000001.
double jetSingle(const uchar* bytes);

// A Double.
double jetDouble(const uchar* bytes);

// A Date/Time, stored as a Double counting days since 30 December 1899 with the time of day
// as its fraction (before that day: whole days back, then the time forward), as ISO 8601 text
// to the nearest second, "1974-09-21T00:00:00". Empty for a day count outside the range Access
// accepts, after 31 December 99 and before 1 January 10000; a time that would round into the
// year 10000 stays on the last second of 9999.
QByteArray jetDateText(const uchar* bytes);

// An exact fixed-point number as the value that holds it without loss: a whole number within
// 64 bits as an integer; a number whose nearest double has the same digits as its shortest
// text, as that double; any other as its decimal text.
using JetNumber = std::variant<qint64, double, QByteArray>;

// A Currency: a 64-bit integer count of ten-thousandths.
JetNumber jetCurrency(const uchar* bytes);

// A Decimal (sign byte, then a 128-bit integer as four 32-bit words, most significant first)
// with scale digits after the point; as text, with all of them: "-12345678901234.5670".
JetNumber jetDecimal(const uchar* bytes, int scale);

// A Replication ID as a GUID in its standard form, "{00112233-4455-6677-8899-AABBCCDDEEFF}":
// the first three groups are stored little-endian, the last eight bytes in order.
QByteArray jetGuidText(const uchar* bytes);
