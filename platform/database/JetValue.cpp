/*
 * Decodes the fixed-size Jet values from raw little-endian bytes. Currency and Decimal share one
 * path: their integer count becomes decimal text, and exactNumber then picks the narrowest form
 * that keeps every digit. The callers must supply enough bytes for each type, since no length is
 * passed or checked.
 */
#include "platform/database/JetValue.h"

#include <QDateTime>
#include <QUuid>
#include <QtEndian>
#include <charconv>
#include <cmath>

namespace {

using Magnitude = unsigned __int128;

// A count of units of the scale-th decimal place as decimal text with scale digits after the
// point, for example "-12.50"; zero has no sign.
QByteArray fixedPointText(bool negative, Magnitude magnitude, int scale) {
    QByteArray digits;
    // The loop runs at least once, so that zero gives the digit "0".
    do {
        digits.prepend(char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale > 0) {
        // Pads until one digit stands before the point: 5 at scale 4 becomes "00005", then
        // "0.0005".
        if (digits.size() <= scale)
            digits.prepend(QByteArray(scale - digits.size() + 1, '0'));
        digits.insert(digits.size() - scale, '.');
    }
    // Text made up of zeros and the point alone is zero and gets no minus sign.
    if (negative && digits.count('0') + digits.count('.') != digits.size())
        digits.prepend('-');
    return digits;
}

// Decimal text without the zeros that end its fraction: "12.5" for "12.50", "3" for "3.000".
QByteArray withoutTrailingZeros(QByteArray text) {
    if (!text.contains('.'))
        return text;
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// The shortest text that reads back as value, in plain notation: "0.0001", not "1e-04".
QByteArray plainText(double value) {
    char text[512];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return QByteArray(text, written.ptr - text);
}

JetNumber exactNumber(const QByteArray& text) {
    const QByteArray number = withoutTrailingZeros(text);
    const char* end = number.constData() + number.size();
    qint64 whole = 0;
    const auto [wholeEnd, wholeError] = std::from_chars(number.constData(), end, whole);
    // Parsing must consume the whole text: "12.5" stops at the point and goes on to the double
    // test, as does a whole number beyond 64 bits.
    if (wholeError == std::errc() && wholeEnd == end)
        return whole;
    double nearest = 0;
    std::from_chars(number.constData(), end, nearest);
    // Comparing digits shows whether the double is exact enough: "0.1" comes back unchanged, while
    // a number with more digits than a double holds does not and stays text.
    if (plainText(nearest) == number)
        return nearest;
    return text;
}

} // namespace

double jetSingle(const uchar* bytes) {
    // Widening 0.15f directly would give 0.1500000059...; going through its shortest text gives
    // the double nearest to 0.15.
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

QByteArray jetDateText(const uchar* bytes) {
    constexpr qint64 secondsPerDay = 86400;
    // Days from 30 December 1899 to 1 January 100 and to 31 December 9999.
    constexpr double firstDay = -657434.0;
    constexpr double lastDay = 2958465.0;
    const double days = jetDouble(bytes);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The extra day on each side leaves room for the time of day.
    if (!(days > firstDay - 1.0 && days < lastDay + 1.0))
        return {};
    // The cast truncates toward zero, so -1.25 gives day -1 and 0.25 * 86400 = 21600 seconds:
    // 1899-12-29T06:00:00.
    qint64 wholeDays = qint64(days);
    qint64 seconds = std::llround(std::abs(days - double(wholeDays)) * double(secondsPerDay));
    if (seconds == secondsPerDay && double(wholeDays) == lastDay) {
        seconds = secondsPerDay - 1;
    } else if (seconds == secondsPerDay) {
        // Rounding reached midnight, which QTime cannot hold as 24:00, so the moment moves to the
        // start of the next day.
        ++wholeDays;
        seconds = 0;
    }
    const QDateTime moment(QDate(1899, 12, 30).addDays(wholeDays),
                           QTime(0, 0).addSecs(int(seconds)));
    return moment.toString(Qt::ISODate).toLatin1();
}

// A count of 125000 becomes "12.5000" and is returned as the double 12.5; 30000 becomes "3.0000"
// and is returned as the integer 3.
JetNumber jetCurrency(const uchar* bytes) {
    const qint64 stored = qFromLittleEndian<qint64>(bytes);
    // The magnitude is taken in unsigned arithmetic, where the most negative count has one.
    const quint64 magnitude = stored < 0 ? 0 - quint64(stored) : quint64(stored);
    return exactNumber(fixedPointText(stored < 0, magnitude, 4));
}

JetNumber jetDecimal(const uchar* bytes, int scale) {
    Magnitude magnitude = 0;
    // The words run from most to least significant, but the bytes within each word are
    // little-endian.
    for (int word = 0; word < 4; ++word)
        magnitude = (magnitude << 32) | qFromLittleEndian<quint32>(bytes + 1 + 4 * word);
    return exactNumber(fixedPointText((bytes[0] & 0x80) != 0, magnitude, scale));
}

QByteArray jetGuidText(const uchar* bytes) {
    const QUuid guid(qFromLittleEndian<quint32>(bytes), qFromLittleEndian<quint16>(bytes + 4),
                     qFromLittleEndian<quint16>(bytes + 6), bytes[8], bytes[9], bytes[10],
                     bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return guid.toByteArray(QUuid::WithBraces).toUpper();
}
