#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// An SQLite database file on a connection of its own, closed with the object; ":memory:" is a
// database in memory alone. Every failure throws std::runtime_error naming the file, the error
// and what was being done.
class SqliteFile {
public:
    enum class Mode { Create, Read };
    SqliteFile(const QString& path, Mode mode);
    ~SqliteFile();
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void exec(const QString& sql);
    void insert(const QString& table, const QVariantList& values);
    // The values of every row the query returns.
    QList<QVariantList> rows(const QString& sql);
    const QString& path() const { return file; }
    // The database as the bytes of its file.
    QByteArray image() const;

private:
    [[noreturn]] void fail(const QString& what, const QString& error) const;
    QString file, name;
    QSqlDatabase db;
};
