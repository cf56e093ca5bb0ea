#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// The kinds of name a file may be written to, made in a folder of the test's own, so that a
// test of a safe write never touches a real device: "new name", "file", "pipe", "link to
// file", "link to pipe", "link to folder" and "dangling link". A link leads to "aside" in the
// target's folder; a file holds OldContent.
namespace FileTargets {

inline const QByteArray OldContent = QByteArrayLiteral("old content\n");

inline QString asideOf(const QString& target) {
    return QFileInfo(target).absoluteDir().filePath(QStringLiteral("aside"));
}

inline bool makeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(OldContent) == OldContent.size();
}

inline bool makePipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Makes the target of the kind named; false when the kind is unknown or cannot be made.
inline bool make(const QString& target, const QString& kind) {
    const QString aside = asideOf(target);
    if (kind == QLatin1String("new name"))
        return true;
    if (kind == QLatin1String("file"))
        return makeFile(target);
    if (kind == QLatin1String("pipe"))
        return makePipe(target);
    if (kind == QLatin1String("link to file"))
        return makeFile(aside) && QFile::link(aside, target);
    if (kind == QLatin1String("link to pipe"))
        return makePipe(aside) && QFile::link(aside, target);
    if (kind == QLatin1String("link to folder"))
        return QDir().mkpath(aside) && QFile::link(aside, target);
    if (kind == QLatin1String("dangling link"))
        return QFile::link(aside, target);
    return false;
}

// What the name is, not following a link: "file", "link", "pipe", "folder", "none" or
// "other".
inline QString kindOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("none");
    if (S_ISREG(status.st_mode))
        return QStringLiteral("file");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    return QStringLiteral("other");
}

// What the folder holds besides the target and the name its links lead to: what a write
// left behind.
inline QStringList strays(const QString& target) {
    const QFileInfo info(target);
    QStringList names = info.absoluteDir().entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    names.removeAll(info.fileName());
    names.removeAll(QFileInfo(asideOf(target)).fileName());
    return names;
}

} // namespace FileTargets
