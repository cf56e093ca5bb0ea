/*
 * Checks the row offsets and usage maps of raw Jet pages before they are followed. Row spans are
 * the base: a usage map is first located as a row of its page, and only then does its type byte
 * decide how the contents are tested. Bad bytes are reported as nullopt or false, not thrown.
 */
#include "platform/database/JetPage.h"

#include <QtEndian>

namespace {

// The low bits of a row's entry in a data page's offset table; the high bits are flags.
constexpr int kRowOffsetMask = 0x1fff;
// Usage maps: a bitmap of pages from a first page on, or the pages holding such bitmaps.
constexpr uchar kInlineMap = 0;
constexpr uchar kPageListMap = 1;
constexpr int kInlineMapHeader = 5;

int word(QByteArrayView page, int offset) {
    return qFromLittleEndian<quint16>(page.data() + offset);
}

int rowCount(QByteArrayView page, const JetFormat& format) {
    return word(page, format.rowCountOffset);
}

int rowOffset(QByteArrayView page, const JetFormat& format, int row) {
    return word(page, format.rowCountOffset + 2 + 2 * row) & kRowOffsetMask;
}

bool pageListSound(QByteArrayView map, quint32 pageCount) {
    // Entries start after the type byte; a tail shorter than four bytes is ignored.
    for (qsizetype at = 1; at + 4 <= map.size(); at += 4)
        if (qFromLittleEndian<quint32>(map.data() + at) >= pageCount)
            return false;
    return true;
}

} // namespace

std::optional<JetRowSpan> jetRowSpan(QByteArrayView page, const JetFormat& format, int row) {
    if (page.size() != format.pageSize || format.rowCountOffset + 2 > format.pageSize)
        return std::nullopt;
    const int rows = rowCount(page, format);
    const int tableEnd = format.rowCountOffset + 2 + 2 * rows;
    // This must precede the rowOffset calls, which read the table unchecked. With a count offset
    // of 14 and 2 rows, the table ends at 14 + 2 + 4 = 20.
    if (row < 0 || row >= rows || tableEnd > format.pageSize)
        return std::nullopt;
    const JetRowSpan span{rowOffset(page, format, row),
                          row == 0 ? format.pageSize : rowOffset(page, format, row - 1)};
    if (span.start < tableEnd || span.start > span.end || span.end > format.pageSize)
        return std::nullopt;
    return span;
}

bool jetRowsSound(QByteArrayView page, const JetFormat& format) {
    if (page.size() != format.pageSize)
        return false;
    for (int row = 0, rows = rowCount(page, format); row < rows; ++row)
        if (!jetRowSpan(page, format, row))
            return false;
    return true;
}

JetRowPointer jetRowPointer(QByteArrayView definition, int offset) {
    // The bytes 05 34 12 00 read as 0x00123405: page 0x1234, row 5. The caller must ensure that
    // four bytes exist at offset.
    return {qFromLittleEndian<quint32>(definition.data() + offset) >> 8,
            int(uchar(definition[offset]))};
}

bool jetUsageMapSound(QByteArrayView mapPage, const JetFormat& format, int row, quint32 pageCount) {
    const std::optional<JetRowSpan> span = jetRowSpan(mapPage, format, row);
    // An empty row has no type byte, so it is refused before map[0] is read.
    if (!span || span->end == span->start)
        return false;
    const QByteArrayView map = mapPage.sliced(span->start, span->end - span->start);
    switch (uchar(map[0])) {
    case kInlineMap:
        return map.size() >= kInlineMapHeader;
    case kPageListMap:
        return pageListSound(map, pageCount);
    default:
        return false;
    }
}
