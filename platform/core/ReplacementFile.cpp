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

// A name beside the target for the file being written.
QString temporaryName(const QString& target) {
    const QFileInfo info(target);
    return info.absoluteDir().filePath(
        QStringLiteral("%1.%2.tmp")
            .arg(info.fileName())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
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
    m_descriptor = ::open(QFile::encodeName(QFileInfo(m_target).absolutePath()).constData(),
                          O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (m_descriptor < 0) { // a file system without unnamed files
        const QString named = openNamed();
        if (!named.isEmpty())
            return named;
    }
    struct stat old {};
    if (statOfFile(m_target, old)) // no wider access while it is written
        static_cast<void>(::fchmod(m_descriptor, old.st_mode & 0777));
    return QString();
}

QString ReplacementFile::openNamed() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = temporaryName(m_target);
        m_descriptor = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor >= 0) {
            m_temporary = candidate;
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
    struct stat old {};
    if (statOfFile(m_target, old))
        keepOwnerAndMode(m_descriptor, old);
    return QString();
}

// Gives the file written a further name, which must be new: 0, or -1 with errno.
int ReplacementFile::linkTo(const QString& name) const {
    const QByteArray to = QFile::encodeName(name);
    if (!m_temporary.isEmpty())
        return ::link(QFile::encodeName(m_temporary).constData(), to.constData());
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW);
}

QString ReplacementFile::closed() {
    const int result = ::close(m_descriptor);
    m_descriptor = -1;
    return result == 0 ? QString() : systemReason(errno);
}

QString ReplacementFile::commit() {
    QString problem = synced();
    // An unnamed file gets a temporary name, which the rename then moves over the target.
    for (int attempt = 0; problem.isEmpty() && m_temporary.isEmpty(); ++attempt) {
        const QString candidate = temporaryName(m_target);
        if (linkTo(candidate) == 0)
            m_temporary = candidate;
        else if (errno != EEXIST || attempt == 100)
            problem = QStringLiteral("cannot name it: %1").arg(systemReason(errno));
    }
    if (problem.isEmpty())
        problem = closed();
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

QString ReplacementFile::commitAsNew(bool& taken) {
    taken = false;
    QString problem = synced();
    if (problem.isEmpty() && newName() != 0) {
        taken = errno == EEXIST;
        if (!taken)
            problem = QStringLiteral("cannot create it: %1").arg(systemReason(errno));
    }
    if (problem.isEmpty() && !taken) {
        problem = closed();
        if (!problem.isEmpty())
            QFile::remove(m_target); // the file this one named, never complete
    }
    discard();
    return problem;
}

// Gives the file written the target's name unless a file has it: 0, or -1 with errno. A
// temporary name is moved to it, or linked where the system cannot move without replacing.
int ReplacementFile::newName() {
    if (m_temporary.isEmpty())
        return linkTo(m_target);
    const QByteArray from = QFile::encodeName(m_temporary), to = QFile::encodeName(m_target);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return 0;
    }
    return errno == EINVAL ? linkTo(m_target) : -1;
}

void ReplacementFile::discard() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    if (!m_temporary.isEmpty())
        QFile::remove(m_temporary);
    m_temporary.clear();
}
