// Fuzz target of the Access import aimed at table definitions: one table-definition page of a
// sample database replaced by the input, and the copy imported.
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
    // The first byte chooses the page; the rest replaces its start, up to a whole page.
    QByteArray file = original;
    const QByteArray content = data.mid(1, kPageSize);
    file.replace(pages.at(uchar(data[0]) % pages.size()), content.size(), content);
    return fuzzAccessImport(file);
}
