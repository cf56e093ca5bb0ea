/*
 * Opens a compiled help file, checks that it is usable and serves its stored files by path.
 * Opening runs in a fixed order: the directory is enumerated into a map from normalised path to
 * stored path, the system record is read through that map, and then the pages are test-read. A
 * failure at any stage records a message and drops both the handle and the map, so later reads
 * find nothing.
 */
#include "platform/help/ChmFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <chm_lib.h>

namespace {

// Codes of the system record's entries.
constexpr quint16 contentsCode = 0;
constexpr quint16 indexCode = 1;
constexpr quint16 topicCode = 2;
constexpr quint16 titleCode = 3;

// Largest stored file read whole; a help page is far smaller.
constexpr LONGUINT64 largestFile = 64 * 1024 * 1024;

quint16 littleEndian16(const QByteArray& data, qsizetype at) {
    // The casts to quint8 matter where char is signed: a byte such as 0xF0 would otherwise extend
    // its sign over the high byte.
    return quint16(quint8(data[at]) | quint8(data[at + 1]) << 8);
}

QString entryText(const QByteArray& data, qsizetype at, quint16 length) {
    QByteArray text = data.mid(at, length);
    // Text ends at the first zero byte, even when the entry's length covers more.
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return QString::fromLatin1(text);
}

QString withLeadingSlash(const QString& path) {
    return path.isEmpty() || path.startsWith('/') ? path : '/' + path;
}

// A page, picture or style sheet of the help, as opposed to the format's own records
// ("/#SYSTEM", "/$WWKeywordLinks/...", "::DataSpace/...") and directories.
bool isContentFile(const chmUnitInfo& info) {
    const char* path = info.path;
    return path[0] == '/' && path[1] != '#' && path[1] != '$' && (info.flags & CHM_ENUMERATE_FILES);
}

int collectPath(chmFile*, chmUnitInfo* info, void* context) {
    auto* paths = static_cast<QHash<QString, QByteArray>*>(context);
    const QByteArray stored(info->path);
    // The key must be normalised just as key() does it, or lookups would miss. The value keeps the
    // stored spelling, which is what chm_resolve_object is given. Of two paths that differ only in
    // case, the later one replaces the earlier.
    paths->insert(QDir::cleanPath(QString::fromUtf8(stored)).toLower(), stored);
    return CHM_ENUMERATOR_CONTINUE;
}

int collectContentPath(chmFile*, chmUnitInfo* info, void* context) {
    if (isContentFile(*info))
        static_cast<QList<QByteArray>*>(context)->append(QByteArray(info->path));
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

void ChmFile::Closer::operator()(chmFile* file) const {
    chm_close(file);
}

ChmFile::ChmFile() = default;
ChmFile::~ChmFile() = default;

bool ChmFile::open(const QString& fileName) {
    name = fileName;
    handle.reset();
    storedPaths.clear();
    // The separate test gives a missing file its own message, since a null handle from chm_open
    // does not tell it from a damaged one.
    if (!QFileInfo(fileName).isFile())
        return fail(QStringLiteral("The help file \"%1\" could not be found.").arg(fileName));
    handle.reset(chm_open(QFile::encodeName(fileName).constData()));
    if (!handle)
        return fail(QStringLiteral("The help file \"%1\" is damaged or is not a compiled help "
                                   "file.")
                        .arg(fileName));
    // The map must be filled before readSystemRecord, whose read() looks paths up in it.
    chm_enumerate(handle.get(), CHM_ENUMERATE_ALL, collectPath, &storedPaths);
    return readSystemRecord() && checkPages();
}

// Returns false so that a caller can report and leave in one statement. The handle and the map are
// cleared together, which keeps a half-checked file from being read.
bool ChmFile::fail(const QString& why) {
    error = why;
    handle.reset();
    storedPaths.clear();
    return false;
}

bool ChmFile::readSystemRecord() {
    const std::optional<QByteArray> record = read(QStringLiteral("/#SYSTEM"));
    const QString damaged =
        QStringLiteral("The help file \"%1\" is damaged: its system record cannot be read.")
            .arg(name);
    if (!record || record->size() < 4)
        return fail(damaged);
    // A 32-bit version, then entries of a 16-bit code, a 16-bit length and the data.
    const QByteArray& data = *record;
    qsizetype at = 4;
    // For example, at offset 4 the bytes 03 00 05 00 "Help" 00 give code 3 and length 5, so the
    // title is "Help" and the next entry starts at 13. Fewer than four bytes left over are
    // ignored.
    while (at + 4 <= data.size()) {
        const quint16 code = littleEndian16(data, at);
        const quint16 length = littleEndian16(data, at + 2);
        at += 4;
        // The length comes from the file, so an entry that claims more than the record holds
        // counts as damage.
        if (at + length > data.size())
            return fail(damaged);
        const QString text = entryText(data, at, length);
        if (code == contentsCode)
            contents = withLeadingSlash(text);
        else if (code == indexCode)
            index = withLeadingSlash(text);
        else if (code == topicCode)
            topic = withLeadingSlash(text);
        else if (code == titleCode)
            helpTitle = text;
        // Advancing by the stored length also steps over entries whose code is not handled above.
        at += length;
    }
    return true;
}

bool ChmFile::checkPages() {
    QList<QByteArray> pages;
    chm_enumerate(handle.get(), CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectContentPath,
                  &pages);
    if (pages.isEmpty())
        return fail(
            QStringLiteral("The help file \"%1\" is damaged: it holds no pages.").arg(name));
    // Each page is read in full and discarded, so damage shows up on opening rather than when the
    // user reaches the page. The cost of opening grows with the size of the help.
    for (const QByteArray& page : pages)
        if (!readStored(page))
            return fail(QStringLiteral("The help file \"%1\" is damaged: its page \"%2\" cannot "
                                       "be read.")
                            .arg(name, QString::fromUtf8(page)));
    for (const QString& named : {contents, topic})
        if (!named.isEmpty() && !contains(named))
            return fail(QStringLiteral("The help file \"%1\" is damaged: it names \"%2\" but does "
                                       "not hold it.")
                            .arg(name, named));
    return true;
}

QString ChmFile::key(const QString& path) {
    // "Html\Intro.htm" aside, paths differ freely in case and dots: "Html/../Intro.htm" and
    // "/intro.htm" give the same key.
    return QDir::cleanPath(withLeadingSlash(path)).toLower();
}

bool ChmFile::contains(const QString& path) const {
    return storedPaths.contains(key(path));
}

std::optional<QByteArray> ChmFile::read(const QString& path) const {
    const auto stored = storedPaths.constFind(key(path));
    if (stored == storedPaths.cend())
        return std::nullopt;
    return readStored(*stored);
}

std::optional<QString> ChmFile::readText(const QString& path) const {
    const std::optional<QByteArray> data = read(path);
    if (!data)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(*data);
    // hasError() is meaningful only after decode(). Latin-1 maps every byte to a character, so
    // text that is not valid UTF-8 still yields a result.
    return utf8.hasError() ? QString::fromLatin1(*data) : text;
}

std::optional<QByteArray> ChmFile::readStored(const QByteArray& storedPath) const {
    chmUnitInfo info;
    if (!handle ||
        chm_resolve_object(handle.get(), storedPath.constData(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // The size is tested before the buffer is allocated, because it comes from the file.
    if (info.length > largestFile)
        return std::nullopt;
    QByteArray data(qsizetype(info.length), Qt::Uninitialized);
    // An empty stored file is a success with empty data, distinct from the nullopt of a failed
    // read.
    if (info.length == 0)
        return data;
    const LONGINT64 got = chm_retrieve_object(
        handle.get(), &info, reinterpret_cast<unsigned char*>(data.data()), 0, data.size());
    // A short read is a failure; the rest of the uninitialised buffer would otherwise be returned
    // as content.
    if (got != LONGINT64(info.length))
        return std::nullopt;
    return data;
}
