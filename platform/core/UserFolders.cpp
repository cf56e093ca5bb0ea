/*
 * Chooses the settings, data and export folders by one rule on the program folder, asked afresh at
 * each call, so the answer follows a change in that folder's permissions.
 */
#include "platform/core/UserFolders.h"

#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The program's own name under the user's folders, the same for the program and its tools.
const QString FolderName = QStringLiteral("ombrix");

QString userFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location) + "/" + FolderName;
    // mkpath also makes missing parents and succeeds when the folder is already there, so it can
    // run on each call.
    QDir().mkpath(folder);
    return folder;
}

} // namespace

bool userFilesBesideProgram(const QString& programFolder, bool installed) {
    // An installed folder is ruled out even when writable, as it may be for an administrator.
    return !installed && QFileInfo(programFolder).isWritable();
}

bool userFilesBesideProgram() {
    const QString folder = programFolder();
    return userFilesBesideProgram(
        folder, isInstalledProgramFolder(folder, QCoreApplication::applicationDirPath()));
}

QString settingsFolder() {
    return userFilesBesideProgram() ? programFolder()
                                    : userFolder(QStandardPaths::GenericConfigLocation);
}

QString userDataFolder() {
    return userFilesBesideProgram() ? programFolder()
                                    : userFolder(QStandardPaths::GenericDataLocation);
}

QString exportStartFolder() {
    if (userFilesBesideProgram())
        return programPath(QStringLiteral("\\data"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation only names a folder, which need not exist.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}
