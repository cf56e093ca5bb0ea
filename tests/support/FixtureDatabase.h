#pragma once

#include "platform/core/ProgramFolder.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

// Runs SQL text on a database file, creating the file when it is missing; "" or the
// engine's message.
inline QString runSql(const QString& path, const QString& sql) {
    sqlite3* database = nullptr;
    QString error;
    if (sqlite3_open(path.toUtf8().constData(), &database) != SQLITE_OK)
        error = QStringLiteral("cannot open ") + path;
    char* message = nullptr;
    if (error.isEmpty() &&
        sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        error = QString::fromUtf8(message);
    sqlite3_free(message);
    sqlite3_close(database);
    return error;
}

inline QString schemaScript() {
    QFile file(QStringLiteral(OMBRIX_SOURCE_DIR "/tests/support/schema.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A program folder of its own holding trickle.mdb made from the database schema and the
// given rows; the program folder points at it while the object lives.
class FixtureDatabase {
public:
    explicit FixtureDatabase(const QString& rowsSql, bool withSchema = true) {
        const QString script = withSchema ? schemaScript() + rowsSql : rowsSql;
        m_error = script.isEmpty() ? QStringLiteral("no schema") : runSql(path(), script);
        setProgramFolder(folder());
    }
    ~FixtureDatabase() { setProgramFolder(QString()); }
    FixtureDatabase(const FixtureDatabase&) = delete;
    FixtureDatabase& operator=(const FixtureDatabase&) = delete;

    QString error() const { return m_error; }
    QString folder() const { return m_dir.path(); }
    QString path() const { return m_dir.filePath(QStringLiteral("trickle.mdb")); }

private:
    QTemporaryDir m_dir;
    QString m_error;
};
