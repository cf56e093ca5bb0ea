/*
 * Sets up a temporary program folder and switches the program to it, and separately keeps one copy
 * of the built program folder per process. The constructor stops at the first failure with m_error
 * set, and the program folder is then left as it was.
 */
#include "bench/BenchFolder.h"

#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "settings/basIndProfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {

bool copyTree(const QString& from, const QString& to) {
    QDirIterator entries(from, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString source = entries.next();
        // The path below from is kept: a file a/b.txt under from lands at a/b.txt under to.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        // QFile::copy neither creates folders nor overwrites a file, so the target's folder is
        // made first.
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

} // namespace

BenchFolder::BenchFolder(bool colouredBackground, const QString& database) {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!database.isEmpty() &&
        !QFile::copy(database, m_dir.filePath(QStringLiteral("trickle.mdb")))) {
        m_error = QStringLiteral("cannot copy ") + database;
        return;
    }
    // Has to come before the load and save below, so that they work on the settings file of this
    // folder.
    setProgramFolder(m_dir.path());
    GraphSettings settings;
    // Both always succeed; loading writes the defaults into the new file.
    ignoreStatus(LoadGraphSettings(settings));
    settings.BackOn = colouredBackground ? 1 : 0;
    ignoreStatus(SaveGraphSettings(settings));
}

QString BenchFolder::bundledDatabase() {
    return QStringLiteral(OMBRIX_PROGRAM_DIR "/trickle.mdb");
}

QString BenchFolder::programFolderCopy() {
    static QTemporaryDir copy;
    // Copied on the first call only; a failure is remembered as well and not tried again.
    static const bool copied =
        copy.isValid() && copyTree(QStringLiteral(OMBRIX_PROGRAM_DIR), copy.path());
    return copied ? copy.path() : QString();
}
