#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

// The layout of Jet pages that the import checks before the Access library follows it: the
// rows of data pages, and the usage maps that table definitions point to.
struct JetFormat {
    int pageSize;
    // Where a data page counts its rows; the table of their offsets follows, two bytes each.
    int rowCountOffset;
};

// The bytes [start, end) that one row of a data page occupies.
struct JetRowSpan {
    int start;
    int end;
};

// Where row `row` of a data page lies. Rows are stored from the end of the page back, each
// ending where the one before it starts; nullopt when the page counts no such row, or when
// its offset places it outside the space between the offset table and the page's end.
std::optional<JetRowSpan> jetRowSpan(QByteArrayView page, const JetFormat& format, int row);

// True when every row the data page counts lies where its offset says: a page whose count
// was raised past its offsets would read part of its own offset table as a row.
bool jetRowsSound(QByteArrayView page, const JetFormat& format);

// A row of another page that a table definition points to: the page's number in its lower
// three bytes, the row's number in its first.
struct JetRowPointer {
    quint32 page;
    int row;
};
JetRowPointer jetRowPointer(QByteArrayView definition, int offset);

// True when a usage map, the row of a data page that lists the pages of one table, can be
// followed in a file of pageCount pages: a map of pages from a first page on (type 0) or a
// list of the file's pages holding such maps (type 1).
bool jetUsageMapSound(QByteArrayView mapPage, const JetFormat& format, int row, quint32 pageCount);
