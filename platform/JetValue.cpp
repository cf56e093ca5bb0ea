/*
 * Decodes stored column values into numbers or decimal text. Nothing checks the buffer, so callers
 * must supply 4 bytes for a Single, 8 for a Double or Currency and 17 for a Decimal.
 */
#include "JetValue.h"

#include <QtEndian>
#include <charconv>

double jetSingle(const uchar* bytes) {
    const float stored = qFromLittleEndian<float>(bytes);
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, stored);
    double shortest = stored;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

double jetDouble(const uchar* bytes) {
    return qFromLittleEndian<double>(bytes);
}

double jetCurrency(const uchar* bytes) {
    return double(qFromLittleEndian<qint64>(bytes)) / 10000.0;
}

QByteArray jetDecimalText(const uchar* bytes, int scale) {
    unsigned __int128 magnitude = 0;
    for (int word = 0; word < 4; ++word)
        magnitude = (magnitude << 32) | qFromLittleEndian<quint32>(bytes + 1 + 4 * word);
    QByteArray digits;
    do {
        digits.prepend(char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale > 0) {
        // Pads so that a digit stands before the point: "5" with scale 3 becomes "0005", then
        // "0.005".
        if (digits.size() <= scale)
            digits.prepend(QByteArray(scale - digits.size() + 1, '0'));
        digits.insert(digits.size() - scale, '.');
    }
    // Text of only zeros and a point gets no minus sign.
    if ((bytes[0] & 0x80) != 0 && digits.count('0') + digits.count('.') != digits.size())
        digits.prepend('-');
    return digits;
}
