/*
 * Keeps a scenario in a SQLite database file. For saving, create() opens a transaction on a
 * temporary file beside the target, the set and add methods insert rows, and commit() renames the
 * finished file to the target; an object destroyed before that deletes its temporary file. For
 * loading, open() checks the file and the reading methods return whole tables. All methods reach
 * the database through the connection's name, and an empty name means closed or moved from. SQL
 * failures end in fail(), which throws DocumentError, while unusable contents throw
 * std::invalid_argument.
 */
#include "scenario/DocumentFile.h"

#include "scenario/ScenarioDocument.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

namespace {

// The inserts into Layers, Hours, RowHours and Fields name no columns, so the column order here
// must match the order in which the add methods bind their values. Value has no declared type, so
// SQLite keeps each value's own type. SQLite stores a NaN as NULL, so NOT NULL makes such a result
// fail on insertion.
const char* const schema[] = {
    "CREATE TABLE Format (Key TEXT PRIMARY KEY, Value)",
    "CREATE TABLE Inputs (Key TEXT PRIMARY KEY, Value)",
    "CREATE TABLE Summary (Key TEXT PRIMARY KEY, Value)",
    "CREATE TABLE Layers (Layer INTEGER PRIMARY KEY, Name TEXT NOT NULL, TopCm REAL NOT NULL, "
    "ThetaR REAL NOT NULL, ThetaS REAL NOT NULL, Alpha REAL NOT NULL, N REAL NOT NULL, "
    "KsCmPerHour REAL NOT NULL, AirEntryCm REAL NOT NULL)",
    "CREATE TABLE Hours (Hour INTEGER PRIMARY KEY, r REAL NOT NULL, zplus REAL NOT NULL, "
    "zminus REAL NOT NULL, AppliedL REAL NOT NULL, StoredL REAL NOT NULL, DrainedL REAL NOT "
    "NULL, MassBalanceError REAL NOT NULL)",
    "CREATE TABLE Fields (Hour INTEGER PRIMARY KEY, Field BLOB NOT NULL)",
    "CREATE TABLE RowHours (Hour INTEGER PRIMARY KEY, AlongM REAL NOT NULL, AcrossM REAL NOT "
    "NULL, AcrossMidpointM REAL NOT NULL, ZplusM REAL NOT NULL, ZplusMidpointM REAL NOT NULL, "
    "ZminusM REAL NOT NULL)",
};

// The database's own words for a failure, without the driver's.
QString reason(const QSqlError& error) {
    // databaseText() can be empty, for instance when the failure came from the driver; then the
    // full text is used.
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// Each object needs its own name, because addDatabase replaces a connection that already has the
// given one. Relaxed ordering is enough, since only the number's uniqueness matters.
QString connectionName() {
    static QAtomicInt counter;
    return QString("ombrix-scenario-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A fresh name beside `path` for the file written before it takes the name of `path`.
QString temporaryBeside(const QString& path) {
    // The folder and directory checks come first to give clearer messages than the failed creation
    // of a temporary file would.
    const QFileInfo info(path);
    if (info.isDir())
        throw DocumentError(QString("Cannot save %1: it is a folder.").arg(path).toStdString());
    if (!info.dir().exists())
        throw DocumentError(QString("Cannot save %1: the folder %2 does not exist.")
                                .arg(path, info.dir().path())
                                .toStdString());
    // The file is made in the target's own folder so that the later rename stays within one file
    // system. For a target named plot, the name is .plot. followed by six random characters.
    QTemporaryFile reserve(info.dir().filePath("." + info.fileName() + ".XXXXXX"));
    // Without this the file would vanish at the end of the function, and the name would no longer
    // be reserved. SQLite accepts the empty file as a new database.
    reserve.setAutoRemove(false);
    if (!reserve.open())
        throw DocumentError(
            QString("Cannot save %1: %2.").arg(path, reserve.errorString()).toStdString());
    // The document keeps the permissions of the file it replaces, else a new file's.
    reserve.setPermissions(info.exists()
                               ? info.permissions()
                               : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    return reserve.fileName();
}

} // namespace

// When reading, both paths are the same; when writing, target serves for messages and the final
// rename, and working is the file that SQLite opens.
DocumentFile::DocumentFile(QString path, QString workPath, bool write)
    : target(std::move(path)), working(std::move(workPath)), connection(connectionName()),
      writing(write) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
    db.setDatabaseName(working);
    // Read-only mode keeps loading from altering the user's file.
    if (!writing)
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
    if (!db.open())
        fail(reason(db.lastError()));
}

// The other object's connection is emptied, so its destructor neither closes the database nor
// deletes the working file, which now belong to this object.
DocumentFile::DocumentFile(DocumentFile&& other) noexcept
    : target(std::move(other.target)), working(std::move(other.working)),
      connection(std::exchange(other.connection, QString())), writing(other.writing) {}

DocumentFile::~DocumentFile() {
    // This has to be worked out before close(), which clears the connection name. After commit()
    // the name is already empty, so the saved file is left alone.
    const bool unfinished = writing && !connection.isEmpty();
    close();
    if (unfinished)
        QFile::remove(working);
}

// May be called repeatedly. Closing while the transaction is still open discards its changes.
void DocumentFile::close() {
    if (connection.isEmpty())
        return;
    // The false keeps database() from reopening the connection. The handle is a temporary that is
    // gone by the next line, as removeDatabase requires that no handle is still in use.
    QSqlDatabase::database(connection, false).close();
    QSqlDatabase::removeDatabase(connection);
    connection.clear();
}

// Does not return, so callers need no code for going on after it.
void DocumentFile::fail(const QString& why) const {
    // Both values go into a single arg() call, so a path that itself contains %2 is not taken for
    // a placeholder.
    const QString text =
        writing ? QString("Cannot save %1: %2.").arg(target, why)
                : QString("%1 is damaged or not an Ombrix scenario: %2.").arg(target, why);
    throw DocumentError(text.toStdString());
}

void DocumentFile::exec(const QString& sql) const {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec(sql))
        fail(reason(q.lastError()));
}

DocumentFile DocumentFile::create(const QString& path) {
    // Once this object exists, an exception from a statement below runs its destructor, which
    // deletes the temporary file.
    DocumentFile file(path, temporaryBeside(path), true);
    // Tables and rows all belong to this one transaction, which commit() ends; it also spares a
    // disk synchronisation for each insert.
    file.exec("BEGIN");
    for (const char* sql : schema)
        file.exec(sql);
    return file;
}

DocumentFile DocumentFile::open(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw DocumentError(
            QString("Cannot open %1: there is no such file.").arg(path).toStdString());
    if (!QFileInfo(path).isReadable())
        throw DocumentError(QString("Cannot open %1: it may not be read.").arg(path).toStdString());
    DocumentFile file(path, path, false);
    QSqlQuery q(QSqlDatabase::database(file.connection, false));
    // SQLite does not read the file when opening it, so a file that is no database is noticed only
    // here. The check gives a single row "ok", or rows that describe problems, the first of which
    // becomes the reason.
    if (!q.exec("PRAGMA quick_check") || !q.next())
        file.fail(reason(q.lastError()));
    if (q.value(0).toString() != "ok")
        file.fail(q.value(0).toString());
    return file;
}

void DocumentFile::setValues(const QString& table,
                             std::initializer_list<std::pair<QString, QVariant>> values) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    // A placeholder cannot stand for a table name, so the name is joined into the SQL; it has to
    // be one of the tables with Key and Value columns. A repeated key breaks the primary key and
    // fails.
    q.prepare("INSERT INTO " + table + " (Key, Value) VALUES (?, ?)");
    // The statement is prepared once; after each exec, binding starts again at the first
    // placeholder.
    for (const auto& [key, value] : values) {
        q.addBindValue(key);
        q.addBindValue(value);
        if (!q.exec())
            fail(reason(q.lastError()));
    }
}

// Numbered from the surface: the first layer below the surface soil is layer 2.
void DocumentFile::addLayer(const SoilLayer& layer) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    // The number comes from the rows already present: an empty table gives 0 + 2 = 2, the next
    // call 3, so layers must be added from the top down.
    q.prepare("INSERT INTO Layers VALUES ((SELECT COUNT(*) + 2 FROM Layers), ?, ?, ?, ?, ?, ?, "
              "?, ?)");
    const VanGenuchtenParameters& p = layer.soil;
    // Bound in column order, with the top right after the name, whereas layers() puts it last.
    for (const QVariant& v :
         {QVariant(layer.name), QVariant(layer.top), QVariant(p.thetaR), QVariant(p.thetaS),
          QVariant(p.alpha), QVariant(p.n), QVariant(p.Ks), QVariant(p.airEntry)})
        q.addBindValue(v);
    if (!q.exec())
        fail(reason(q.lastError()));
}

// The hour is the primary key, so adding the same hour twice fails; the same holds for addRowHour
// and addField.
void DocumentFile::addHour(const HourResult& h) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare("INSERT INTO Hours VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const QVariant& v : {QVariant(h.hour), QVariant(h.r), QVariant(h.zplus),
                              QVariant(h.zminus), QVariant(h.applied), QVariant(h.stored),
                              QVariant(h.drained), QVariant(h.massBalanceError)})
        q.addBindValue(v);
    if (!q.exec())
        fail(reason(q.lastError()));
}

void DocumentFile::addRowHour(const RowHour& h) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare("INSERT INTO RowHours VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const QVariant& v :
         {QVariant(h.hour), QVariant(h.along), QVariant(h.across), QVariant(h.acrossMidpoint),
          QVariant(h.zplus), QVariant(h.zplusMidpoint), QVariant(h.zminus)})
        q.addBindValue(v);
    if (!q.exec())
        fail(reason(q.lastError()));
}

// The bytes are stored as given and come back unchanged from fields().
void DocumentFile::addField(int hour, const QByteArray& blob) {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    q.prepare("INSERT INTO Fields VALUES (?, ?)");
    q.addBindValue(hour);
    q.addBindValue(blob);
    if (!q.exec())
        fail(reason(q.lastError()));
}

void DocumentFile::commit() {
    // If this throws, the connection is still open, so the destructor removes the temporary file.
    exec("COMMIT");
    close();
    // The database is closed first, so the renamed file is complete and no longer in use. On POSIX
    // systems the rename replaces an existing target in one step: until then the old document
    // stays whole.
    if (std::rename(QFile::encodeName(working).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        // errno is read before the removal, which could change it. The removal is explicit because
        // close() has cleared the connection, so the destructor would leave the file.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(working);
        throw DocumentError(QString("Cannot save %1: %2.").arg(target, why).toStdString());
    }
}

// Reads the whole table into memory, so the result can still be used after the file is closed. An
// empty table gives no entries, and a missing key shows only when text() or number() asks for it.
DocumentFile::Values DocumentFile::values(const QString& table) const {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec("SELECT Key, Value FROM " + table))
        fail(reason(q.lastError()));
    Values v;
    while (q.next())
        v.entries[q.value(0).toString()] = q.value(1);
    return v;
}

std::vector<SoilLayer> DocumentFile::layers() const {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec("SELECT Name, TopCm, ThetaR, ThetaS, Alpha, N, KsCmPerHour, AirEntryCm FROM "
                "Layers ORDER BY Layer"))
        fail(reason(q.lastError()));
    std::vector<SoilLayer> rows;
    while (q.next()) {
        // SQLite's column types do not bind the stored values: a REAL column can hold text such as
        // "abc". Conversion is therefore checked, and infinities are refused as well.
        const auto number = [&q](int column) {
            bool ok = false;
            const double v = q.value(column).toDouble(&ok);
            if (!ok || !std::isfinite(v))
                throw std::invalid_argument("a layer's values are not numbers");
            return v;
        };
        // The inner braces take the six soil parameters from columns 2 to 7; the top, column 1,
        // follows them.
        rows.push_back({q.value(0).toString(),
                        {number(2), number(3), number(4), number(5), number(6), number(7)},
                        number(1)});
    }
    return rows;
}

// Rows come back in ascending order of hour, whatever the order of insertion; an empty table gives
// an empty vector.
std::vector<HourResult> DocumentFile::hours() const {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec("SELECT Hour, r, zplus, zminus, AppliedL, StoredL, DrainedL, MassBalanceError "
                "FROM Hours ORDER BY Hour"))
        fail(reason(q.lastError()));
    std::vector<HourResult> rows;
    while (q.next())
        rows.push_back({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(),
                        q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                        q.value(6).toDouble(), q.value(7).toDouble()});
    return rows;
}

// The row's own extents; its water balance is the hours' (hours()).
std::vector<RowHour> DocumentFile::rowHours() const {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    if (!q.exec("SELECT Hour, AlongM, AcrossM, AcrossMidpointM, ZplusM, ZplusMidpointM, ZminusM "
                "FROM RowHours ORDER BY Hour"))
        fail(reason(q.lastError()));
    std::vector<RowHour> rows;
    while (q.next()) {
        RowHour h;
        h.hour = q.value(0).toInt();
        h.along = q.value(1).toDouble();
        h.across = q.value(2).toDouble();
        h.acrossMidpoint = q.value(3).toDouble();
        h.zplus = q.value(4).toDouble();
        h.zplusMidpoint = q.value(5).toDouble();
        h.zminus = q.value(6).toDouble();
        rows.push_back(h);
    }
    return rows;
}

std::vector<std::pair<int, QByteArray>> DocumentFile::fields() const {
    QSqlQuery q(QSqlDatabase::database(connection, false));
    // Qt then need not keep the rows already passed, which matters here because each one carries a
    // blob.
    q.setForwardOnly(true);
    if (!q.exec("SELECT Hour, Field FROM Fields ORDER BY Hour"))
        fail(reason(q.lastError()));
    std::vector<std::pair<int, QByteArray>> rows;
    while (q.next())
        rows.emplace_back(q.value(0).toInt(), q.value(1).toByteArray());
    return rows;
}

// The message is a clause for a longer sentence: a missing key Depth gives "it has no Depth".
QString DocumentFile::Values::text(const QString& key) const {
    const auto it = entries.find(key);
    if (it == entries.end())
        throw std::invalid_argument("it has no " + key.toStdString());
    return it->second.toString();
}

// Goes through text(), so a missing key is reported as such and not as a bad number. The
// conversion expects a decimal point whatever the user's locale, so "12.5" is read and "12,5"
// refused.
double DocumentFile::Values::number(const QString& key) const {
    bool ok = false;
    const double v = text(key).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw std::invalid_argument(key.toStdString() + " is not a number");
    return v;
}
