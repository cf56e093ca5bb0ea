/*
 * Creates a randomly named file in the target's folder, lists it for removal on interrupt and
 * later renames it over the target. The caller writes to path() and calls commit() last;
 * destruction without a commit deletes the file. The slot tells who is responsible: 0 or more
 * while the temporary file is this object's to delete, -1 once commit() has handed it over.
 */
#include "frontdb/PendingFile.h"

#include "frontdb/InterruptCleanup.h"
#include "platform/core/ReplacementFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

void PendingFile::checkTarget(const QString& target) {
    if (target.isEmpty())
        fail("the output file has no name");
    const QFileInfo file(target);
    if (file.isDir())
        fail("cannot write " + target + ": it is a folder");
    if (file.exists() && !file.isFile())
        fail("cannot write " + target + ": it is not a regular file");
    const QFileInfo folder(file.absolutePath());
    const QString shown = QDir::toNativeSeparators(QFileInfo(target).path());
    if (!folder.exists())
        fail("cannot write " + target + ": the folder " + shown + " does not exist");
    if (!folder.isDir())
        fail("cannot write " + target + ": " + shown + " is not a folder");
    if (!folder.isWritable())
        fail("cannot write " + target + ": the folder " + shown + " is not writable");
}

PendingFile::PendingFile(const QString& targetPath) : target(targetPath) {
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absoluteDir().filePath(
            QString("%1.%2.tmp")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')));
        QFile file(candidate);
        if (file.open(QIODevice::NewOnly)) {
            temporary = candidate;
            try {
                slot = InterruptCleanup::add(candidate);
            } catch (...) {
                // The destructor does not run when a constructor throws, so the file just created
                // is deleted here.
                file.remove();
                throw;
            }
            return;
        }
        // An existing file means the name was taken, so another is tried; otherwise the folder
        // refuses new files and more names would not help.
        if (!file.exists())
            fail("cannot write " + target +
                 ": cannot create a file in its folder: " + file.errorString());
    }
    fail("cannot write " + target + ": no free temporary name beside it");
}

PendingFile::~PendingFile() {
    if (slot < 0)
        return;
    // Deleted before its slot is freed, so an interrupt between the two still finds it listed.
    QFile::remove(temporary);
    InterruptCleanup::remove(slot);
}

void PendingFile::commit() {
    ReplacementFile::keepModeAndOwner(target, temporary);
    // Both names lie in one folder, so the rename replaces the target in one step. On failure the
    // slot is kept and the destructor deletes the temporary file.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target).constData()) != 0)
        fail("cannot replace " + target + ": " + std::strerror(errno));
    InterruptCleanup::remove(slot);
    slot = -1;
}
