#pragma once

#include <QByteArray>
#include <QtGlobal>

// Values of the fixed-size Jet column types, decoded from their little-endian bytes in the
// file. Nothing here goes through the C library's number formatting, so the results do not
// depend on the process locale.

// A Single as the shortest decimal that reads back as the stored float: 0.15, not 0.15000001.
double jetSingle(const uchar* bytes);

// A Double, or a Date/Time as its day count since 30 December 1899 (fraction = time of day).
double jetDouble(const uchar* bytes);

// A Currency: a 64-bit integer count of ten-thousandths.
double jetCurrency(const uchar* bytes);

// A Decimal (sign byte, then a 128-bit integer as four 32-bit words, most significant first)
// as decimal text with scale digits after the point, for example "-12.50".
QByteArray jetDecimalText(const uchar* bytes, int scale);
