#include "AccessCopy.h"
#include "DatabaseFormat.h"
#include "FileBytes.h"
#include "NumberedError.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

namespace {

const QString kFixtures = QStringLiteral(OMBRIX_SHARED_DIR "/fixtures/access");

QByteArray utf16(const char* text) {
    const QString string = QString::fromLatin1(text);
    return QByteArray(reinterpret_cast<const char*>(string.utf16()), string.size() * 2);
}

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

void setModified(const QString& path, const QDateTime& moment) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(moment, QFileDevice::FileModificationTime));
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
        QTest::newRow("SQLite") << QByteArray("SQLite format 3\0\x10\x00", 18)
                                << DatabaseFormat::SQLite;
        QTest::newRow("Jet") << QByteArray("\0\1\0\0Standard Jet DB\0\1", 21)
                             << DatabaseFormat::Access;
        QTest::newRow("ACE") << QByteArray("\0\1\0\0Standard ACE DB\0\2", 21)
                             << DatabaseFormat::Access;
        QTest::newRow("SQLite without its zero byte")
            << QByteArray("SQLite format 3.") << DatabaseFormat::Other;
        QTest::newRow("Jet signature at the start")
            << QByteArray("Standard Jet DB\0", 16) << DatabaseFormat::Other;
        QTest::newRow("text") << QByteArray("SoilType,FlowRate\n1,1\n") << DatabaseFormat::Other;
        QTest::newRow("empty") << QByteArray() << DatabaseFormat::Other;
    }
    void databaseFormat() {
        QFETCH(QByteArray, start);
        QFETCH(DatabaseFormat, format);
        const QString path = m_scratch.filePath("sniffed");
        writeAll(path, start.isEmpty() ? start : start + QByteArray(100, '\0'));
        QCOMPARE(::databaseFormat(path), format);
    }

    void missingFileCannotBeSniffed() {
        const QString path = m_scratch.filePath("missing.mdb");
        QVERIFY_THROWS_EXCEPTION(NumberedError, ::databaseFormat(path));
    }

    void connectionsOfTheirOwn() {
        if (!QFileInfo(kFixtures).isDir())
            QSKIP("The Access sample databases are not there: " OMBRIX_SHARED_DIR
                  "/fixtures/access");
        AccessCopyHandle first = openAccessCopy(sample());
        const AccessCopyHandle second = openAccessCopy(sample());
        QVERIFY(first.get() != second.get());
        first.reset();
        QCOMPARE(tableNames(second.get()), (QStringList{"Table1", "Table2", "Table3", "Table4"}));
        QCOMPARE(sqlite3_exec(second.get(), "DELETE FROM Table1", nullptr, nullptr, nullptr),
                 SQLITE_READONLY);
    }

    // The copy is patched in place to the same size (Table1 renamed Data-c): with the old
    // modification time the kept import is still served; a new time makes a new import.
    void importedOncePerFileVersion() {
        if (!QFileInfo(kFixtures).isDir())
            QSKIP("The Access sample databases are not there: " OMBRIX_SHARED_DIR
                  "/fixtures/access");
        const QString path = m_scratch.filePath("versions.mdb");
        const QByteArray original = readAll(sample());
        writeAll(path, original);
        const QDateTime modified = QFileInfo(path).lastModified();
        QCOMPARE(tableNames(openAccessCopy(path).get()).first(), "Table1");

        writeAll(path, QByteArray(original).replace(utf16("Table1"), utf16("Data-c")));
        setModified(path, modified);
        QCOMPARE(tableNames(openAccessCopy(path).get()).first(), "Table1");

        setModified(path, modified.addSecs(10));
        QCOMPARE(tableNames(openAccessCopy(path).get()).first(), "Data-c");
    }

    void damagedVersionRefusedUntilRepaired() {
        if (!QFileInfo(kFixtures).isDir())
            QSKIP("The Access sample databases are not there: " OMBRIX_SHARED_DIR
                  "/fixtures/access");
        const QString path = m_scratch.filePath("damaged.mdb");
        const QByteArray original = readAll(sample());
        writeAll(path, original.left(20 * 4096));
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                openAccessCopy(path);
                QFAIL("A damaged file was opened");
            } catch (const NumberedError& error) {
                QVERIFY2(error.description().contains("'" + path + "'"),
                         qPrintable(error.description()));
            }
        }
        writeAll(path, original);
        QCOMPARE(tableNames(openAccessCopy(path).get()).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestAccessCopy)
#include "test_accesscopy.moc"
