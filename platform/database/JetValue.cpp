#include "platform/database/JetValue.h"

#include <QDateTime>
#include <QtEndian>
#include <charconv>
#include <cmath>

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

QByteArray jetDateText(const uchar* bytes) {
    constexpr qint64 secondsPerDay = 86400;
    const double days = jetDouble(bytes);
    // Days from 30 December 1899 back to 1 January 100 and on to 31 December 9999.
    if (!(days >= -657434.0 && days < 2958466.0))
        return {};
    qint64 wholeDays = qint64(days);
    qint64 seconds = std::llround(std::abs(days - double(wholeDays)) * double(secondsPerDay));
    if (seconds == secondsPerDay) {
        ++wholeDays;
        seconds = 0;
    }
    const QDateTime moment(QDate(1899, 12, 30).addDays(wholeDays),
                           QTime(0, 0).addSecs(int(seconds)));
    return moment.toString(Qt::ISODate).toLatin1();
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
        if (digits.size() <= scale)
            digits.prepend(QByteArray(scale - digits.size() + 1, '0'));
        digits.insert(digits.size() - scale, '.');
    }
    if ((bytes[0] & 0x80) != 0 && digits.count('0') + digits.count('.') != digits.size())
        digits.prepend('-');
    return digits;
}
