/*
 * Finds the folder with the program's data and builds paths under it. A folder given to
 * setProgramFolder wins; otherwise each programFolder call searches again from the executable's
 * folder.
 */
#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString& overriddenFolder() {
    // Created on first use, so it exists whenever a caller first needs it.
    static QString folder;
    return folder;
}

QString installedFolder(const QString& executableFolder) {
    return QDir::cleanPath(executableFolder + QStringLiteral("/" OMBRIX_DATA_FROM_BINDIR));
}

bool holdsDatabase(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/trickle.mdb")).exists();
}
} // namespace

QString programFolder() {
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return findProgramFolder(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& folder) {
    // An empty folder stays empty here, which brings the search back.
    overriddenFolder() = QDir::cleanPath(folder);
}

QString findProgramFolder(const QString& executableFolder) {
    const QString candidates[] = {QDir::cleanPath(executableFolder),
                                  installedFolder(executableFolder),
                                  QDir::cleanPath(executableFolder + QStringLiteral("/../ombrix"))};
    for (const QString& folder : candidates) {
        if (holdsDatabase(folder))
            return folder;
    }
    return candidates[0];
}

bool isInstalledProgramFolder(const QString& folder, const QString& executableFolder) {
    // Compares cleaned path texts; symbolic links are not resolved.
    return QDir::cleanPath(folder) == installedFolder(executableFolder);
}

QString nativePathFromWindowsText(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

QString programPath(const QString& windowsRelativeName) {
    // The name must start with its separator: "/opt/x" and "\trickle.mdb" give
    // "/opt/x/trickle.mdb", while "trickle.mdb" would give "/opt/xtrickle.mdb".
    return nativePathFromWindowsText(programFolder() + windowsRelativeName);
}
