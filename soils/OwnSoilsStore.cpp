#include "soils/OwnSoilsStore.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseWriter.h"
#include "frontdb/InterruptCleanup.h"
#include "physics/Conductivity.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ReplacementFile.h"
#include "platform/database/DatabaseFile.h"
#include "platform/database/DatabaseFormat.h"
#include "soils/OwnSoilRules.h"
#include "soils/OwnSoilsCheck.h"
#include "soils/OwnSoilsFile.h"
#include "soils/SqliteStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <optional>
#include <sqlite3.h>
#include <stdexcept>

namespace {

constexpr int BusyMilliseconds = 10000; // another program writing the file: wait this long

[[noreturn]] void refuse(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

QString context(const QString& path) {
    return QStringLiteral("the own soils database '%1'").arg(path);
}

// The own-soils database, opened for reading or writing after the checks that keep a foreign
// or damaged file untouched.
SqliteHandle openOwn(const QString& path, const BundledDatabase& bundled, bool writable) {
    if (databaseFormat(path) != DatabaseFormat::SQLite)
        refuse(QStringLiteral("The own soils database '%1' is not an SQLite database; it was "
                              "left as it is.")
                   .arg(path));
    OwnSoilsFile::rollBackInterruptedWrite(path);
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &raw,
                        writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    SqliteHandle connection(raw);
    if (rc != SQLITE_OK)
        raiseSqliteError(raw, rc, QStringLiteral("opening ") + context(path));
    sqlite3_busy_timeout(raw, BusyMilliseconds);
    const OwnSoilsVerdict verdict = OwnSoilsVerdict::check(raw, QStringLiteral("main"), bundled);
    if (!verdict.usable())
        refuse(QStringLiteral("The own soils database '%1' %2; it was left as it is.")
                   .arg(path, verdict.problem));
    return connection;
}

bool hasLayers(sqlite3* connection, const QString& schema, const QString& path) {
    return !tableColumns(connection, schema, QStringLiteral("SoilLayers"), context(path)).isEmpty();
}

// The layers of the layered soils, from the top down, each given to its soil: the first
// names the soil of the surface layer, whose parameters are the soil's own.
void readLayers(sqlite3* connection, const QString& path, std::vector<OwnSoil>& soils) {
    if (!hasLayers(connection, QStringLiteral("main"), path))
        return;
    SqliteStatement rows(
        connection,
        QStringLiteral("SELECT SoilTypeNo, Name, TopM, ThetaR, ThetaS, AlphaPerCm, "
                       "N, KsCmPerDay, Layer FROM main.SoilLayers ORDER BY SoilTypeNo, "
                       "Layer"),
        QStringLiteral("listing ") + context(path));
    while (rows.next()) {
        const auto value = [&](int column) { return rows.value(column).toDouble(); };
        const SoilLayer layer{
            rows.value(1).toString(),
            {value(3), value(4), value(5), value(6), Conductivity::cmPerHourFromCmPerDay(value(7))},
            value(2) * 100.0};
        for (OwnSoil& soil : soils) {
            if (soil.number != rows.value(0).toLongLong())
                continue;
            if (rows.value(8).toInt() == 1)
                soil.record.surfaceSoil = layer.name;
            else
                soil.record.layers.push_back(layer);
        }
    }
}

std::vector<OwnSoil> soilsOf(sqlite3* connection, const QString& path) {
    SqliteStatement rows(connection,
                         QStringLiteral("SELECT * FROM main.SoilTypeData ORDER BY SoilTypeNo"),
                         QStringLiteral("listing ") + context(path));
    const QStringList names = tableColumns(connection, QStringLiteral("main"),
                                           QStringLiteral("SoilTypeData"), context(path));
    const int number = int(names.indexOf(QStringLiteral("SoilTypeNo")));
    std::vector<OwnSoil> soils;
    while (rows.next())
        soils.push_back(
            {rows.value(number).toLongLong(), BundledDatabase::soilRecord(rows, names)});
    readLayers(connection, path, soils);
    return soils;
}

void requireFree(const QString& name, const BundledDatabase& bundled,
                 const std::vector<OwnSoil>& own) {
    for (const SoilRecord& soil : bundled.soils)
        if (OwnSoilRules::nameKey(soil.name) == OwnSoilRules::nameKey(name))
            refuse(QStringLiteral("The name '%1' is that of a bundled soil.").arg(soil.name));
    for (const OwnSoil& soil : own)
        if (OwnSoilRules::nameKey(soil.record.name) == OwnSoilRules::nameKey(name))
            refuse(QStringLiteral("The name '%1' is that of an own soil already.")
                       .arg(soil.record.name));
}

// One write transaction: taken at once, so that two programs adding soils take turns; rolled
// back unless committed. Once it holds the file, an interrupt waits for its end, so that it
// leaves no journal to roll back.
class WriteTransaction {
public:
    WriteTransaction(sqlite3* connection, const QString& path)
        : m_connection(connection), m_context(context(path)) {
        runSqlite(connection, QStringLiteral("BEGIN IMMEDIATE"), m_context);
        m_held.emplace();
    }
    ~WriteTransaction() {
        if (!m_committed)
            sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void commit() {
        runSqlite(m_connection, QStringLiteral("COMMIT"), m_context);
        m_committed = true;
    }

private:
    sqlite3* m_connection;
    QString m_context;
    bool m_committed = false;
    std::optional<InterruptCleanup::Deferral> m_held; // ends after the rollback
};

// The own-soils database cannot be written at the path: why.
[[noreturn]] void refuseWriting(const QString& path, const QString& problem) {
    refuse(QStringLiteral("The own soils database '%1' cannot be written: %2.").arg(path, problem));
}

// The bytes of a database written as a new file that appears whole; "" or why not. `taken`
// when another program created the file meanwhile, which is left as it is.
QString writeNewFile(const QString& path, const QByteArray& bytes, bool& taken) {
    ReplacementFile file(path);
    taken = false;
    QString problem = file.open();
    if (problem.isEmpty())
        problem = file.write(bytes);
    return problem.isEmpty() ? file.commitAsNew(taken) : problem;
}

// Attaches the database of the bytes as "part": a database in memory, which needs no file and
// no super-journal for a transaction beside the own soils' (it is only read, but a read-only
// one would refuse the transaction's write lock). The bytes must outlive the connection.
void attachImage(sqlite3* connection, QByteArray& image, const QString& path) {
    runSqlite(connection, QStringLiteral("ATTACH DATABASE ':memory:' AS part"), context(path));
    const int rc =
        sqlite3_deserialize(connection, "part", reinterpret_cast<unsigned char*>(image.data()),
                            image.size(), image.size(), 0);
    if (rc != SQLITE_OK)
        raiseSqliteError(connection, rc, QStringLiteral("adding to ") + context(path));
}

// The numbers of removed soils are kept, so that a window or a note that still names one
// never finds another soil under it.
const QString NumbersUsed = QStringLiteral("SoilNumbersUsed");

void keepNumberUsed(sqlite3* connection, qint64 number, const QString& path) {
    runSqlite(connection,
              QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (Highest INTEGER NOT NULL)")
                  .arg(NumbersUsed),
              context(path));
    SqliteStatement keep(
        connection, QStringLiteral("INSERT INTO main.%1 (Highest) VALUES (?1)").arg(NumbersUsed),
        QStringLiteral("removing from ") + context(path));
    keep.bind(1, number).run();
}

qint64 nextNumber(sqlite3* connection, const std::vector<OwnSoil>& own, const QString& path) {
    qint64 number = OwnSoilsFile::FirstSoilNumber;
    for (const OwnSoil& soil : own)
        number = std::max(number, soil.number + 1);
    if (!tableColumns(connection, QStringLiteral("main"), NumbersUsed, context(path)).isEmpty())
        for (const qint64 used : firstColumn<qint64>(
                 connection, QStringLiteral("SELECT max(Highest) FROM main.%1").arg(NumbersUsed),
                 context(path)))
            number = std::max(number, used + 1);
    return number;
}

// Copies a table's rows from the attached part into the database, every soil number
// replaced by the given one and new row numbers given by the database.
void copyRows(sqlite3* connection, const QString& table, qint64 number, const QString& path) {
    const QStringList target = tableColumns(connection, QStringLiteral("main"), table, path);
    const QStringList source = tableColumns(connection, QStringLiteral("part"), table, path);
    QStringList columns, values;
    for (const QString& column : target) {
        if (!source.contains(column) || column == QLatin1String("ID"))
            continue;
        columns << quotedIdentifier(column);
        const bool soilNumber =
            column == QLatin1String("SoilTypeNo") || column == QLatin1String("SoilType");
        values << (soilNumber ? QStringLiteral("?1") : quotedIdentifier(column));
    }
    if (columns.isEmpty())
        return;
    SqliteStatement insert(connection,
                           QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM part.%1")
                               .arg(quotedIdentifier(table), columns.join(QLatin1Char(',')),
                                    values.join(QLatin1Char(','))),
                           QStringLiteral("adding to ") + context(path));
    insert.bind(1, number).run();
}

void deleteSoil(sqlite3* connection, qint64 number, const QString& path) {
    const QString what = QStringLiteral("removing from ") + context(path);
    QStringList tables = BundledDatabase::dataTables();
    for (const QString& logged : {QStringLiteral("CaseLog"), DatabaseLayout::deliveryTable})
        if (!tableColumns(connection, QStringLiteral("main"), logged, what).isEmpty())
            tables << logged;
    for (const QString& table : tables) {
        SqliteStatement rows(
            connection,
            QStringLiteral("DELETE FROM main.%1 WHERE SoilType = ?1").arg(quotedIdentifier(table)),
            what);
        rows.bind(1, number).run();
    }
    if (hasLayers(connection, QStringLiteral("main"), path)) {
        SqliteStatement layers(
            connection, QStringLiteral("DELETE FROM main.SoilLayers WHERE SoilTypeNo = ?1"), what);
        layers.bind(1, number).run();
    }
    SqliteStatement soil(
        connection, QStringLiteral("DELETE FROM main.SoilTypeData WHERE SoilTypeNo = ?1"), what);
    soil.bind(1, number).run();
}

} // namespace

OwnSoilsStore::OwnSoilsStore(QString ownPath, BundledDatabase bundled)
    : m_path(std::move(ownPath)), m_bundled(std::move(bundled)) {}

OwnSoilsStore OwnSoilsStore::ofProgram() {
    return OwnSoilsStore(OwnSoilsFile::path(),
                         BundledDatabase::open(programPath(QStringLiteral("\\trickle.mdb"))));
}

std::vector<OwnSoil> OwnSoilsStore::list() const {
    if (!QFileInfo(m_path).isFile())
        return {};
    const SqliteHandle connection = openOwn(m_path, m_bundled, false);
    return soilsOf(connection.get(), m_path);
}

void OwnSoilsStore::requireAcceptable(const SoilRecord& soil) const {
    const QString problem = OwnSoilRules::problem(soil);
    if (!problem.isEmpty())
        refuse(problem);
    requireWritable(soil);
    requireFree(soil.name, m_bundled, list());
}

// Before anything is computed: the soil must find a file it may be stored in, and room for
// it, which a database of the soil without cases, written beside and dropped, tells.
void OwnSoilsStore::requireWritable(const SoilRecord& soil) const {
    QString problem = ReplacementFile::checkTarget(m_path);
    if (problem.isEmpty()) {
        BuildResult empty;
        empty.plan.soils = {soil};
        ReplacementFile trial(m_path);
        problem = trial.open();
        if (problem.isEmpty())
            problem = trial.write(DatabaseWriter::image(empty));
    }
    if (!problem.isEmpty())
        refuseWriting(m_path, problem);
}

qint64 OwnSoilsStore::add(const BuildResult& computed) {
    if (computed.plan.soils.size() != 1)
        refuse(QStringLiteral("An own soil is added one at a time."));
    requireAcceptable(computed.plan.soils.front());
    if (!QFileInfo::exists(m_path)) {
        const qint64 created = create(computed);
        if (created > 0)
            return created;
    }
    return merge(computed);
}

// A new database, which appears whole, unless another program created it in the meantime
// (0).
qint64 OwnSoilsStore::create(const BuildResult& computed) {
    BuildResult first = computed;
    first.firstSoilNumber = OwnSoilsFile::FirstSoilNumber;
    const QByteArray image = DatabaseWriter::image(first);
    bool taken = false;
    QString problem;
    {
        const InterruptCleanup::Deferral held; // no file half-named
        problem = writeNewFile(m_path, image, taken);
    }
    if (!problem.isEmpty())
        refuseWriting(m_path, problem);
    return taken ? 0 : first.firstSoilNumber;
}

qint64 OwnSoilsStore::merge(const BuildResult& computed) {
    QByteArray image = DatabaseWriter::image(computed);
    const SqliteHandle own = openOwn(m_path, m_bundled, true);
    sqlite3* connection = own.get();
    attachImage(connection, image, m_path);
    qint64 number = 0;
    {
        WriteTransaction transaction(connection, m_path);
        const std::vector<OwnSoil> soils = soilsOf(connection, m_path);
        requireFree(computed.plan.soils.front().name, m_bundled, soils);
        number = nextNumber(connection, soils, m_path);
        for (const QString& table :
             BundledDatabase::soilTables() + QStringList{QStringLiteral("CaseLog")})
            copyRows(connection, table, number, m_path);
        // An own-soils database of an older version gains the table of the water delivered.
        runSqlite(connection, DatabaseWriter::deliveryTable(QStringLiteral("main")),
                  context(m_path));
        copyRows(connection, DatabaseLayout::deliveryTable, number, m_path);
        if (hasLayers(connection, QStringLiteral("part"), m_path)) {
            runSqlite(connection, DatabaseWriter::layerTable(QStringLiteral("main")),
                      context(m_path));
            copyRows(connection, QStringLiteral("SoilLayers"), number, m_path);
        }
        if (!tableColumns(connection, QStringLiteral("main"), QStringLiteral("Provenance"), m_path)
                 .isEmpty())
            runSqlite(connection,
                      QStringLiteral("INSERT OR REPLACE INTO main.Provenance (Key, Value) SELECT "
                                     "Key, Value FROM part.Provenance"),
                      context(m_path));
        transaction.commit();
    }
    runSqlite(connection, QStringLiteral("DETACH DATABASE part"), context(m_path));
    return number;
}

void OwnSoilsStore::remove(const QString& name) {
    if (!QFileInfo(m_path).isFile())
        refuse(QStringLiteral("There is no own soils database '%1'.").arg(m_path));
    const SqliteHandle own = openOwn(m_path, m_bundled, true);
    WriteTransaction transaction(own.get(), m_path);
    for (const OwnSoil& soil : soilsOf(own.get(), m_path)) {
        if (OwnSoilRules::nameKey(soil.record.name) == OwnSoilRules::nameKey(name)) {
            deleteSoil(own.get(), soil.number, m_path);
            keepNumberUsed(own.get(), soil.number, m_path);
            transaction.commit();
            return;
        }
    }
    refuse(QStringLiteral("No own soil in '%1' is named '%2'.").arg(m_path, name));
}
