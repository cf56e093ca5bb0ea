/*
 * Checks the layer that loads SQL results into named in-memory datasets, and the routines around
 * it that build status lines, write SQL literals, move through datasets, convert values and wait.
 * A fixture provides the database, sfDatasetLoad runs a query and copies the rows, and the tests
 * read them back through colDatasets. The program folder, the default locale, the tick source and
 * strLastError are shared by the whole process, so tests that change one of the first three put it
 * back for those that follow.
 */
#include "data/basSafeRoutines.h"
#include "data/clsDataConLayer.h"
#include "data/clsDataLayer.h"
#include "platform/core/LastError.h"
#include "platform/core/NumberedError.h"
#include "platform/core/ProgramFolder.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/AdoTypes.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/Raised.h"

#include <QtTest>

namespace {
// Two rows are laid out for later tests. Loam, number 2, goes in before Sand, so the order of a
// result shows whether the query sorted it. 'fast' in a numeric column is accepted by SQLite,
// which by default does not enforce column types, and fails only when copied into a dataset.
const QString Rows =
    QStringLiteral("ALTER TABLE SoilTypeData ADD COLUMN Price CURRENCY;"
                   "INSERT INTO SoilTypeData VALUES (2, 'Loam', 'Medium', 22, 'Loam', 3.5),"
                   " (1, 'Sand', 'Coarse', 5, 'Sand', 1.25);"
                   "INSERT INTO FlowRateData VALUES (1, 2), (2, 'fast');"
                   "INSERT INTO TimeData VALUES (1, 1), (2, 2), (3, 3);");

// Hours 1 to 4 measured on the last day of 1999, on 5 April 2003 at midnight and at 13:07:09,
// and at 13:07:09 on day 0 of the date columns.
const QString DatedRows =
    QStringLiteral("ALTER TABLE TimeData ADD COLUMN Measured DATETIME;"
                   "INSERT INTO TimeData VALUES (1, 1, '1999-12-31T00:00:00'),"
                   " (2, 2, '2003-04-05T00:00:00'), (3, 3, '2003-04-05T13:07:09'),"
                   " (4, 4, '1899-12-30T13:07:09');");

const QString SoilSql = QStringLiteral("Select * from SoilTypeData Order by SoilTypeNo");

// Moves the current row: afterwards the dataset stands at its end. Null values come out as empty
// strings.
QStringList columnValues(AdoRecordset& dataset, const QString& column) {
    QStringList values;
    for (dataset.MoveFirst(); !dataset.isEOF(); dataset.MoveNext())
        values.append(dataset.value(column).toString());
    return values;
}

// A closed dataset, an empty one and one of three rows.
struct Datasets {
    AdoRecordset closed, empty, rows;
    Datasets() {
        for (AdoRecordset* dataset : {&closed, &empty, &rows})
            dataset->appendField("Time", AdoType::Integer, 4);
        empty.Open();
        rows.Open();
        for (int time = 1; time <= 3; ++time) {
            rows.AddNew();
            rows.Fields("Time").setValue(time);
        }
        // One Update() saves the last new row; the earlier ones are saved by the next AddNew(), as
        // in ADO.
        rows.Update();
    }
};
} // namespace

class TestStore : public QObject {
    Q_OBJECT
private slots:
    void buildsTheConnectionText() {
        setProgramFolder("D:\\Irrigation");
        QCOMPARE(
            clsDataConLayer::ConnectionText(),
            QString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source= D:\\Irrigation\\trickle.mdb"));
        setProgramFolder(QString());
    }

    void loadsAQueryAsANamedDataset() {
        FixtureFolder fixture(Rows);
        QCOMPARE(fixture.error(), QString());
        clsDataLayer store;
        strLastError = "stale";
        QCOMPARE(store.sfDatasetLoad("Soil", SoilSql), QString());
        QCOMPARE(strLastError, QString());
        AdoRecordset& soil = store.colDatasets.Item("Soil");
        QCOMPARE(soil.Source(), QString("Soil"));
        QCOMPARE(soil.State(), 1);
        // Five columns of the base table plus the Price column that Rows adds. Its declared type
        // CURRENCY decides the field type.
        QCOMPARE(soil.fieldCount(), 6);
        QCOMPARE(soil.Fields(5).Type(), AdoType::Currency);
        QCOMPARE(soil.Fields(1).DefinedSize(), 50);
        QCOMPARE(soil.value("Name"), QVariant("Loam")); // the current row is the last row
        QCOMPARE(columnValues(soil, "Name"), (QStringList{"Sand", "Loam"}));
    }

    // Loading under a name in use adds to that dataset instead of replacing it. A caller that
    // wants fresh rows has to call sfDatasetDelete first.
    void appendsTheRowsOfASecondLoad() {
        FixtureFolder fixture(Rows);
        clsDataLayer store;
        QCOMPARE(store.sfDatasetLoad("Soil", SoilSql), QString());
        QCOMPARE(store.sfDatasetLoad("Soil", SoilSql), QString());
        QCOMPARE(store.colDatasets.Count(), 1);
        QCOMPARE(columnValues(store.colDatasets.Item("Soil"), "Name"),
                 (QStringList{"Sand", "Loam", "Sand", "Loam"}));
    }

    // A query without rows still yields an open dataset with its two fields, so callers can tell
    // an empty result from a missing dataset. No row means beginning and end hold at once.
    void createsADatasetForAnEmptyResult() {
        FixtureFolder fixture(Rows);
        clsDataLayer store;
        QCOMPARE(store.sfDatasetLoad("Time", "Select * from TimeData Where ID > 5"), QString());
        AdoRecordset& time = store.colDatasets.Item("Time");
        QCOMPARE(time.State(), 1);
        QCOMPARE(time.RecordCount(), 0);
        QVERIFY(time.isBOF() && time.isEOF());
        QCOMPARE(time.fieldCount(), 2);
        QCOMPARE(time.Fields(1).Name(), QString("Time"));
    }

    void deletingAndReloadingDropsOldRowsAndFilter() {
        FixtureFolder fixture(Rows);
        clsDataLayer store;
        store.sfDatasetDelete("Simulation"); // nothing loaded yet: ignored
        QCOMPARE(store.sfDatasetLoad("Simulation", "Select * from TimeData"), QString());
        // The filter belongs to the dataset object, so it goes with the deletion. If it survived,
        // hour 1 would be missing from the reload.
        store.colDatasets.Item("Simulation").setFilter("Time =2");
        store.sfDatasetDelete("Simulation");
        QCOMPARE(store.colDatasets.Count(), 0);
        QCOMPARE(store.sfDatasetLoad("Simulation", "Select * from TimeData Where ID <= 2"),
                 QString());
        AdoRecordset& simulation = store.colDatasets.Item("Simulation");
        QCOMPARE(simulation.Filter(), QString());
        QCOMPARE(columnValues(simulation, "Time"), (QStringList{"1", "2"}));
        store.sfDatasetDelete("Unknown");
        QCOMPARE(store.colDatasets.Count(), 1);
    }

    void aMissingFileFailsAndCreatesNoDataset() {
        QTemporaryDir folder;
        setProgramFolder(folder.path());
        clsDataLayer store;
        // The folder is empty. The failed open must neither create a dataset nor leave its name
        // behind, so Item() raises an error for it too.
        QCOMPARE(raisedNumber([&] { return store.sfDatasetLoad("Soil", SoilSql); }),
                 SQLITE_CANTOPEN);
        QCOMPARE(store.colDatasets.Count(), 0);
        QCOMPARE(raisedNumber([&] { store.colDatasets.Item("Soil"); }), 5);
        setProgramFolder(QString());
    }

    void aFailedCopyKeepsTheRowsCopiedSoFar() {
        FixtureFolder fixture(Rows);
        clsDataLayer store;
        const NumberedError failure = raised([&] {
            return store.sfDatasetLoad("Flow", "Select * from FlowRateData Order by FlowRateNo");
        });
        QCOMPARE(failure.number(), ErrorNumbers::CannotHoldValue);
        QCOMPARE(failure.description(),
                 "The value 'fast' cannot be stored in the numeric column 'FlowRate' of 'Flow' "
                 "read from '" +
                     fixture.databasePath() + "'.");
        // The row with 'fast' had already been added when its value was refused, so the count is
        // 2. The first row is whole, but the presence of the dataset does not mean a complete
        // load.
        AdoRecordset& flow = store.colDatasets.Item("Flow");
        QCOMPARE(flow.RecordCount(), 2);
        flow.MoveFirst();
        QCOMPARE(flow.value("FlowRate"), QVariant(2.0));
    }

    // Date literals between '#' characters, as the program writes them or in the fixed forms,
    // compare with the stored dates; '#' in text literals and bracketed names stays text.
    void readsDateLiterals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QStringList>("times");
        // Two readings are possible, 4 May and 5 April. The C locale puts the month first, which
        // is hour 2's date.
        QTest::newRow("month first") << "C"
                                     << "Measured = #4/5/2003#" << QStringList{"2"};
        QTest::newRow("year first") << "C"
                                    << "Measured = # 2003-04-05 #" << QStringList{"2"};
        // Two-digit years fall into different centuries: 03 is 2003, while 99 in the next row is
        // 1999.
        QTest::newRow("two-digit year 03") << "C"
                                           << "Measured = #4-5-03#" << QStringList{"2"};
        QTest::newRow("two-digit year 99") << "C"
                                           << "Measured = #12/31/99#" << QStringList{"1"};
        // 1:07:09 PM is 13:07:09, so this finds hour 3 and not hour 2, the same day at midnight.
        QTest::newRow("12-hour time") << "C"
                                      << "Measured = #4/5/2003 1:07:09 PM#" << QStringList{"3"};
        QTest::newRow("24-hour time") << "C"
                                      << "Measured = #2003/4/5 13:07:09#" << QStringList{"3"};
        // A literal without a date counts as day 0, 1899-12-30, where hour 4 was measured.
        QTest::newRow("time alone") << "C"
                                    << "Measured = #13:07:09#" << QStringList{"4"};
        // Hour 1 lies before 2000 and hour 4 in 1899, so both fall out; hours 2 and 3 lie before 6
        // April 2003.
        QTest::newRow("range") << "C"
                               << "Measured > #1/1/2000# and Measured < #2003-04-06#"
                               << QStringList{"2", "3"};
        // Hashes in text and in a bracketed name must be left alone, also after the doubled quote
        // in 'it''s #', which does not end the text. The added conditions are true for the rows,
        // so hour 2 alone remains.
        QTest::newRow("hashes in text and names")
            << "C"
            << "Measured = #4/5/2003# and '#1#' <> 'it''s #' and Time in "
               "(Select Time as [T#] from TimeData)"
            << QStringList{"2"};
        // Day first, 05/04 is 5 April. Read month first it would be 4 May, which no row has.
        QTest::newRow("the locale's order, day first")
            << "en_GB"
            << "Measured = #05/04/2003#" << QStringList{"2"};
    }
    void readsDateLiterals() {
        QFETCH(QString, locale);
        QFETCH(QString, condition);
        QFETCH(QStringList, times);
        FixtureFolder fixture(DatedRows);
        QCOMPARE(fixture.error(), QString());
        QLocale::setDefault(QLocale(locale));
        clsDataLayer store;
        QCOMPARE(store.sfDatasetLoad("Time", "Select Time from TimeData Where " + condition +
                                                 " Order by Time"),
                 QString());
        QLocale::setDefault(QLocale::c());
        QCOMPARE(columnValues(store.colDatasets.Item("Time"), "Time"), times);
    }

    // The dates sfSqlValue writes in the user's locale read back as the same moment.
    void readsTheDatesTheProgramWrites_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"C", "en_US", "de_DE", "en_GB", "fr_FR"})
            QTest::newRow(locale) << locale;
    }
    void readsTheDatesTheProgramWrites() {
        QFETCH(QString, locale);
        FixtureFolder fixture(DatedRows);
        QLocale::setDefault(QLocale(locale));
        // The date alone equals midnight, so it finds hour 2, and the date with 13:07:09 finds
        // hour 3.
        const QString condition =
            "Measured = " + sfSqlValue(QDate(2003, 4, 5)) +
            " or Measured = " + sfSqlValue(QDateTime(QDate(2003, 4, 5), QTime(13, 7, 9)));
        clsDataLayer store;
        // The error is caught as a value, so the default locale is put back before a check can
        // leave the function.
        const NumberedError failure = raised([&] {
            return store.sfDatasetLoad("Time", "Select Time from TimeData Where " + condition +
                                                   " Order by Time");
        });
        QLocale::setDefault(QLocale::c());
        QVERIFY2(failure.number() == 0, qPrintable(failure.description()));
        QCOMPARE(columnValues(store.colDatasets.Item("Time"), "Time"), (QStringList{"2", "3"}));
    }

    void refusesLiteralsThatNameNoDate_data() {
        QTest::addColumn<QString>("literal");
        QTest::newRow("month 31") << "#31/31/2003#";
        QTest::newRow("words") << "#soon#";
        QTest::newRow("empty") << "##";
        QTest::newRow("unclosed") << "#4/5/2003";
    }
    void refusesLiteralsThatNameNoDate() {
        QFETCH(QString, literal);
        FixtureFolder fixture(DatedRows);
        clsDataLayer store;
        const NumberedError failure = raised([&] {
            return store.sfDatasetLoad("Time",
                                       "Select * from TimeData Where Measured = " + literal);
        });
        QCOMPARE(failure.number(), ErrorNumbers::SyntaxErrorInDate);
        QVERIFY2(failure.description().startsWith("Syntax error in date in query expression '" +
                                                  literal + "'"),
                 qPrintable(failure.description()));
        QVERIFY2(failure.description().contains(fixture.databasePath()),
                 qPrintable(failure.description()));
        // The literal is refused before a dataset is made, unlike a value that fails during
        // copying, which leaves a partly filled one.
        QCOMPARE(store.colDatasets.Count(), 0);
    }

    // A line is routine, tab, number, tab, description and newline, set behind whatever text came
    // before. Texts lose blanks at their ends, null counts as empty, and a number may come as
    // text.
    void buildsStatusLines_data() {
        QTest::addColumn<QVariant>("routine");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QVariant>("description");
        QTest::addColumn<QVariant>("previous");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QVariant("sfX") << QVariant(-46) << QVariant("Closed RS ")
                               << QVariant("") << "sfX\t-46\tClosed RS\n";
        QTest::newRow("null name")
            << QVariant() << QVariant("12") << QVariant("d") << QVariant() << "\t12\td\n";
        QTest::newRow("letters") << QVariant("r") << QVariant("abc") << QVariant("d") << QVariant()
                                 << "r\t0\td\n";
        // A half goes to the even neighbour: 2.5 becomes 2, and 3.5 in the next row 4.
        QTest::newRow("2.5") << QVariant("r") << QVariant(2.5) << QVariant("d") << QVariant()
                             << "r\t2\td\n";
        QTest::newRow("3.5") << QVariant("r") << QVariant(3.5) << QVariant("d") << QVariant()
                             << "r\t4\td\n";
        // 3e9 exceeds the largest 32-bit integer, 2147483647, and gives 0 instead of an error.
        QTest::newRow("overflow") << QVariant("r") << QVariant(3e9) << QVariant("d") << QVariant()
                                  << "r\t0\td\n";
        // Trimming takes blanks but no tabs, so a description can hold tabs of its own. A reader
        // that splits the line at tabs would then find extra fields.
        QTest::newRow("tabs stay") << QVariant(" r ") << QVariant(1) << QVariant("\td\t ")
                                   << QVariant() << "r\t1\t\td\t\n";
        QTest::newRow("chained") << QVariant("b") << QVariant(2) << QVariant("two")
                                 << QVariant("a\t1\tone\n") << "a\t1\tone\nb\t2\ttwo\n";
        // A list cannot become text, and the whole line is then replaced by one naming
        // dfSemCreate, so the routine passed in is lost.
        QTest::newRow("no text form")
            << QVariant("r") << QVariant(1) << QVariant("d") << QVariant(QVariantList{1, 2})
            << "dfSemCreate\t13\tCould not create Safe Error Message.\n";
    }
    void buildsStatusLines() {
        QFETCH(QVariant, routine);
        QFETCH(QVariant, number);
        QFETCH(QVariant, description);
        QFETCH(QVariant, previous);
        QFETCH(QString, expected);
        QCOMPARE(dfSemCreate(routine, number, description, previous), expected);
    }

    void movesDatasetsSafely() {
        Datasets datasets;
        QCOMPARE(sfMoveFirstAdd(datasets.closed), QString("sfMoveFirstAdd\t-46\tClosed RS\n"));
        QCOMPARE(sfMoveNextAdd(datasets.closed), QString("sfMoveNextAdd\t-46\tClosed RS\n"));
        QCOMPARE(sfMoveFirstAdd(datasets.empty), QString("sfMoveFirstAdd\t-46\tEmpty RS\n"));
        QCOMPARE(sfMoveNextAdd(datasets.empty), QString("sfMoveNextAdd\t-46\tEmpty RS\n"));
        QVERIFY(datasets.empty.isBOF() && datasets.empty.isEOF());
        // Three rows allow three moves from row 1: to 2, to 3 and past the end. Reaching the end
        // counts as success; the fourth move is refused.
        QCOMPARE(sfMoveFirstAdd(datasets.rows), QString());
        QCOMPARE(datasets.rows.value("Time"), QVariant(1));
        QCOMPARE(sfMoveNextAdd(datasets.rows), QString());
        QCOMPARE(sfMoveNextAdd(datasets.rows), QString());
        QCOMPARE(sfMoveNextAdd(datasets.rows), QString());
        QVERIFY(datasets.rows.isEOF());
        const QString refused = sfMoveNextAdd(datasets.rows);
        QVERIFY2(refused.startsWith("sfMoveNextAdd\t-46\tUnable to MoveNext Either BOF or EOF"),
                 qPrintable(refused));
        QVERIFY(refused.endsWith("\n") && refused.count('\n') == 1);
    }

    void writesSqlLiterals_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("integer") << QVariant(5) << "5";
        QTest::newRow("16-bit") << QVariant::fromValue<qint16>(-3) << "-3";
        QTest::newRow("byte") << QVariant::fromValue<uchar>(200) << "200";
        QTest::newRow("null") << QVariant() << "NULL";
        QTest::newRow("float 5") << QVariant(5.0f) << "5";
        QTest::newRow("float 2.5") << QVariant(2.5f) << "2.5";
        QTest::newRow("double") << QVariant(0.1) << "0.1";
        QTest::newRow("empty text") << QVariant("") << "''";
        // A quote inside text is doubled and the text is quoted, so one quote gives four.
        QTest::newRow("one quote") << QVariant("'") << "''''";
        QTest::newRow("name") << QVariant("O'Brien's") << "'O''Brien''s'";
        QTest::newRow("true") << QVariant(true) << "True";
        QTest::newRow("false") << QVariant(false) << "False";
        // Values with no SQL form give an empty string, not the NULL that a null value gives.
        QTest::newRow("list") << QVariant(QVariantList{1}) << "";
        QTest::newRow("bytes") << QVariant(QByteArray("ab")) << "";
    }
    void writesSqlLiterals() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(QLocale::German)); // a comma locale must not leak into SQL
        QCOMPARE(sfSqlValue(value), expected);
        QLocale::setDefault(QLocale::c());
    }

    void writesDatesBetweenHashes() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime moment(QDate(2003, 4, 5), QTime(13, 7, 9));
        const QString text = sfSqlValue(moment);
        // The time's exact form is left open, such as how the afternoon is marked; the date, the
        // hashes and the 12-hour clock are fixed.
        QVERIFY2(text.startsWith("#4/5/03 ") && text.endsWith("#") && text.contains("1:07:09"),
                 qPrintable(text));
        QCOMPARE(sfSqlValue(QDate(2003, 4, 5)), QString("#4/5/03#"));
        QLocale::setDefault(QLocale::c());
    }

    void convertsSafely() {
        QCOMPARE(sfSafeStr(QVariant()), QString());
        QCOMPARE(sfSafeStr("  a b  "), QString("a b"));
        QCOMPARE(sfSafeStr(2.5), QString("2.5"));
        QCOMPARE(sfSafeStr(QVariant::fromValue<uchar>(7)), QString("7"));
        QCOMPARE(sfSafeLng("12"), 12);
        QCOMPARE(sfSafeLng(QVariant()), 0);
        QCOMPARE(sfSafeLng(-2.5), -2);
    }

    void refusesDelaysOutOfRange() {
        // The counter shows that a refused delay returns before the clock is read. The limits
        // themselves are allowed: 0 and 10000 pass in the next test.
        int reads = 0;
        setTickSource([&reads] { return static_cast<quint32>(++reads); });
        QCOMPARE(sfPause(-1), QString("Error sfPause, delay negative"));
        QCOMPARE(sfPause(10001), QString("Error sfPause, Maximum delay exceeded"));
        QCOMPARE(reads, 0);
        // The lambda refers to a local variable, so it must not stay installed after this
        // function.
        setTickSource({});
    }

    // The clock gains 10 at each reading. The first reading gives the start, and the pause ends
    // once the difference reaches the delay: 500 takes 50 more, so 51 readings, 10000 takes 1001
    // and 0 takes 2. Starting 256 below the wrap, the count passes zero within the 500, so the
    // difference has to be taken in unsigned 32-bit arithmetic.
    void pausesAcrossTheWrapOfTheTickCount_data() {
        QTest::addColumn<qint16>("delay");
        QTest::addColumn<quint32>("start");
        QTest::addColumn<int>("reads");
        QTest::newRow("500 before the wrap") << qint16(500) << quint32(0xFFFFFF00u) << 51;
        QTest::newRow("10000") << qint16(10000) << quint32(7) << 1001;
        QTest::newRow("0") << qint16(0) << quint32(0xFFFFFFFFu) << 2;
    }
    void pausesAcrossTheWrapOfTheTickCount() {
        QFETCH(qint16, delay);
        QFETCH(quint32, start);
        QFETCH(int, reads);
        quint32 ticks = start;
        int count = 0;
        setTickSource([&] {
            ++count;
            const quint32 now = ticks;
            ticks += 10; // each reading finds ten milliseconds more
            return now;
        });
        bool eventRan = false;
        // A timer of 0 fires only when events are processed, so this shows that sfPause serves the
        // event loop while it waits, even for a delay of 0.
        QTimer::singleShot(0, this, [&eventRan] { eventRan = true; });
        QCOMPARE(sfPause(delay), QString());
        setTickSource({});
        QCOMPARE(count, reads);
        QVERIFY(eventRan);
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
