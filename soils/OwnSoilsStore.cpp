/*
 * Reads and changes the user's own soils in one SQLite file, with the bundled database at hand for
 * taken names. The object holds a path and the bundled data but no connection, so each operation
 * opens the file anew and sees what other programs have stored. A change first runs cheap checks
 * without a lock, then opens a write transaction and reads the soils again, because names and
 * numbers may have been taken since. Rows come in through copySoil, from a second database
 * attached as "part" or, for a duplicate, from the file itself. New files are built as bytes in
 * memory and put in place through ReplacementFile.
 */
#include "soils/OwnSoilsStore.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseWriter.h"
#include "frontdb/InterruptCleanup.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/ReplacementFile.h"
#include "soils/OwnSoilRules.h"
#include "soils/OwnSoilsFile.h"
#include "soils/OwnSoilsTables.h"
#include "soils/SoilFile.h"
#include "soils/SqliteStatement.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sqlite3.h>

using namespace OwnSoilsTables;

namespace {

// The own soil of the number in the list; null when none has it.
const OwnSoil* numbered(const std::vector<OwnSoil>& soils, qint64 number) {
    for (const OwnSoil& soil : soils)
        if (soil.number == number)
            return &soil;
    return nullptr;
}

// Both names go through nameKey, so two spellings with the same key count as one soil. The pointer
// leads into the given vector and is good while that vector lives unchanged; null when no soil
// matches.
const OwnSoil* named(const std::vector<OwnSoil>& soils, const QString& name) {
    for (const OwnSoil& soil : soils)
        if (OwnSoilRules::nameKey(soil.record.name) == OwnSoilRules::nameKey(name))
            return &soil;
    return nullptr;
}

// Turns the plain error of requireFree into RefusedName, the type that tells a caller to ask for
// another name. `except` is the number of a soil being replaced, whose own name is no clash. The
// member function of the same name hides this one inside the class, hence the leading :: in the
// calls there.
void requireFreeName(const QString& name, const BundledDatabase& bundled,
                     const std::vector<OwnSoil>& own, std::optional<qint64> except = {}) {
    try {
        requireFree(name, bundled, own, except);
    } catch (const std::runtime_error& error) {
        throw RefusedName(error.what());
    }
}

// Every soil's rows deleted from the database on the connection, the numbers of removed soils
// forgotten.
void deleteEverySoil(sqlite3* connection, const QString& path) {
    // The loop runs over a list already read into memory, so deleting rows does not disturb it.
    for (const OwnSoil& soil : soilsOf(connection, QStringLiteral("main"), path))
        deleteSoil(connection, soil.number, path);
    runSqlite(connection, QStringLiteral("DROP TABLE IF EXISTS main.SoilNumbersUsed"),
              context(path));
}

// The bytes of the main database of the connection.
QByteArray serialized(sqlite3* connection, const QString& path) {
    sqlite3_int64 size = 0;
    // Without flags SQLite returns a copy in memory of its own, which must be released with
    // sqlite3_free; null means that no copy could be made.
    unsigned char* data = sqlite3_serialize(connection, "main", &size, 0);
    if (!data)
        refuse(QCoreApplication::translate("OwnSoilsStore",
                                           "The soil of '%1' could not be copied in memory.")
                   .arg(path));
    // QByteArray makes a second, deep copy, so the SQLite buffer can be freed at once.
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    sqlite3_free(data);
    return bytes;
}

// A database in memory holding a copy of the bytes, to be changed and serialized again.
SqliteHandle inMemory(const QByteArray& bytes, const QString& path) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(":memory:", &raw);
    // The handle takes the connection before the result is looked at: SQLite usually gives a
    // connection even when opening fails, and that one has to be closed too.
    SqliteHandle connection(raw);
    if (opened != SQLITE_OK)
        raiseSqliteError(raw, opened, QStringLiteral("copying ") + context(path));
    // The buffer must come from SQLite's own allocator, because the flags below let SQLite enlarge
    // it and free it on closing. Memory of the QByteArray would not do.
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(bytes.size())));
    if (!copy)
        refuse(QCoreApplication::translate("OwnSoilsStore", "No memory to copy '%1'.").arg(path));
    std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    // RESIZEABLE lets the copy grow beyond its first size, which marking a soil file or other
    // writes may need. With FREEONCLOSE SQLite owns the buffer, also when this call fails, so it
    // is not freed here.
    const int rc =
        sqlite3_deserialize(raw, "main", copy, bytes.size(), bytes.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (rc != SQLITE_OK)
        raiseSqliteError(raw, rc, QStringLiteral("copying ") + context(path));
    return connection;
}

// The own-soils database cannot be written at the path: why.
[[noreturn]] void refuseWriting(const QString& path, const QString& problem) {
    refuse(QCoreApplication::translate("OwnSoilsStore",
                                       "The own soils database '%1' cannot be written: %2.")
               .arg(path, problem));
}

// The bytes of a database written as a new file that appears whole; "" or why not. `taken`
// when another program created the file meanwhile, which is left as it is.
QString writeNewFile(const QString& path, const QByteArray& bytes, bool& taken) {
    // Each step runs only if the one before reported no problem, and the file gets its name in the
    // last one. `taken` is cleared first, so a failure in open or write does not leave an old
    // value in it.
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
    // With no flags SQLite works directly on the bytes of `image` and neither frees nor enlarges
    // them. The call has to come before a transaction starts, since SQLite refuses to replace a
    // database that is being read.
    const int rc =
        sqlite3_deserialize(connection, "part", reinterpret_cast<unsigned char*>(image.data()),
                            image.size(), image.size(), 0);
    if (rc != SQLITE_OK)
        raiseSqliteError(connection, rc, QStringLiteral("adding to ") + context(path));
}

} // namespace

// Nothing is opened here, so the path may name a file that does not exist yet.
OwnSoilsStore::OwnSoilsStore(QString ownPath, BundledDatabase bundled)
    : m_path(std::move(ownPath)), m_bundled(std::move(bundled)) {}

OwnSoilsStore OwnSoilsStore::ofProgram() {
    return OwnSoilsStore(OwnSoilsFile::path(),
                         BundledDatabase::open(programPath(QStringLiteral("\\trickle.mdb"))));
}

std::vector<OwnSoil> OwnSoilsStore::list() const {
    // A missing file is the normal state before the first soil is stored, not an error.
    if (!QFileInfo(m_path).isFile())
        return {};
    const SqliteHandle connection = openOwn(m_path, m_bundled, false);
    return soilsOf(connection.get(), QStringLiteral("main"), m_path);
}

// Returns a copy, since the list it is found in ends with the call. No return follows refuse,
// which throws.
OwnSoil OwnSoilsStore::soil(const QString& name) const {
    const std::vector<OwnSoil> soils = list();
    if (const OwnSoil* found = named(soils, name))
        return *found;
    refuse(QCoreApplication::translate("OwnSoilsStore", "No own soil in '%1' is named '%2'.")
               .arg(m_path, name));
}

// The rules come first because they need no file; the second check opens the database through
// list().
void OwnSoilsStore::requireFreeName(const QString& name) const {
    if (const QString problem = OwnSoilRules::nameProblem(name); !problem.isEmpty())
        throw RefusedName(problem.toStdString());
    ::requireFreeName(name, m_bundled, list());
}

void OwnSoilsStore::requireAcceptable(const SoilRecord& soil,
                                      std::optional<qint64> replacing) const {
    // Name problems leave as RefusedName and the other ones as ordinary errors, so a caller can
    // tell whether another name would help. The free-name check here gives an early answer but
    // holds no lock; the storing methods repeat it inside their transaction.
    if (const QString problem = OwnSoilRules::nameProblem(soil.name); !problem.isEmpty())
        throw RefusedName(problem.toStdString());
    const QString problem = OwnSoilRules::problem(soil);
    if (!problem.isEmpty())
        refuse(problem);
    requireWritable(soil);
    ::requireFreeName(soil.name, m_bundled, list(), replacing);
}

// Before anything is computed: the soil must find a file it may be stored in, and room for
// it, which a database of the soil without cases, written beside and dropped, tells.
void OwnSoilsStore::requireWritable(const SoilRecord& soil) const {
    QString problem = ReplacementFile::checkTarget(m_path);
    if (problem.isEmpty()) {
        BuildResult empty;
        empty.plan.soils = {soil};
        // The trial is not committed, so the file at m_path keeps its content whatever the result.
        ReplacementFile trial(m_path);
        problem = trial.open();
        if (problem.isEmpty())
            problem = trial.write(DatabaseWriter::image(empty));
    }
    if (!problem.isEmpty())
        refuseWriting(m_path, problem);
}

qint64 OwnSoilsStore::add(const BuildResult& computed) {
    // Checked before front() is used, which needs at least one soil.
    if (computed.plan.soils.size() != 1)
        refuse(QCoreApplication::translate("OwnSoilsStore", "An own soil is added one at a time."));
    requireAcceptable(computed.plan.soils.front());
    // Without a file, create makes one and the soil gets 1001. If another program creates the file
    // first, create returns 0 and the soil goes into that file under its next free number, by the
    // same way as when the file was there from the start.
    if (!QFileInfo::exists(m_path)) {
        const qint64 created = create(computed);
        if (created > 0)
            return created;
    }
    return storeComputed(computed, std::nullopt);
}

void OwnSoilsStore::replace(qint64 number, const BuildResult& computed) {
    if (computed.plan.soils.size() != 1)
        refuse(QCoreApplication::translate("OwnSoilsStore",
                                           "An own soil is recomputed one at a time."));
    // The number is passed on so that the soil may keep its name: when 1003 is recomputed, its own
    // stored name is not counted as taken.
    requireAcceptable(computed.plan.soils.front(), number);
    static_cast<void>(storeComputed(computed, number));
}

// A new database, which appears whole, unless another program created it in the meantime
// (0).
qint64 OwnSoilsStore::create(const BuildResult& computed) {
    // A copy is needed because the starting number is changed, and the image is written with it:
    // the single soil is already 1001 in the bytes, so no rows are renumbered afterwards.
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
    // Zero is free to mean "not created", as own soils are numbered from 1001.
    return taken ? 0 : first.firstSoilNumber;
}

// The computed soil's rows, written apart and brought in one transaction: under the next free
// number, or in place of those of the soil it replaces.
qint64 OwnSoilsStore::storeComputed(const BuildResult& computed, std::optional<qint64> replacing) {
    // Declared before the connection on purpose: locals are destroyed in reverse order, so the
    // connection that reads these bytes closes before they go, also when an exception is thrown.
    QByteArray image = DatabaseWriter::image(computed);
    const SqliteHandle own = openOwn(m_path, m_bundled, true);
    sqlite3* connection = own.get();
    attachImage(connection, image, m_path);
    const QString name = computed.plan.soils.front().name;
    qint64 number = 0;
    {
        WriteTransaction transaction(connection, m_path);
        // Read inside the transaction, so that the name check and the number rest on the same
        // state the rows are written to.
        const std::vector<OwnSoil> soils = soilsOf(connection, QStringLiteral("main"), m_path);
        ::requireFreeName(name, m_bundled, soils, replacing);
        if (replacing) {
            // The soil may have been removed by another program while its cases were being
            // computed.
            if (!numbered(soils, *replacing))
                refuse(QCoreApplication::translate(
                           "OwnSoilsStore",
                           "The own soil %1 is no longer in '%2'; nothing was stored.")
                           .arg(*replacing)
                           .arg(m_path));
            number = *replacing;
            // The old rows must go before the copy, which brings the new ones in under the same
            // number.
            deleteSoil(connection, number, m_path);
        } else {
            number = nextNumber(connection, soils, m_path);
        }
        // The image numbers its one soil computed.firstSoilNumber, and copySoil translates that to
        // the number chosen here. If the build started at 1 and the next free number is 1004, the
        // rows found under 1 are stored under 1004.
        copySoil(connection, QStringLiteral("part"), computed.firstSoilNumber, number, name,
                 m_path);
        // An empty column list means that the own database has no Provenance table, and then the
        // step is skipped rather than failing the whole transaction.
        if (!tableColumns(connection, QStringLiteral("main"), QStringLiteral("Provenance"), m_path)
                 .isEmpty())
            runSqlite(connection,
                      QStringLiteral("INSERT OR REPLACE INTO main.Provenance (Key, Value) SELECT "
                                     "Key, Value FROM part.Provenance"),
                      context(m_path));
        transaction.commit();
    }
    // Must wait until the transaction's block has ended: SQLite does not detach a database that a
    // transaction is still using.
    runSqlite(connection, QStringLiteral("DETACH DATABASE part"), context(m_path));
    return number;
}

qint64 OwnSoilsStore::duplicate(const QString& name, const QString& newName) {
    if (!QFileInfo(m_path).isFile())
        refuse(QCoreApplication::translate("OwnSoilsStore", "There is no own soils database '%1'.")
                   .arg(m_path));
    // Only the new name is checked, not the other soil rules, since the remaining values are
    // copied from a soil already stored. No exception is made for the original, so its own name is
    // refused as taken.
    if (const QString problem = OwnSoilRules::nameProblem(newName); !problem.isEmpty())
        throw RefusedName(problem.toStdString());
    const SqliteHandle own = openOwn(m_path, m_bundled, true);
    WriteTransaction transaction(own.get(), m_path);
    const std::vector<OwnSoil> soils = soilsOf(own.get(), QStringLiteral("main"), m_path);
    const OwnSoil* original = named(soils, name);
    if (!original)
        refuse(QCoreApplication::translate("OwnSoilsStore", "No own soil in '%1' is named '%2'.")
                   .arg(m_path, name));
    ::requireFreeName(newName, m_bundled, soils);
    const qint64 number = nextNumber(own.get(), soils, m_path);
    // Source and target are both "main": the rows are copied within the file, from the original's
    // number to the new one. The name is stored without surrounding spaces.
    copySoil(own.get(), QStringLiteral("main"), original->number, number, newName.trimmed(),
             m_path);
    transaction.commit();
    return number;
}

void OwnSoilsStore::remove(const QString& name) {
    if (!QFileInfo(m_path).isFile())
        refuse(QCoreApplication::translate("OwnSoilsStore", "There is no own soils database '%1'.")
                   .arg(m_path));
    const SqliteHandle own = openOwn(m_path, m_bundled, true);
    WriteTransaction transaction(own.get(), m_path);
    const std::vector<OwnSoil> soils = soilsOf(own.get(), QStringLiteral("main"), m_path);
    const OwnSoil* soil = named(soils, name);
    if (!soil)
        refuse(QCoreApplication::translate("OwnSoilsStore", "No own soil in '%1' is named '%2'.")
                   .arg(m_path, name));
    deleteSoil(own.get(), soil->number, m_path);
    // Records the number in the same transaction as the deletion, so that it stays known as used.
    // With 1001 and 1002 stored, removing 1002 leaves no row of that soil, but its number is still
    // on record for nextNumber.
    keepNumberUsed(own.get(), soil->number, m_path);
    transaction.commit();
}

// The whole own-soils database copied beside the file, every other soil deleted from the copy
// and the copy marked as a soil file, then renamed over the file.
void OwnSoilsStore::exportSoil(const QString& name, const QString& file) const {
    const OwnSoil exported = soil(name);
    // The connection to the own database is a temporary that closes at the end of this statement;
    // all later steps work on the copy in memory, and the user's database is not written.
    const SqliteHandle copy =
        inMemory(serialized(openOwn(m_path, m_bundled, false).get(), m_path), file);
    {
        WriteTransaction transaction(copy.get(), file);
        for (const OwnSoil& other : soilsOf(copy.get(), QStringLiteral("main"), file))
            if (other.number != exported.number)
                deleteSoil(copy.get(), other.number, file);
        // The record of removed soils' numbers concerns the user's own database, not the single
        // soil handed on.
        runSqlite(copy.get(), QStringLiteral("DROP TABLE IF EXISTS main.SoilNumbersUsed"),
                  context(file));
        SoilFile::mark(copy.get(), file, exported.record);
        transaction.commit();
    }
    // Deleted rows leave free pages behind; VACUUM rebuilds the database without them, so the file
    // shrinks and the other soils' data do not travel along. SQLite refuses it inside a
    // transaction, hence after the block.
    runSqlite(copy.get(), QStringLiteral("VACUUM"), context(file));
    ReplacementFile target(file);
    // Unlike writeNewFile, this ends in commit, which may replace an existing file.
    QString problem = target.open();
    if (problem.isEmpty())
        problem = target.write(serialized(copy.get(), file));
    if (problem.isEmpty())
        problem = target.commit();
    if (!problem.isEmpty())
        refuse(QCoreApplication::translate("OwnSoilsStore",
                                           "The soil file '%1' cannot be written: %2.")
                   .arg(file, problem));
}

// An own-soils database without soils, laid out as the soil file: the first import makes it.
void OwnSoilsStore::createEmptyFrom(const QString& file) {
    const SqliteHandle empty = inMemory(
        serialized(openFile(file, false, QStringLiteral("the soil file '%1'").arg(file)).get(),
                   file),
        m_path);
    {
        WriteTransaction transaction(empty.get(), m_path);
        deleteEverySoil(empty.get(), m_path);
        // The table marks a database as a soil file, which the own-soils database is not.
        runSqlite(empty.get(), QStringLiteral("DROP TABLE main.SoilFile"), context(m_path));
        transaction.commit();
    }
    bool taken = false; // another program created it in the meantime: it is used as it is
    if (const QString problem = writeNewFile(m_path, serialized(empty.get(), m_path), taken);
        !problem.isEmpty())
        refuseWriting(m_path, problem);
}

qint64 OwnSoilsStore::importSoil(const QString& file, const QString& name) {
    // A first reading, before anything is created or changed, so a refused file leaves no trace.
    const OwnSoil offered = SoilFile::read(file, m_bundled);
    SoilRecord renamed = offered.record;
    renamed.name = name.trimmed();
    try {
        requireAcceptable(renamed);
    } catch (const RefusedName&) {
        // RefusedName is itself a std::exception, so it has to be caught first and passed on
        // unchanged; otherwise the caller would lose the sign that another name may help.
        throw;
    } catch (const std::exception& error) {
        refuse(
            QCoreApplication::translate("OwnSoilsStore", "The soil file '%1' was not imported: %2")
                .arg(file, error.what()));
    }
    if (!QFileInfo::exists(m_path))
        createEmptyFrom(file);
    const SqliteHandle own = openOwn(m_path, m_bundled, true);
    sqlite3* connection = own.get();
    SqliteStatement attach(connection, QStringLiteral("ATTACH DATABASE ?1 AS part"),
                           context(m_path));
    // Binding the path as a parameter spares quoting it: an apostrophe in a folder name does no
    // harm.
    attach.bind(1, file).run();
    qint64 number = 0;
    {
        WriteTransaction transaction(connection, m_path);
        // The file is checked again now that it is attached, as it may have changed since the
        // first reading. The number to copy from is taken from this check, the name from the
        // caller's choice.
        const OwnSoil soil =
            SoilFile::checkAttached(connection, QStringLiteral("part"), file, m_bundled);
        const std::vector<OwnSoil> soils = soilsOf(connection, QStringLiteral("main"), m_path);
        ::requireFreeName(renamed.name, m_bundled, soils);
        number = nextNumber(connection, soils, m_path);
        copySoil(connection, QStringLiteral("part"), soil.number, number, renamed.name, m_path);
        transaction.commit();
    }
    runSqlite(connection, QStringLiteral("DETACH DATABASE part"), context(m_path));
    return number;
}
