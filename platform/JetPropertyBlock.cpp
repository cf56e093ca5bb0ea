/*
 * Checks a property block in one pass from front to back. The outer loop steps from record to
 * record; a names record sets the count against which later property records are checked. Lengths
 * are compared with the bytes left before they are used to move on.
 */
#include "JetPropertyBlock.h"

#include <QtEndian>
#include <optional>

namespace {

constexpr quint16 kNamesRecord = 0x80;
constexpr quint16 kLastPropertiesRecord = 0x02; // types 0, 1 and 2 hold properties
constexpr qsizetype kRecordHeader = 6;          // 32-bit length, 16-bit type
constexpr qsizetype kPropertiesHeader = 6;      // length, then the 16-bit size of the name
constexpr qsizetype kEntryHeader = 8;           // length, type, name number, value size

quint16 int16At(const QByteArray& bytes, qsizetype pos) {
    // Reads two bytes without a bounds check; callers first make sure they are there.
    return qFromLittleEndian<quint16>(bytes.constData() + pos);
}

// The number of names in a record of names; nothing when an entry runs past the record.
std::optional<qsizetype> nameCount(const QByteArray& record) {
    // An empty name counts too: the bytes 02 00 'A' 'B' 00 00 hold two names.
    qsizetype count = 0;
    for (qsizetype pos = 0; pos < record.size(); ++count) {
        if (record.size() - pos < 2)
            return std::nullopt;
        const qsizetype length = int16At(record, pos);
        pos += 2;
        if (length > record.size() - pos)
            return std::nullopt;
        pos += length;
    }
    return count;
}

bool isPropertiesRecord(const QByteArray& record, qsizetype names) {
    if (record.size() < kPropertiesHeader)
        return false;
    // Entries start after the record's own name: with a name of 3 bytes, at 6 + 3 = 9.
    qsizetype pos = kPropertiesHeader + int16At(record, 4);
    if (pos > record.size())
        return false;
    while (pos < record.size()) {
        if (record.size() - pos < kEntryHeader)
            return false;
        const qsizetype length = int16At(record, pos);
        const qsizetype name = int16At(record, pos + 4);
        const qsizetype valueSize = int16At(record, pos + 6);
        // The minimum length keeps the loop moving. An entry of 12 bytes has room for a value of
        // at most 4, and with three names the highest valid number is 2.
        if (length < kEntryHeader || length > record.size() - pos ||
            valueSize > length - kEntryHeader || name >= names)
            return false;
        pos += length;
    }
    return true;
}

bool hasSignature(const QByteArray& block) {
    return block.size() >= 4 && block[3] == '\0' &&
           (block.startsWith("KKD") || block.startsWith("MR2"));
}

} // namespace

bool isWellFormedPropertyBlock(const QByteArray& block) {
    if (!hasSignature(block))
        return false;
    std::optional<qsizetype> names;
    for (qsizetype pos = 4; pos < block.size();) {
        if (block.size() - pos < kRecordHeader)
            return false;
        const quint32 length = qFromLittleEndian<quint32>(block.constData() + pos);
        // The length includes the header, so a value below 6 would make the subtraction below
        // wrap.
        if (length < kRecordHeader || length > quint32(block.size() - pos))
            return false;
        const quint16 type = int16At(block, pos + 4);
        const QByteArray record = block.mid(pos + kRecordHeader, length - kRecordHeader);
        if (type == kNamesRecord)
            names = nameCount(record);
        // Names without a value means no names record yet, which differs from a count of zero.
        // Other record types are only stepped over.
        if ((type == kNamesRecord && !names) ||
            (type <= kLastPropertiesRecord && !(names && isPropertiesRecord(record, *names))))
            return false;
        pos += length;
    }
    return true;
}
