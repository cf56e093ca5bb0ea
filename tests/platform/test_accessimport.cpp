#include "platform/core/NumberedError.h"
#include "platform/database/AccessImport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FixtureFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <limits>
#include <memory>
#include <sqlite3.h>

namespace {

const QString kFixtures = samplePath(QStringLiteral("access"));
const char kCommaLocale[] = "de_DE.UTF-8";

QString fixture(const QString& name) {
    return kFixtures + '/' + name;
}

QByteArray utf16(const char* text) {
    const QString string = QString::fromLatin1(text);
    return QByteArray(reinterpret_cast<const char*>(string.utf16()), string.size() * 2);
}

QString shortestNumber(double value) {
    char text[32];
    return "number " + QString::fromLatin1(text, std::to_chars(text, text + 32, value).ptr - text);
}

// One value as its kind and text: "number 3.5", "text abc", "null"; integers with all their
// digits, reals in their shortest form.
QString cell(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return QStringLiteral("null");
    case SQLITE_INTEGER:
        return "number " + QString::number(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
        return shortestNumber(sqlite3_column_double(row, column));
    case SQLITE_TEXT:
        return "text " +
               QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)));
    default:
        return "blob " + QString::fromLatin1(
                             QByteArray(static_cast<const char*>(sqlite3_column_blob(row, column)),
                                        sqlite3_column_bytes(row, column))
                                 .toHex());
    }
}

// A sample file edited in place, at places found as a Jet 4 file lays them out: pages of 4096
// bytes; in a table definition, 25 bytes for each column (its type first, a Decimal's scale
// at 12, the place of a fixed-size value among the row's at 21 and its size at 23) after 63
// bytes of header and 12 for each index (counted at 51); a data page's offsets of its rows
// from byte 14, and in each row, after a count of two bytes, the fixed-size values.
class Jet4Copy {
public:
    explicit Jet4Copy(const QString& path) : m_bytes(readAll(path)) {}

    const QByteArray& bytes() const { return m_bytes; }

    template <typename T> void put(qsizetype at, T value) {
        qToLittleEndian(value, m_bytes.data() + at);
    }
    void put(qsizetype at, const QByteArray& value) { m_bytes.replace(at, value.size(), value); }

    static qsizetype page(int number) { return qsizetype(number) * 4096; }

    // The entry of a column in the table definition on page `definition`.
    qsizetype columnEntry(int definition, int column) const {
        const auto indexes =
            qFromLittleEndian<quint32>(m_bytes.constData() + page(definition) + 51);
        return page(definition) + 63 + 12 * qsizetype(indexes) + 25 * column;
    }

    // A row of the data page `data`, and a column's fixed-size value in it.
    qsizetype rowAt(int data, int row) const {
        return page(data) + (word(page(data) + 14 + 2 * row) & 0x1fff);
    }
    qsizetype valueAt(int definition, int column, int data, int row) const {
        return rowAt(data, row) + 2 + word(columnEntry(definition, column) + 21);
    }

private:
    int word(qsizetype at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }

    QByteArray m_bytes;
};

// The pages of the samples that the edits touch, and their columns.
namespace testMdb {
constexpr int kObjectsDefinition = 2;
constexpr int kObjectsData = 14;
constexpr int kTable1Definition = 24;
constexpr int kTable1Maps = 25;
constexpr int kTable1Data = 27;
constexpr int kF = 5, kG = 6, kH = 7;
} // namespace testMdb
namespace numericMdb {
constexpr int kTestDefinition = 26;
constexpr int kTestData = 28;
constexpr int kCol2 = 1, kCol3 = 2;
} // namespace numericMdb

// A Decimal's 17 bytes: the sign, then the magnitude as four 32-bit words, high word first.
QByteArray decimalBytes(quint64 magnitude) {
    QByteArray bytes(17, '\0');
    qToLittleEndian(quint32(magnitude >> 32), bytes.data() + 9);
    qToLittleEndian(quint32(magnitude), bytes.data() + 13);
    return bytes;
}

// An in-memory SQLite database holding the import of one Access file.
class ImportedDatabase {
public:
    explicit ImportedDatabase(const QString& path) {
        sqlite3* db = nullptr;
        sqlite3_open(":memory:", &db);
        m_db.reset(db);
        importAccessDatabase(path, db);
    }

    sqlite3* handle() const { return m_db.get(); }

    // The rows of a query, each as its cells; empty with a failure noted when it does not run.
    QList<QStringList> rows(const QString& sql, QStringList* columnNames = nullptr) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db.get(), sql.toUtf8().constData(), -1, &statement, nullptr) !=
            SQLITE_OK) {
            qWarning("%s: %s", qPrintable(sql), sqlite3_errmsg(m_db.get()));
            return {{QStringLiteral("query failed")}};
        }
        const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });
        for (int i = 0; columnNames && i < sqlite3_column_count(statement); ++i)
            columnNames->append(QString::fromUtf8(sqlite3_column_name(statement, i)));
        QList<QStringList> result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row.append(cell(statement, i));
            result.append(row);
        }
        return result;
    }

    QStringList column(const QString& sql) const {
        QStringList values;
        for (const QStringList& row : rows(sql))
            values.append(row.value(0));
        return values;
    }

    QStringList tables() const {
        QStringList names;
        for (const QString& name : column("SELECT name FROM sqlite_master WHERE type = 'table'"))
            names.append(name.mid(5));
        return names;
    }

    // Each column of a table as its name and declared type, in table order.
    QStringList columns(const QString& table) const {
        QStringList result;
        for (const QStringList& row :
             rows("SELECT name, type FROM pragma_table_info('" + table + "')"))
            result.append(row[0].mid(5) + ' ' + row[1].mid(5));
        return result;
    }

private:
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    std::unique_ptr<sqlite3, Closer> m_db;
};

} // namespace

class TestAccessImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;
    QTemporaryDir m_locales;
    bool m_commaLocale = false;

    // A copy of a sample with every occurrence of each pattern replaced (same lengths).
    QString patchedCopy(const QString& name,
                        const QList<std::pair<QByteArray, QByteArray>>& patches) {
        QByteArray bytes = readAll(fixture(name));
        for (const auto& [from, to] : patches) {
            if (!bytes.contains(from))
                return {};
            bytes.replace(from, to);
        }
        const QString path = m_scratch.filePath("patched-" + name);
        writeAll(path, bytes);
        return path;
    }

private slots:
    // A comma-decimal locale of our own, so that the test does not depend on the locales the
    // machine happens to have.
    void initTestCase() {
        QVERIFY(m_scratch.isValid());
        const int built = QProcess::execute(
            "localedef", {"-i", "de_DE", "-f", "UTF-8", m_locales.filePath(kCommaLocale)});
        if (built == 0 || built == 1) {
            qputenv("LOCPATH", QFile::encodeName(m_locales.path()));
            m_commaLocale = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
            std::setlocale(LC_ALL, "C");
        }
    }

    void init() {
        QVERIFY2(QFileInfo(kFixtures).isDir(),
                 "The Access sample databases are not there: " OMBRIX_SOURCE_DIR
                 "/tests/fixtures/access");
    }

    void table1Values_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("C locale") << QByteArray("C");
        QTest::newRow("comma-decimal locale") << QByteArray(kCommaLocale);
    }
    void table1Values() {
        QFETCH(QByteArray, locale);
        if (locale != "C" && !m_commaLocale)
            QSKIP("No comma-decimal locale could be built with localedef");
        const auto restore = qScopeGuard([] { std::setlocale(LC_ALL, "C"); });
        QVERIFY(std::setlocale(LC_ALL, locale.constData()));
        char half[8];
        std::snprintf(half, sizeof half, "%.1f", 0.5);
        QCOMPARE(QByteArray(half), locale == "C" ? QByteArray("0.5") : QByteArray("0,5"));

        const ImportedDatabase db(fixture("V2000-test.mdb"));
        const QList<QStringList> expected{
            {"text abcdefg", "text hijklmnop", "number 2", "number 222", "number 333333333",
             "number 444.555", "text 1974-09-21T00:00:00", "number 3.5", "number 1"},
            {"text a", "text b", "number 0", "number 0", "number 0", "number 0",
             "text 1981-12-12T00:00:00", "number 0", "number 0"}};
        QCOMPARE(db.rows("SELECT * FROM Table1"), expected);
        QCOMPARE(db.column("SELECT typeof(F) || ' ' || typeof(H) FROM Table1 WHERE C = 2"),
                 QStringList{"text real real"});
    }

    void userTablesOnly() {
        const ImportedDatabase db(fixture("V2000-test.mdb"));
        QCOMPARE(db.tables(), (QStringList{"Table1", "Table2", "Table3", "Table4"}));
        QCOMPARE(db.column("SELECT (SELECT count(*) FROM Table2) + (SELECT count(*) FROM Table3) + "
                           "(SELECT count(*) FROM Table4)"),
                 QStringList{"number 0"});
    }

    // Text sizes are in characters: Jet 4 stores them in bytes, two to a character.
    void columnDefinitions_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::newRow("Table1") << "Table1"
                                << QStringList{"A VARCHAR(50)", "B VARCHAR(100)",  "C BYTE",
                                               "D SMALLINT",    "E INTEGER",       "F DOUBLE",
                                               "G DATETIME",    "H CURRENCY BLOB", "I BOOLEAN"};
        QStringList wide;
        for (int i = 1; i <= 89; ++i)
            wide.append(QStringLiteral("column%1 VARCHAR(50)").arg(i));
        QTest::newRow("Table2, 89 columns") << "Table2" << wide;
        QTest::newRow("Table3") << "Table3" << QStringList{"a INTEGER", "b VARCHAR(50)"};
        QTest::newRow("Table4") << "Table4" << QStringList{"name VARCHAR(50)", "data GUID"};
    }
    void columnDefinitions() {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        QCOMPARE(ImportedDatabase(fixture("V2000-test.mdb")).columns(table), columns);
    }

    void decimalsAndMemo() {
        const ImportedDatabase db(fixture("V2000-numeric.mdb"));
        QCOMPARE(db.tables(), QStringList{"test"});
        QStringList columns{"col1 LONGTEXT"};
        for (int i = 2; i <= 7; ++i)
            columns.append(QStringLiteral("col%1 DECIMAL BLOB(18, 0)").arg(i));
        QCOMPARE(db.columns("test"), columns);
        QCOMPARE(db.rows("SELECT * FROM test"),
                 (QList<QStringList>{{"text some data", "number 1", "number 0", "number 0",
                                      "number 4", "number -1", "number 1"}}));
    }

    // Values the samples do not hold, written over theirs in a copy: exact decimals and
    // currency, the first and last dates, a GUID and a Large Number column.
    void editedValues_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("expected");
        const QString typeOf = "(SELECT type FROM pragma_table_info('Table1') WHERE name = '%1')";
        {
            using namespace numericMdb;
            Jet4Copy exact(fixture("V2000-numeric.mdb"));
            exact.put(exact.columnEntry(kTestDefinition, kCol2) + 12, quint8(4));
            exact.put(exact.valueAt(kTestDefinition, kCol2, kTestData, 0),
                      decimalBytes(123456789012345678));
            QTest::newRow("decimal(18, 4) of 18 digits, kept as its text")
                << exact.bytes() << "SELECT col2, typeof(col2) FROM test"
                << QStringList{"text 12345678901234.5678", "text text"};
            Jet4Copy small(fixture("V2000-numeric.mdb"));
            small.put(small.columnEntry(kTestDefinition, kCol3) + 12, quint8(2));
            small.put(small.valueAt(kTestDefinition, kCol3, kTestData, 0), decimalBytes(1250));
            QTest::newRow("smaller decimal, compared as a number")
                << small.bytes()
                << "SELECT col3, typeof(col3), count(*) FROM test WHERE col3 = 12.5 AND col3 < 100"
                << QStringList{"number 12.5", "text real", "number 1"};
        }
        using namespace testMdb;
        Jet4Copy largest(fixture("V2000-test.mdb"));
        largest.put(largest.valueAt(kTable1Definition, kH, kTable1Data, 0),
                    std::numeric_limits<qint64>::max());
        QTest::newRow("largest currency")
            << largest.bytes() << "SELECT H, typeof(H) FROM Table1 WHERE C = 2"
            << QStringList{"text 922337203685477.5807", "text text"};
        Jet4Copy whole(fixture("V2000-test.mdb"));
        whole.put(whole.valueAt(kTable1Definition, kH, kTable1Data, 1),
                  qint64(-9223372036854770000));
        QTest::newRow("whole currency beyond a double's digits")
            << whole.bytes() << "SELECT H, typeof(H) FROM Table1 WHERE C = 0"
            << QStringList{"number -922337203685477", "text integer"};
        for (const auto& [days, text] : {std::pair{-657434.5, "0100-01-01T12:00:00"},
                                         std::pair{2958465.999999999, "9999-12-31T23:59:59"}}) {
            Jet4Copy dated(fixture("V2000-test.mdb"));
            dated.put(dated.valueAt(kTable1Definition, kG, kTable1Data, 0), days);
            QTest::addRow("date %s", text) << dated.bytes() << "SELECT G FROM Table1 WHERE C = 2"
                                           << QStringList{QStringLiteral("text ") + text};
        }
        // G widened over H, the fixed-size value after it, to a GUID's 16 bytes.
        Jet4Copy guid(fixture("V2000-test.mdb"));
        guid.put(guid.columnEntry(kTable1Definition, kG), quint8(0x0f));
        guid.put(guid.columnEntry(kTable1Definition, kG) + 23, quint16(16));
        guid.put(guid.valueAt(kTable1Definition, kG, kTable1Data, 0),
                 QByteArray::fromHex("00112233445566778899aabbccddeeff"));
        QTest::newRow("GUID") << guid.bytes()
                              << "SELECT G, " + typeOf.arg('G') + " FROM Table1 WHERE C = 2"
                              << QStringList{"text {33221100-5544-7766-8899-AABBCCDDEEFF}",
                                             "text GUID"};
        // An Access 2016 file: its version at 20 and the engine's name at 4.
        Jet4Copy large(fixture("V2000-test.mdb"));
        large.put(20, quint8(0x05));
        large.put(4, QByteArray("Standard ACE DB"));
        large.put(large.columnEntry(kTable1Definition, kF), quint8(0x13));
        large.put(large.valueAt(kTable1Definition, kF, kTable1Data, 0), qint64(9007199254740993));
        QTest::newRow("Large Number")
            << large.bytes()
            << "SELECT F, typeof(F), " + typeOf.arg('F') + " FROM Table1 WHERE C = 2"
            << QStringList{"number 9007199254740993", "text integer", "text BIGINT"};
    }
    void editedValues() {
        QFETCH(QByteArray, file);
        QFETCH(QString, sql);
        QFETCH(QStringList, expected);
        const QString path = m_scratch.filePath("edited.mdb");
        writeAll(path, file);
        QCOMPARE(ImportedDatabase(path).rows(sql), QList<QStringList>{expected});
    }

    void emptyDatabase() {
        QCOMPARE(ImportedDatabase(fixture("V2000-empty.mdb")).tables(), QStringList());
    }

    // The first row of Table1 patched: A's start moved onto B's (an empty text, not NULL) and
    // the NULL-mask bits of B and E cleared. The row ends with B's 18 bytes of UTF-16, two
    // unused bytes, the end of its variable data, the offsets of B and A, the count of variable
    // columns (2) and the two bytes of its NULL mask (all nine set: I is Yes).
    void nullsAndEmptyText() {
        QByteArray bytes = readAll(fixture("V2000-test.mdb"));
        const qsizetype b = bytes.indexOf(utf16("hijklmnop"));
        QVERIFY(b > 0);
        QCOMPARE(bytes.indexOf(utf16("hijklmnop"), b + 1), -1);
        const auto word = [&](qsizetype at) {
            return qFromLittleEndian<quint16>(bytes.constData() + at);
        };
        QCOMPARE(word(b + 20) - word(b + 22), 18);
        QCOMPARE(word(b + 22) - word(b + 24), 9);
        QCOMPARE(word(b + 26), 2);
        QCOMPARE(word(b + 28), 0x01ff);
        bytes[b + 24] = bytes[b + 22];
        bytes[b + 25] = bytes[b + 23];
        bytes[b + 28] = char(0xff & ~(1 << 1) & ~(1 << 4));
        const QString path = m_scratch.filePath("nulls.mdb");
        writeAll(path, bytes);

        const ImportedDatabase db(path);
        QCOMPARE(
            db.rows("SELECT A, B, C, D, E, I FROM Table1 WHERE C = 2"),
            (QList<QStringList>{{"text ", "null", "number 2", "number 222", "null", "number 1"}}));
        QCOMPARE(db.column("SELECT count(*) FROM Table1 WHERE A = '' AND B IS NULL"),
                 QStringList{"number 1"});
        QCOMPARE(db.rows("SELECT A, B FROM Table1 WHERE C = 0"),
                 (QList<QStringList>{{"text a", "text b"}}));
    }

    // The query shapes of the program on a copy whose Table1 is renamed "Data-c" and whose
    // Table2 has "Clay (%)" in place of column10: bracketed names, number conditions, ordering.
    void programQueries_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("firstColumn");
        QTest::newRow("where on numbers")
            << "Select * from [Data-c] Where C = 2 and D = 222 and E <= 333333333 Order by F"
            << QStringList{"text abcdefg"};
        QTest::newRow("order by") << "Select * from [Data-c] Order by D"
                                  << QStringList{"text a", "text abcdefg"};
        QTest::newRow("order by, descending")
            << "Select * from [Data-c] Order by F DESC" << QStringList{"text abcdefg", "text a"};
        QTest::newRow("where on currency")
            << "Select [A] from [Data-c] Where H = 3.5" << QStringList{"text abcdefg"};
        QTest::newRow("where on a single-quoted text")
            << "Select * from [Data-c] Where A = 'it''s' Order by D" << QStringList();
        QTest::newRow("bracketed column with space and parentheses")
            << "Select [Clay (%)], column1 from Table2 Order by column1" << QStringList();
    }
    void programQueries() {
        QFETCH(QString, sql);
        QFETCH(QStringList, firstColumn);
        const QString path =
            patchedCopy("V2000-test.mdb", {{utf16("Table1"), utf16("Data-c")},
                                           {QByteArray("\x10\x00", 2) + utf16("column10"),
                                            QByteArray("\x10\x00", 2) + utf16("Clay (%)")}});
        QVERIFY(!path.isEmpty());
        const ImportedDatabase db(path);
        QStringList names;
        QCOMPARE(db.rows(sql, &names).size(), firstColumn.size());
        QCOMPARE(db.column(sql), firstColumn);
        if (sql.startsWith("Select *"))
            QCOMPARE(names, (QStringList{"A", "B", "C", "D", "E", "F", "G", "H", "I"}));
    }

    // Truncated copies: the catalog's data page, the tables' definitions or their data gone,
    // or the file cut inside a page. Damaged ones: the usage maps that list the pages of a
    // table or of the catalog, and data pages counting more rows than their offsets place.
    void damagedCopy_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray whole = readAll(fixture("V2000-test.mdb"));
        QTest::newRow("empty") << whole.left(0);
        QTest::newRow("inside the header") << whole.left(1000);
        QTest::newRow("before the catalog") << whole.left(3 * 4096);
        QTest::newRow("inside the catalog") << whole.left(10 * 4096);
        QTest::newRow("before the table definitions") << whole.left(20 * 4096);
        QTest::newRow("half the pages") << whole.left(whole.size() / 4096 / 2 * 4096);
        QTest::newRow("one byte short") << whole.left(whole.size() - 1);

        using namespace testMdb;
        const auto edited = [](qsizetype at, const QByteArray& bytes) {
            Jet4Copy copy(fixture("V2000-test.mdb"));
            copy.put(at, bytes);
            return copy.bytes();
        };
        const qsizetype table1 = Jet4Copy::page(kTable1Definition);
        QTest::newRow("usage map row past the rows of its page")
            << edited(table1 + 55, QByteArray("\x0a"));
        QTest::newRow("the catalog's usage map row past the rows of its page")
            << edited(Jet4Copy::page(kObjectsDefinition) + 55, QByteArray("\x32"));
        QTest::newRow("usage map on a page past the end")
            << edited(table1 + 56, QByteArray("\xff\xff\x00"));
        QTest::newRow("usage map on a table definition")
            << edited(table1 + 56, QByteArray("\x18\x00\x00", 3));
        QTest::newRow("free-space map row past the rows of its page")
            << edited(table1 + 59, QByteArray("\x0a"));
        QTest::newRow("usage map of an unknown kind") << edited(
            Jet4Copy(fixture("V2000-test.mdb")).rowAt(kTable1Maps, 0), QByteArray("\x07"));
        QTest::newRow("rows counted past the offsets of a data page")
            << edited(Jet4Copy::page(kTable1Data) + 12, QByteArray("\x03"));
        QTest::newRow("rows counted past the offsets of the catalog's page")
            << edited(Jet4Copy::page(kObjectsData) + 12, QByteArray("\x17"));
    }
    void damagedCopy() {
        QFETCH(QByteArray, file);
        const QString path = m_scratch.filePath("damaged.mdb");
        writeAll(path, file);
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        const auto close = qScopeGuard([raw] { sqlite3_close(raw); });
        try {
            importAccessDatabase(path, raw);
            QFAIL("A damaged copy was imported");
        } catch (const NumberedError& error) {
            QVERIFY2(error.description().contains("'" + path + "'"),
                     qPrintable(error.description()));
        }
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(raw, "SELECT count(*) FROM sqlite_master", -1, &count, nullptr);
        QCOMPARE(sqlite3_step(count), SQLITE_ROW);
        const int tables = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
        QCOMPARE(tables, 0);
    }
};

QTEST_GUILESS_MAIN(TestAccessImport)
#include "test_accessimport.moc"
