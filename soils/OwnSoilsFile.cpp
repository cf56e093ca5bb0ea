#include "soils/OwnSoilsFile.h"

#include "platform/core/ProgramFolder.h"

namespace {
QString& chosenPath() {
    static QString path;
    return path;
}
} // namespace

QString OwnSoilsFile::path() {
    if (!chosenPath().isEmpty())
        return chosenPath();
    // The settings file lives in the program folder.
    return programPath(QStringLiteral("\\own-soils.db"));
}

void OwnSoilsFile::setPath(const QString& path) {
    chosenPath() = path;
}
