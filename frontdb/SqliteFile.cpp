/*
 * Wraps one SQLite connection of Qt's SQL module, turning its error returns into exceptions. The
 * constructor registers and opens the connection, the other methods run on it, and the destructor
 * unregisters it. Errors pass through fail(), so callers have no status to test.
 */
#include "frontdb/SqliteFile.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>
#include <stdexcept>

namespace {

QString describe(const QSqlError& error) {
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace

// Qt keeps connections in a table by name; the UUID lets several objects, even on the same file,
// live side by side.
SqliteFile::SqliteFile(const QString& path, Mode mode)
    : file(path), name("wetgen-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (mode == Mode::Read && !QFileInfo(path).isFile())
        fail("reading", QFileInfo::exists(path) ? "not a file" : "no such file");
    db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setDatabaseName(path);
    if (mode == Mode::Read)
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!db.open())
        fail(mode == Mode::Read ? "reading" : "creating", describe(db.lastError()));
}

SqliteFile::~SqliteFile() {
    db.close();
    // Qt wants no QSqlDatabase object left on a connection when it is removed, so the member is
    // emptied first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void SqliteFile::exec(const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        fail(sql, describe(q.lastError()));
}

void SqliteFile::insert(const QString& table, const QVariantList& values) {
    QSqlQuery q(db);
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << "?";
    // No columns are listed, so the values must match the table's columns in number and order;
    // three values give "VALUES (?,?,?)".
    q.prepare("INSERT INTO " + table + " VALUES (" + marks.join(',') + ")");
    for (const QVariant& v : values) // text is never NULL: an empty field is ''
        q.addBindValue(v.typeId() == QMetaType::QString && v.toString().isNull() ? QString("") : v);
    if (!q.exec())
        fail("insert into " + table, describe(q.lastError()));
}

QList<QVariantList> SqliteFile::rows(const QString& sql) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        fail(sql, describe(q.lastError()));
    QList<QVariantList> result;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < q.record().count(); ++c)
            row << q.value(c);
        result << row;
    }
    return result;
}

QByteArray SqliteFile::image() const {
    const QVariant handle = db.driver()->handle();
    // The cast below reads the variant's raw storage, which holds a connection pointer only if the
    // type name says so.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        fail("copying", "no SQLite connection");
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(connection, "main", &size, 0);
    if (!bytes)
        fail("copying", "out of memory");
    // This constructor copies the bytes, so SQLite's buffer can be freed before returning.
    const QByteArray copy(reinterpret_cast<const char*>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    return copy;
}

void SqliteFile::fail(const QString& what, const QString& error) const {
    throw std::runtime_error((file + ": " + error + " (" + what + ")").toStdString());
}
