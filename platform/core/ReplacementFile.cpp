#include "platform/core/ReplacementFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The mode and owner of the file the target names now, following a link; false when it
// names no regular file.
bool statOfFile(const QString& target, struct stat& status) {
    return ::stat(QFile::encodeName(target).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

// The old file's owner where the user may give it: its user and group, or at least its
// group; then its mode, which a change of owner may have cut.
void keepOwnerAndMode(int descriptor, const struct stat& old) {
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        static_cast<void>(::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid));
    static_cast<void>(::fchmod(descriptor, old.st_mode & 0777));
}

} // namespace

void ReplacementFile::keepModeAndOwner(const QString& target, const QString& path) {
    struct stat old {};
    if (!statOfFile(target, old))
        return;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    keepOwnerAndMode(descriptor, old);
    ::close(descriptor);
}

QString ReplacementFile::checkTarget(const QString& target) {
    if (target.isEmpty())
        return QStringLiteral("it has no name");
    const QFileInfo file(target);
    if (file.isDir())
        return QStringLiteral("it is a folder");
    if (file.exists() && !file.isFile())
        return QStringLiteral("it is not a regular file");
    if (file.exists() && !file.isWritable())
        return QStringLiteral("it is read-only");
    const QFileInfo folder(file.absolutePath());
    const QString shown = QDir::toNativeSeparators(file.path());
    if (!folder.exists())
        return QStringLiteral("the folder %1 does not exist").arg(shown);
    if (!folder.isDir())
        return QStringLiteral("%1 is not a folder").arg(shown);
    if (!folder.isWritable())
        return QStringLiteral("the folder %1 is not writable").arg(shown);
    return QString();
}

ReplacementFile::ReplacementFile(const QString& target) : m_target(target) {}

ReplacementFile::~ReplacementFile() {
    discard();
}

QString ReplacementFile::open() {
    const QString problem = checkTarget(m_target);
    if (!problem.isEmpty())
        return problem;
    const QFileInfo info(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absoluteDir().filePath(
            QStringLiteral("%1.%2.tmp")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
        m_descriptor = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor >= 0) {
            m_temporary = candidate;
            struct stat old {};
            if (statOfFile(m_target, old)) // no wider access while it is written
                static_cast<void>(::fchmod(m_descriptor, old.st_mode & 0777));
            return QString();
        }
        if (errno != EEXIST)
            return QStringLiteral("cannot create a file in its folder: %1")
                .arg(systemReason(errno));
    }
    return QStringLiteral("no free temporary name beside it");
}

QString ReplacementFile::write(const QByteArray& bytes) {
    if (m_descriptor < 0)
        return QStringLiteral("it was not opened");
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_descriptor, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return systemReason(written < 0 ? errno : ENOSPC);
        at += written;
        left -= written;
    }
    return QString();
}

QString ReplacementFile::synced() {
    if (m_descriptor < 0)
        return QStringLiteral("it was not opened");
    if (::fsync(m_descriptor) != 0)
        return systemReason(errno);
    const QString problem = checkTarget(m_target); // nothing but a file took the name since
    if (!problem.isEmpty())
        return problem;
    keepModeAndOwner(m_target, m_temporary);
    const int closed = ::close(m_descriptor);
    m_descriptor = -1;
    return closed == 0 ? QString() : systemReason(errno);
}

QString ReplacementFile::commit() {
    QString problem = synced();
    if (problem.isEmpty()) {
        if (std::rename(QFile::encodeName(m_temporary).constData(),
                        QFile::encodeName(m_target).constData()) == 0) {
            m_temporary.clear();
            return QString();
        }
        problem = QStringLiteral("cannot replace it: %1").arg(systemReason(errno));
    }
    discard();
    return problem;
}

void ReplacementFile::discard() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
    m_temporary.clear();
}
