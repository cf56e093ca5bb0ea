#include "platform/database/AccessImport.h"
#include "tests/support/FileBytes.h"
#include "platform/core/NumberedError.h"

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
#include <memory>
#include <sqlite3.h>

namespace {

const QString kFixtures = QStringLiteral(OMBRIX_SOURCE_DIR "/tests/fixtures/access");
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

// One value as its kind and text: "number 3.5", "text abc", "null"; numbers in their shortest
// form whether SQLite stored them as integers or reals.
QString cell(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_NULL:
        return QStringLiteral("null");
    case SQLITE_INTEGER:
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
                                << QStringList{"A VARCHAR(50)", "B VARCHAR(100)", "C BYTE",
                                               "D SMALLINT",    "E INTEGER",      "F DOUBLE",
                                               "G DATETIME",    "H CURRENCY",     "I BOOLEAN"};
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
            columns.append(QStringLiteral("col%1 DECIMAL(18, 0)").arg(i));
        QCOMPARE(db.columns("test"), columns);
        QCOMPARE(db.rows("SELECT * FROM test"),
                 (QList<QStringList>{{"text some data", "number 1", "number 0", "number 0",
                                      "number 4", "number -1", "number 1"}}));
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
    // or the file cut inside a page.
    void truncatedCopy_data() {
        QTest::addColumn<qint64>("size");
        const qint64 whole = QFileInfo(fixture("V2000-test.mdb")).size();
        QTest::newRow("empty") << qint64(0);
        QTest::newRow("inside the header") << qint64(1000);
        QTest::newRow("before the catalog") << qint64(3 * 4096);
        QTest::newRow("inside the catalog") << qint64(10 * 4096);
        QTest::newRow("before the table definitions") << qint64(20 * 4096);
        QTest::newRow("half the pages") << whole / 4096 / 2 * 4096;
        QTest::newRow("one byte short") << whole - 1;
    }
    void truncatedCopy() {
        QFETCH(qint64, size);
        const QString path = m_scratch.filePath("truncated.mdb");
        writeAll(path, readAll(fixture("V2000-test.mdb")).left(size));
        sqlite3* raw = nullptr;
        sqlite3_open(":memory:", &raw);
        const auto close = qScopeGuard([raw] { sqlite3_close(raw); });
        try {
            importAccessDatabase(path, raw);
            QFAIL("A truncated copy was imported");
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
