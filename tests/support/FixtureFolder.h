#pragma once

#include "platform/core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

// Runs SQL text on a database file, creating the file when it is missing; "" or the
// engine's message. A sample needs no durability: its statements are not written out to the
// disc one by one, which on a busy disc took minutes.
inline QString runSql(const QString& path, const QString& sql) {
    sqlite3* database = nullptr;
    QString error;
    if (sqlite3_open(path.toUtf8().constData(), &database) != SQLITE_OK)
        error = QStringLiteral("cannot open ") + path;
    char* message = nullptr;
    const QString unsynced = QStringLiteral("PRAGMA synchronous = OFF; ") + sql;
    if (error.isEmpty() && sqlite3_exec(database, unsynced.toUtf8().constData(), nullptr, nullptr,
                                        &message) != SQLITE_OK)
        error = QString::fromUtf8(message);
    sqlite3_free(message);
    sqlite3_close(database);
    return error;
}

inline QString schemaScript() {
    QFile file(QStringLiteral(OMBRIX_SOURCE_DIR "/tests/support/schema.sql"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The path of a sample file the project keeps under tests/fixtures/ (each folder with its
// licence and README). A test that needs one checks that it is there: a missing sample is a
// failure, never a reason to skip.
inline QString samplePath(const QString& name) {
    return QStringLiteral(OMBRIX_SOURCE_DIR "/tests/fixtures/") + name;
}

// The tests' one fixture: a program folder of their own for one test, in force while the
// object lives (the folder before it comes back after), so that the settings file, the text
// files and the simulation database are written there, never beside the built program.
// Given rows, the folder holds trickle.mdb made from the database schema (unless withSchema
// is false) and those rows.
class FixtureFolder {
public:
    FixtureFolder() : m_previous(programFolder()) { setProgramFolder(m_dir.path()); }
    explicit FixtureFolder(const QString& rowsSql, bool withSchema = true) : FixtureFolder() {
        const QString script = withSchema ? schemaScript() + rowsSql : rowsSql;
        m_error = script.isEmpty() ? QStringLiteral("no schema") : runSql(databasePath(), script);
    }
    ~FixtureFolder() { setProgramFolder(m_previous); }
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    // "" when the database was written, else why not.
    QString error() const { return m_error; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return QDir(m_dir.path()).filePath(name); }
    QString databasePath() const { return filePath(QStringLiteral("trickle.mdb")); }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QString m_error;
};
