#include "BenchFolder.h"

#include "ProgramFolder.h"
#include "basIndProfile.h"

#include <QFile>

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
    setProgramFolder(m_dir.path());
    GraphSettings settings;
    LoadGraphSettings(settings); // writes the defaults into the new file
    settings.BackOn = colouredBackground ? 1 : 0;
    SaveGraphSettings(settings);
}

QString BenchFolder::bundledDatabase() {
    return QStringLiteral(OMBRIX_PROGRAM_DIR "/trickle.mdb");
}
