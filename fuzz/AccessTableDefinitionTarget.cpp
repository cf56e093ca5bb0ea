// Fuzz target of the Access import aimed at table definitions: bytes of one table-definition
// page of a sample database changed by the input, and the copy imported.
#include "fuzz/FuzzTargets.h"

#include <QFile>

namespace {

constexpr qsizetype kPageSize = 4096;
constexpr char kTableDefinition = 0x02;

QByteArray sample() {
    QFile file(QStringLiteral(OMBRIX_SOURCE_DIR "/tests/fixtures/access/V2000-test.mdb"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where each page of the sample that holds a table definition, or a part of one, starts.
QList<qsizetype> definitionPages(const QByteArray& file) {
    QList<qsizetype> pages;
    for (qsizetype at = kPageSize; at < file.size(); at += kPageSize)
        if (file[at] == kTableDefinition)
            pages.append(at);
    return pages;
}

} // namespace

QString fuzzAccessTableDefinition(const QByteArray& data) {
    static const QByteArray original = sample();
    static const QList<qsizetype> pages = definitionPages(original);
    if (pages.isEmpty())
        return QStringLiteral("the sample database cannot be read");
    if (data.isEmpty())
        return QString();
    // The first byte chooses the page; each pair after it sets one of the page's first 256
    // bytes (the header, the indexes and the first columns): where, then what.
    QByteArray file = original;
    const qsizetype page = pages.at(uchar(data[0]) % pages.size());
    for (qsizetype at = 1; at + 1 < data.size(); at += 2)
        file[page + uchar(data[at])] = data[at + 1];
    return fuzzAccessImport(file);
}
