// Fuzz target of the private-profile layer: any file content, then one read and one write.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/core/PrivateProfile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// A name or value as a caller passes it: without line breaks and NULs, trimmed, and for
// names without the characters that would make the line something else than an entry.
QByteArray cleaned(QByteArray text, const char* unwanted) {
    for (const char* c = unwanted; *c; ++c)
        text.replace(*c, QByteArray());
    return text.replace('\r', QByteArray()).replace('\n', QByteArray()).trimmed();
}

QString latin1(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of a key through a buffer big enough for any value of the input.
QByteArray readValue(const QByteArray& section, const QByteArray& key, const QString& path) {
    QByteArray buffer(1 << 16, '\0');
    const qint32 count = GetPrivateProfileStringA(latin1(section), latin1(key),
                                                  QStringLiteral("\x01"), buffer, path);
    return buffer.left(count);
}

// The buffer contract of a cut read: at most room characters, then a NUL.
QString checkBuffer(const QByteArray& buffer, qint32 count, qsizetype room, const char* what) {
    const bool fits =
        buffer.isEmpty() ? count == 0 : count >= 0 && count <= room && buffer[count] == '\0';
    if (!fits)
        return QStringLiteral("%1 returned %2 for a buffer of %3")
            .arg(what)
            .arg(count)
            .arg(buffer.size());
    return QString();
}

QString checkSmallBuffers(const QByteArray& section, const QByteArray& key, int size,
                          const QString& path) {
    QByteArray buffer(size, 'x');
    qint32 count = GetPrivateProfileStringA(latin1(section), latin1(key), QString(), buffer, path);
    if (const QString failure = checkBuffer(buffer, count, size - 1, "string read");
        !failure.isEmpty())
        return failure;
    buffer.fill('x');
    count = GetPrivateProfileSectionA(latin1(section), buffer, path);
    return size < 2 ? QString() : checkBuffer(buffer, count, size - 2, "section read");
}

bool sameName(const QByteArray& a, const QByteArray& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString fuzzPrivateProfile(const QByteArray& data) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzz.ini"));
    FuzzInput input(data);
    const int bufferSize = input.takeByte() % 40;
    const QByteArray content = input.takePiece();
    const QByteArray section = cleaned(input.takePiece(), "[]");
    const QByteArray key = cleaned(input.takePiece(), "=[;");
    // Quotes around a value are taken off when it is read; a value without them reads back
    // as written.
    const QByteArray value = cleaned(input.takePiece(), "\"'");
    const QByteArray otherSection = cleaned(input.takePiece(), "[]");
    const QByteArray otherKey = cleaned(input.takePiece(), "=[;");
    if (!replaceFile(path, content))
        return QStringLiteral("cannot write the input file");

    GetPrivateProfileIntA(latin1(section), latin1(key), -1, path);
    if (const QString failure = checkSmallBuffers(section, key, bufferSize, path);
        !failure.isEmpty())
        return failure;
    if (section.isEmpty() || key.isEmpty())
        return QString();

    const QByteArray otherBefore = readValue(otherSection, otherKey, path);
    if (WritePrivateProfileStringA(latin1(section), latin1(key), latin1(value), path) != 1)
        return QStringLiteral("write failed");
    if (readValue(section, key, path) != value)
        return QStringLiteral("written value reads back as \"%1\"")
            .arg(latin1(readValue(section, key, path)));
    const bool sameKey = sameName(section, otherSection) && sameName(key, otherKey);
    if (!sameKey && readValue(otherSection, otherKey, path) != otherBefore)
        return QStringLiteral("writing one key changed another");

    const QByteArray written = fileBytes(path);
    WritePrivateProfileStringA(latin1(section), latin1(key), latin1(value), path);
    if (fileBytes(path) != written)
        return QStringLiteral("writing the same value again changed the file");
    return QString();
}
