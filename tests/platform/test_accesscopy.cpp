/*
 * Checks that Access files are recognised, imported into SQLite and served as read-only databases.
 * The tests go from the outside in: the format is told from a file's first bytes, openAccessCopy()
 * hands out separate connections to an import kept per file version, and the ADO-like layer and
 * openDatabaseFile() reach the same data from above. Sample files are copied or patched in a
 * scratch folder, so the fixtures stay unchanged. Failures are expected as NumberedError with a
 * description that names the file.
 */
#include "platform/core/NumberedError.h"
#include "platform/database/AccessCopy.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/AdoTypes.h"
#include "platform/database/DatabaseFormat.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FixtureFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

// Initialised before main() runs, so samplePath() has to work without an application object.
const QString kFixtures = samplePath(QStringLiteral("access"));

// The bytes of a text as UTF-16 in the machine's own byte order, without a mark or a terminator,
// so that they can be searched for in the middle of a file. "Table1" gives 12 bytes.
QByteArray utf16(const char* text) {
    const QString string = QString::fromLatin1(text);
    return QByteArray(reinterpret_cast<const char*>(string.utf16()), string.size() * 2);
}

// The callback captures nothing, as it must to serve as a C function pointer, and gets the list
// through the void pointer instead. Returning 0 lets the query go on. A failed query is not
// reported and shows up as a list that is too short.
QStringList tableNames(sqlite3* database) {
    QStringList names;
    sqlite3_exec(
        database, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
        [](void* list, int, char** values, char**) {
            static_cast<QStringList*>(list)->append(QString::fromUtf8(values[0]));
            return 0;
        },
        &names, nullptr);
    return names;
}

// The file must be open for its time to be set. QVERIFY returns only from this helper: the test is
// marked as failed, but its caller carries on.
void setModified(const QString& path, const QDateTime& moment) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(moment, QFileDevice::FileModificationTime));
}

// The rows of a query through the data-access layer on the trickle.mdb of a folder.
std::unique_ptr<AdoRecordset> query(const QString& folder, const QString& sql) {
    auto connection = std::make_shared<AdoConnection>();
    // The space after "Data Source=" and the backslash before the file name are part of what the
    // connection has to cope with.
    connection->setConnectionString(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source= ") + folder +
        QStringLiteral("\\trickle.mdb"));
    connection->Open();
    auto recordset = std::make_unique<AdoRecordset>();
    recordset->Open(sql, connection, AdoRecordset::adOpenDynamic, AdoRecordset::adLockOptimistic,
                    AdoRecordset::adCmdText);
    return recordset;
}

} // namespace

class TestAccessCopy : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

    QString sample() const { return kFixtures + "/V2000-test.mdb"; }

private slots:
    void databaseFormat_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<DatabaseFormat>("format");
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end: 16 bytes of signature and 2 more.
        QTest::newRow("SQLite") << QByteArray("SQLite format 3\0\x10\x00", 18)
                                << DatabaseFormat::SQLite;
        // The engine's name starts at byte 4, after four bytes of prefix, and 4 + 15 + 2 makes the
        // 21 bytes.
        QTest::newRow("Jet") << QByteArray("\0\1\0\0Standard Jet DB\0\1", 21)
                             << DatabaseFormat::Access;
        QTest::newRow("ACE") << QByteArray("\0\1\0\0Standard ACE DB\0\2", 21)
                             << DatabaseFormat::Access;
        // A dot stands as the 16th byte, where the signature has its zero, so comparing only the
        // readable text would wrongly accept this file.
        QTest::newRow("SQLite without its zero byte")
            << QByteArray("SQLite format 3.") << DatabaseFormat::Other;
        // The right name at byte 0 instead of byte 4 must not count as Access.
        QTest::newRow("Jet signature at the start")
            << QByteArray("Standard Jet DB\0", 16) << DatabaseFormat::Other;
        QTest::newRow("text") << QByteArray("SoilType,FlowRate\n1,1\n") << DatabaseFormat::Other;
        QTest::newRow("empty") << QByteArray() << DatabaseFormat::Other;
    }
    void databaseFormat() {
        QFETCH(QByteArray, start);
        QFETCH(DatabaseFormat, format);
        const QString path = m_scratch.filePath("sniffed");
        // Zeros are added so that a short sample is not turned down merely for its length. The
        // empty row stays empty, to test a file of no bytes.
        writeAll(path, start.isEmpty() ? start : start + QByteArray(100, '\0'));
        // The leading :: is needed because this test method has the same name and would hide the
        // function.
        QCOMPARE(::databaseFormat(path), format);
    }

    void missingFileCannotBeSniffed() {
        const QString path = m_scratch.filePath("missing.mdb");
        QVERIFY_THROWS_EXCEPTION(NumberedError, ::databaseFormat(path));
    }

    void connectionsOfTheirOwn() {
        QVERIFY2(QFileInfo(kFixtures).isDir(),
                 "The Access sample databases are not there: " OMBRIX_SOURCE_DIR
                 "/tests/fixtures/access");
        SqliteHandle first = openAccessCopy(sample());
        const SqliteHandle second = openAccessCopy(sample());
        QVERIFY(first.get() != second.get());
        // Closing the first connection must leave the second able to read all its tables, so
        // neither may depend on the other's handle.
        first.reset();
        QCOMPARE(tableNames(second.get()), (QStringList{"Table1", "Table2", "Table3", "Table4"}));
        // Callers may share one kept import, so a write through a connection has to be refused.
        QCOMPARE(sqlite3_exec(second.get(), "DELETE FROM Table1", nullptr, nullptr, nullptr),
                 SQLITE_READONLY);
    }

    // The copy is patched in place to the same size (Table1 renamed Data-c): with the old
    // modification time the kept import is still served; a new time makes a new import.
    void importedOncePerFileVersion() {
        QVERIFY2(QFileInfo(kFixtures).isDir(),
                 "The Access sample databases are not there: " OMBRIX_SOURCE_DIR
                 "/tests/fixtures/access");
        const QString path = m_scratch.filePath("versions.mdb");
        const QByteArray original = readAll(sample());
        writeAll(path, original);
        // Taken before the file is patched, to be put back afterwards: writing the patch changes
        // the time by itself.
        const QDateTime modified = QFileInfo(path).lastModified();
        QCOMPARE(tableNames(openAccessCopy(path).get()).first(), "Table1");

        // Both names have six characters, so the file keeps its size. "Data-c" also sorts before
        // "Table2", so first() shows the renamed table.
        writeAll(path, QByteArray(original).replace(utf16("Table1"), utf16("Data-c")));
        setModified(path, modified);
        QCOMPARE(tableNames(openAccessCopy(path).get()).first(), "Table1");

        // Ten seconds is enough for file systems that store times coarsely to record a change.
        setModified(path, modified.addSecs(10));
        QCOMPARE(tableNames(openAccessCopy(path).get()).first(), "Data-c");
    }

    // An Access trickle.mdb in the program folder, read through the connection and record set
    // like the bundled SQLite one: the same type codes (currency 6), sizes and values.
    void readThroughTheDataAccessLayer() {
        QVERIFY2(QFileInfo(kFixtures).isDir(),
                 "The Access sample databases are not there: " OMBRIX_SOURCE_DIR
                 "/tests/fixtures/access");
        QTemporaryDir folder;
        QVERIFY(QFile::copy(sample(), folder.filePath("trickle.mdb")));
        const auto rows = query(folder.path(), "Select * from [Table1] Where C = 2 Order by D");
        const QList<QPair<int, qint32>> types{
            {AdoType::VarWChar, 50}, {AdoType::VarWChar, 100}, {AdoType::UnsignedTinyInt, 1},
            {AdoType::SmallInt, 2},  {AdoType::Integer, 4},    {AdoType::Double, 8},
            {AdoType::Date, 8},      {AdoType::Currency, 8},   {AdoType::Boolean, 2}};
        // Compared before the loop, which uses the field number as an index into the expected
        // types.
        QCOMPARE(rows->fieldCount(), types.size());
        for (int c = 0; c < rows->fieldCount(); ++c) {
            QCOMPARE(rows->Fields(c).Type(), types.at(c).first);
            QCOMPARE(rows->Fields(c).DefinedSize(), types.at(c).second);
        }
        QCOMPARE(rows->RecordCount(), 1);
        rows->MoveFirst();
        QCOMPARE(rows->value("A"), QVariant(QString("abcdefg")));
        QCOMPARE(rows->value("E"), QVariant(333333333));
        QCOMPARE(rows->value("F"), QVariant(444.555));
        // Converted first, so the test fixes the moment and not the kind of variant that carries
        // it.
        QCOMPARE(rows->value("G").toDateTime(), QDateTime(QDate(1974, 9, 21), QTime(0, 0)));
        QCOMPARE(rows->value("H"), QVariant(3.5));
        QCOMPARE(rows->value("I"), QVariant(true));
    }

    void openDatabaseFileByFormat_data() {
        QTest::addColumn<QString>("file");
        // The expected error number, where 0 means that the file opens.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("described");
        QTest::newRow("Access") << "V2000-numeric.mdb" << 0 << QString();
        QTest::newRow("damaged Access") << "truncated" << SQLITE_NOTADB << "is damaged";
        // An intact Access file without tables is refused under the same number as a damaged one,
        // so only the description tells them apart.
        QTest::newRow("empty Access") << "V2000-empty.mdb" << SQLITE_NOTADB << "holds no tables";
        QTest::newRow("neither") << "text" << SQLITE_NOTADB
                                 << "neither an SQLite nor an Access database";
    }
    void openDatabaseFileByFormat() {
        QFETCH(QString, file);
        QFETCH(int, number);
        QFETCH(QString, described);
        QVERIFY2(QFileInfo(kFixtures).isDir(),
                 "The Access sample databases are not there: " OMBRIX_SOURCE_DIR
                 "/tests/fixtures/access");
        const QString path = m_scratch.filePath("trickle.mdb");
        // QFile::copy() does not overwrite, and the row before has left its file under this name.
        QFile::remove(path);
        // The first ten pages of 4096 bytes keep the header, so the file is still recognised as
        // Access and fails later, as damaged.
        if (file == "truncated")
            writeAll(path, readAll(sample()).left(10 * 4096));
        else if (file == "text")
            writeAll(path, QByteArray("SoilType,FlowRate,Time\n").repeated(100));
        else
            QVERIFY(QFile::copy(kFixtures + '/' + file, path));
        try {
            const SqliteHandle database = openDatabaseFile(path);
            // Reached only when the file opened, so a row that expects an error fails here.
            QCOMPARE(number, 0);
            QCOMPARE(tableNames(database.get()), QStringList{"test"});
        } catch (const NumberedError& error) {
            QCOMPARE(error.number(), number);
            QVERIFY2(error.description().contains(described) && error.description().contains(path),
                     qPrintable(error.description()));
        }
    }

    void damagedVersionRefusedUntilRepaired() {
        QVERIFY2(QFileInfo(kFixtures).isDir(),
                 "The Access sample databases are not there: " OMBRIX_SOURCE_DIR
                 "/tests/fixtures/access");
        const QString path = m_scratch.filePath("damaged.mdb");
        const QByteArray original = readAll(sample());
        writeAll(path, original.left(20 * 4096));
        // The second attempt shows that a failed import is not kept and then served as if it had
        // worked.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                openAccessCopy(path);
                QFAIL("A damaged file was opened");
            } catch (const NumberedError& error) {
                QVERIFY2(error.description().contains("'" + path + "'"),
                         qPrintable(error.description()));
            }
        }
        // The whole file under the same path must open again, so the refusal may not outlast the
        // damage.
        writeAll(path, original);
        QCOMPARE(tableNames(openAccessCopy(path).get()).size(), 4);
    }
};

// No window is needed, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestAccessCopy)
#include "test_accesscopy.moc"
