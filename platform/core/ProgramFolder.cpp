#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overriddenFolder() {
    static QString folder;
    return folder;
}
} // namespace

QString programFolder() {
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder) {
    overriddenFolder() = QDir::cleanPath(folder);
}

QString nativePathFromWindowsText(const QString& windowsPath) {
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

QString programPath(const QString& windowsRelativeName) {
    return nativePathFromWindowsText(programFolder() + windowsRelativeName);
}
