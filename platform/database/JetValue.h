#pragma once

#include <QByteArray>
#include <QtGlobal>

// Values of the fixed-size Jet column types, decoded from their little-endian bytes in the
// file. Nothing here goes through the C library's number formatting, so the results do not
// depend on the process locale.

// A Single as the shortest decimal that reads back as the stored float: 0.15, not 0.15000001.
double jetSingle(const uchar* bytes);

// A Double.
double jetDouble(const uchar* bytes);

// A Date/Time, stored as a Double counting days since 30 December 1899 with the time of day
// as its fraction (before that day: whole days back, then the time forward), as ISO 8601 text
// to the second, "1974-09-21T00:00:00". Empty for a day count outside the years 100 to 9999.
QByteArray jetDateText(const uchar* bytes);

// A Currency: a 64-bit integer count of ten-thousandths.
double jetCurrency(const uchar* bytes);

// A Decimal (sign byte, then a 128-bit integer as four 32-bit words, most significant first)
// as decimal text with scale digits after the point, for example "-12.50".
QByteArray jetDecimalText(const uchar* bytes, int scale);
