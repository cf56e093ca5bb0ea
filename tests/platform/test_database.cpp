/*
 * Checks the ADO-style connection and recordset against small SQLite database files, then value
 * conversions and the names given to widget kinds. A FixtureFolder made from Rows supplies the
 * database, the query helper opens a connection and a recordset on it, and the slots move through,
 * filter and read that recordset. Expected failures run inside raised, which hands back a
 * NumberedError to compare by number and description. A slot ending in _data fills the table that
 * Qt Test feeds, row by row, to the slot of the same name. The slots share no members, so each one
 * builds what it needs.
 */
#include "platform/core/NumberedError.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/AdoTypes.h"
#include "platform/widgets/ControlKind.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/Raised.h"

#include <QtTest>
#include <QtWidgets>
#include <memory>

namespace {
// TimeData is filled but not created here, so the fixture has to supply that table. Its second
// column holds 2 twice, in rows 2 and 4, which the filter test counts on. The Pipe row carries the
// NULLs, and '007' shows whether a memo keeps its leading zeros.
const QString Rows = QStringLiteral(
    "CREATE TABLE Prices (Item TEXT(20), Cost CURRENCY, Count SMALLINT, Weight SINGLE,"
    " Note MEMO, Sold DATETIME, Flag BIT);"
    "INSERT INTO Prices VALUES ('Dripper', 1.25, 3, 0.5, '007', '2001-02-03T04:05:06', 1);"
    "INSERT INTO Prices VALUES ('Pipe', 12, NULL, 2.5, NULL, NULL, 0);"
    "INSERT INTO TimeData VALUES (1, 1), (2, 2), (3, 3), (4, 2);");

QString connectionText(const QString& folder) {
    // The blank after "Data Source=" and the backslash before the file name are deliberate input:
    // for the folder /tmp/x the text ends in "= /tmp/x\trickle.mdb", and the connection must still
    // arrive at /tmp/x/trickle.mdb.
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source= ") + folder +
           QStringLiteral("\\trickle.mdb");
}

// Opens connection and recordset in one go, so a test that wraps this call in raised catches a
// failure from either step.
std::unique_ptr<AdoRecordset> query(const QString& folder, const QString& sql) {
    // Shared because the recordset is handed the connection too: once this local pointer goes at
    // the return, the connection lives on only if the recordset holds it.
    auto connection = std::make_shared<AdoConnection>();
    connection->setConnectionString(connectionText(folder));
    connection->Open();
    auto recordset = std::make_unique<AdoRecordset>();
    recordset->Open(sql, connection, AdoRecordset::adOpenDynamic, AdoRecordset::adLockOptimistic,
                    AdoRecordset::adCmdText);
    return recordset;
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void opensTheFileTheConnectionTextNames() {
        FixtureFolder fixture(Rows);
        // Checked before anything is opened, so that a fixture that could not be built shows its
        // own message and not a puzzling open failure.
        QCOMPARE(fixture.error(), QString());
        AdoConnection connection;
        connection.setConnectionString(connectionText(fixture.path()));
        QCOMPARE(connection.databasePath(), fixture.databasePath());
        // The three arguments spell out a blank user, a blank password and -1 for the options;
        // query calls the same method with none. State then reads 1 for open and 0 for closed.
        connection.Open(QString(), QString(), -1);
        QCOMPARE(connection.State(), 1);
        connection.Close();
        QCOMPARE(connection.State(), 0);
    }

    void refusesOtherProviders() {
        AdoConnection connection;
        // Set outside raised on purpose: taking the text must not throw, and the unknown provider
        // is reported only by Open.
        connection.setConnectionString("Provider=SQLOLEDB;Data Source= /tmp\\trickle.mdb");
        QCOMPARE(raised([&] { connection.Open(); }).number(), ErrorNumbers::ProviderNotFound);
    }

    void reportsAMissingFileWithoutCreatingIt() {
        QTemporaryDir folder;
        const NumberedError error = raised([&] { query(folder.path(), "Select 1"); });
        // The error number is SQLite's own result code, passed on unchanged, while the description
        // has to name the path with forward slashes.
        QCOMPARE(error.number(), SQLITE_CANTOPEN);
        QVERIFY2(error.description().contains(folder.filePath("trickle.mdb")),
                 qPrintable(error.description()));
        // SQLite can create a missing file while opening it, which would leave an empty database
        // behind for the next start to find.
        QVERIFY(!QFile::exists(folder.filePath("trickle.mdb")));
    }

    void reportsFilesThatAreNotDatabases_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The text is 32 bytes long and repeated 200 times, so the file has 6400 bytes, far more
        // than a SQLite header, and fails for its content and not for being short.
        QTest::newRow("text") << QByteArray("Standard Jet DB, but not really\n").repeated(200);
        // SQLite by itself takes a file of no bytes for a new, empty database, so this row needs a
        // check that goes beyond SQLite's own.
        QTest::newRow("empty") << QByteArray();
    }
    void reportsFilesThatAreNotDatabases() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir folder;
        QFile file(folder.filePath("trickle.mdb"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before the database code opens the same file.
        file.close();
        // "Select 1" names no table, so an error can only be about the file and not about
        // something the query failed to find.
        const NumberedError error = raised([&] { query(folder.path(), "Select 1"); });
        QCOMPARE(error.number(), SQLITE_NOTADB);
        QVERIFY2(error.description().contains(file.fileName()), qPrintable(error.description()));
    }

    // The three rows end in the same SQLITE_ERROR, so only the description tells them apart. It
    // must carry both SQLite's wording, which names the culprit, and the path of the database.
    void reportsQueryFailuresNamingTableColumnAndFile_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("named");
        QTest::newRow("table") << "Select * from [BuriedData-c9]"
                               << "BuriedData-c9";
        QTest::newRow("column") << "Select Radius from TimeData"
                                << "Radius";
        QTest::newRow("syntax") << "Selec * from TimeData"
                                << "syntax error";
    }
    void reportsQueryFailuresNamingTableColumnAndFile() {
        QFETCH(QString, sql);
        QFETCH(QString, named);
        FixtureFolder fixture(Rows);
        const NumberedError error = raised([&] { query(fixture.path(), sql); });
        QCOMPARE(error.number(), SQLITE_ERROR);
        QVERIFY2(error.description().contains(named), qPrintable(error.description()));
        QVERIFY2(error.description().contains(fixture.databasePath()),
                 qPrintable(error.description()));
    }

    void neverWritesTheDatabase() {
        FixtureFolder fixture(Rows);
        // The statement is valid and TimeData exists, so the refusal comes from the way the file
        // is opened, even though query asks for a dynamic cursor with optimistic locking.
        const NumberedError error =
            raised([&] { query(fixture.path(), "Insert into TimeData values (9, 9)"); });
        QCOMPARE(error.number(), SQLITE_READONLY);
    }

    void describesColumnsFromTheirDeclaredTypes() {
        FixtureFolder fixture(Rows);
        // The star gives the seven declared columns. "Count + 1" adds an eighth that has no
        // declared type, and such a column must be described as a Variant of size 16.
        auto prices = query(fixture.path(), "Select *, Count + 1 from Prices");
        // One pair of type and size for each column, in the order of the CREATE TABLE. Only the
        // TEXT column takes its size from the declaration, 20 from TEXT(20); the others have a
        // size fixed by their type.
        const QList<QPair<int, qint32>> expected{{AdoType::VarWChar, 20},
                                                 {AdoType::Currency, 8},
                                                 {AdoType::SmallInt, 2},
                                                 {AdoType::Single, 4},
                                                 {AdoType::LongVarWChar, 536870910},
                                                 {AdoType::Date, 8},
                                                 {AdoType::Boolean, 2},
                                                 {AdoType::Variant, 16}};
        // Must come before the loop: it stops the test on a mismatch, so expected.at(c) cannot run
        // past the end of the list.
        QCOMPARE(prices->fieldCount(), expected.size());
        for (int c = 0; c < prices->fieldCount(); ++c) {
            QCOMPARE(prices->Fields(c).Type(), expected.at(c).first);
            QCOMPARE(prices->Fields(c).DefinedSize(), expected.at(c).second);
        }
        QCOMPARE(prices->Fields(1).Name(), QString("Cost"));
        // Values are expected in the form of the declared column type: the ISO text in Sold as a
        // date and time, the 1 in Flag as true, and Note still as text. Without an Order by, the
        // test relies on the rows coming back as they were inserted, Dripper first.
        QCOMPARE(prices->value("Cost"), QVariant(1.25));
        QCOMPARE(prices->value("Note"), QVariant(QString("007")));
        QCOMPARE(prices->value("Sold"), QVariant(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6))));
        QCOMPARE(prices->value("Flag"), QVariant(true));
        prices->MoveNext();
        QCOMPARE(prices->value("Cost"), QVariant(12.0));
        QVERIFY(isNullValue(prices->value("Count")));
    }

    void movesOverRowsBetweenBofAndEof() {
        FixtureFolder fixture(Rows);
        auto times = query(fixture.path(), "Select * from TimeData Order by ID");
        QVERIFY(!times->isBOF() && !times->isEOF());
        QCOMPARE(times->RecordCount(), 4);
        // Field names match without regard to case, "id" here and "ID" below. The fourth MoveNext
        // steps past the last row to EOF without an error; only a further one raises
        // NoCurrentRecord.
        for (int id = 1; id <= 4; ++id, times->MoveNext())
            QCOMPARE(times->Fields("id").Value(), QVariant(id));
        QVERIFY(times->isEOF());
        QCOMPARE(raised([&] { times->MoveNext(); }).number(), ErrorNumbers::NoCurrentRecord);
        QCOMPARE(raised([&] { times->value("Time"); }).number(), ErrorNumbers::NoCurrentRecord);
        // MoveFirst recovers from EOF. A current row is needed for the next check but one, since
        // without a row the read would fail for that reason and not for the unknown column.
        times->MoveFirst();
        QCOMPARE(times->value("ID"), QVariant(1));
        QCOMPARE(raised([&] { times->value("Radius"); }).number(), ErrorNumbers::ItemNotFound);

        // With no rows BOF and EOF are both true, yet the two columns are still described.
        auto none = query(fixture.path(), "Select * from TimeData Where ID > 9");
        QVERIFY(none->isBOF() && none->isEOF());
        QCOMPARE(none->RecordCount(), 0);
        QCOMPARE(none->fieldCount(), 2);
    }

    void filtersRowsByAColumnValue() {
        FixtureFolder fixture(Rows);
        auto times = query(fixture.path(), "Select * from TimeData Order by ID");
        // Setting a filter also moves to the first match. "Time =2" keeps the rows (2, 2) and (4,
        // 2), so ID reads 2 at once and 4 after one step.
        times->setFilter("Time =2");
        QCOMPARE(times->RecordCount(), 2);
        QCOMPARE(times->value("ID"), QVariant(2));
        times->MoveNext();
        QCOMPARE(times->value("ID"), QVariant(4));
        // A filter that matches nothing is no error in itself; it leaves the recordset at EOF, and
        // only reading a value then fails.
        times->setFilter("Time =7");
        QVERIFY(times->isEOF());
        QCOMPARE(raised([&] { times->value("ID"); }).number(), ErrorNumbers::NoCurrentRecord);
        // Text without a comparison is a bad argument, whereas a well-formed filter on an unknown
        // column is a missing item.
        QCOMPARE(raised([&] { times->setFilter("Time"); }).number(), ErrorNumbers::BadArguments);
        QCOMPARE(raised([&] { times->setFilter("Hours =2"); }).number(),
                 ErrorNumbers::ItemNotFound);
        // An empty filter brings all four rows back, also after the two refused ones.
        times->setFilter(QString());
        QCOMPARE(times->RecordCount(), 4);

        auto prices = query(fixture.path(), "Select * from Prices");
        // Column names may stand in brackets and text in single quotes, and text compares without
        // regard to case: 'pipe' finds Pipe.
        prices->setFilter("[Item] ='pipe'");
        QCOMPARE(prices->RecordCount(), 1);
        QCOMPARE(prices->value("Cost"), QVariant(12.0));
    }

    void getsTheRowsColumnFirstFromTheCurrentRow() {
        FixtureFolder fixture(Rows);
        auto times = query(fixture.path(), "Select * from TimeData Order by ID");
        times->MoveNext();
        // The outer index is the column and the inner one the row. After one MoveNext the row with
        // ID 1 is left out, so the IDs are 2, 3, 4 and the times 2, 3, 2, and the call leaves the
        // recordset at EOF.
        const QVector<QVector<QVariant>> rows = times->GetRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (QVector<QVariant>{2, 3, 4}));
        QCOMPARE(rows.at(1), (QVector<QVariant>{2, 3, 2}));
        QVERIFY(times->isEOF());
    }

    // A recordset without a connection: the fields are appended while it is closed, and Open then
    // makes it usable with no rows. Until then even RecordCount raises ObjectClosed.
    void buildsADisconnectedDataset() {
        AdoRecordset dataset;
        dataset.setSource("Flow");
        dataset.appendField("FlowRateNo", AdoType::Integer, 4);
        dataset.appendField("FlowRate", AdoType::Double, 8);
        QCOMPARE(dataset.State(), 0);
        QCOMPARE(raised([&] { dataset.RecordCount(); }).number(), ErrorNumbers::ObjectClosed);
        dataset.Open();
        QCOMPARE(dataset.State(), 1);
        QVERIFY(dataset.isBOF() && dataset.isEOF());
        for (int row = 1; row <= 2; ++row) {
            // The second AddNew comes with no Update in between and must keep the first row, as
            // the count of 2 below shows.
            dataset.AddNew();
            dataset.Fields("FlowRateNo").setValue(row);
            // Text goes into a Double field and has to be converted: the last row is given "4" and
            // reads back as 4.0. That row stays current after Update.
            dataset.Fields("FlowRate").setValue(QString::number(row * 2));
        }
        dataset.Update();
        QCOMPARE(dataset.Source(), QString("Flow"));
        QCOMPARE(dataset.RecordCount(), 2);
        QCOMPARE(dataset.value("FlowRate"), QVariant(4.0));
        const NumberedError error = raised([&] { dataset.Fields("FlowRate").setValue("fast"); });
        QCOMPARE(error.number(), ErrorNumbers::CannotHoldValue);
        QVERIFY(error.description().contains("FlowRate"));
    }

    void convertsValuesForTheirUse_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("error");
        QTest::addColumn<double>("number");
        QTest::newRow("text number") << QVariant(" 2.5 ") << 0 << 2.5;
        // True becomes -1, the value it has in Visual Basic, and not the 1 that C++ would give.
        QTest::newRow("true") << QVariant(true) << 0 << -1.0;
        QTest::newRow("null") << QVariant() << ErrorNumbers::InvalidUseOfNull << 0.0;
        QTest::newRow("letters") << QVariant("abc") << ErrorNumbers::TypeMismatch << 0.0;
        // Only the point is accepted as decimal separator, so "2,5" is refused and not read as 25
        // or 2.5.
        QTest::newRow("comma") << QVariant("2,5") << ErrorNumbers::TypeMismatch << 0.0;
    }
    void convertsValuesForTheirUse() {
        QFETCH(QVariant, value);
        QFETCH(int, error);
        QFETCH(double, number);
        double converted = 0;
        // Rows with error 0 rely on raised returning number 0 when nothing is thrown. When
        // doubleValue throws, the assignment never happens and converted keeps its 0, which is why
        // the failing rows expect 0.0.
        const NumberedError failure =
            raised([&] { converted = doubleValue(value, QStringLiteral("column 'r'")); });
        QCOMPARE(failure.number(), error);
        QCOMPARE(converted, number);
        if (error)
            QVERIFY(failure.description().contains("column 'r'"));
    }

    void roundsAndRangeChecksWholeNumbers() {
        // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The 16-bit range ends
        // at 32767, so 40000 overflows here but fits longValue.
        QCOMPARE(integerValue(2.5, "x"), qint16(2));
        QCOMPARE(integerValue("3.5", "x"), qint16(4));
        QCOMPARE(raised([] { integerValue(40000, "x"); }).number(), ErrorNumbers::Overflow);
        QCOMPARE(longValue(40000, "x"), 40000);
        QCOMPARE(raised([] { singleValue(1e300, "x"); }).number(), ErrorNumbers::Overflow);
        // Texts that read as no number at all are out of every range.
        QCOMPARE(raised([] { integerValue("nan", "x"); }).number(), ErrorNumbers::Overflow);
        QCOMPARE(raised([] { longValue(qQNaN(), "x"); }).number(), ErrorNumbers::Overflow);
    }

    void namesControlKinds() {
        QWidget window;
        // The window owns the controls and deletes them when the test ends. Labels, lists and
        // trees also derive from QFrame, so their kinds must be told before the general "Frame". A
        // slider has no kind of its own here and falls back to its class name.
        const QList<QPair<QObject*, QString>> controls{{new QLineEdit(&window), "TextBox"},
                                                       {new QLabel(&window), "Label"},
                                                       {new QListWidget(&window), "ListBox"},
                                                       {new QComboBox(&window), "ComboBox"},
                                                       {new QTreeWidget(&window), "ListView"},
                                                       {new QGroupBox(&window), "Frame"},
                                                       {new QFrame(&window), "Frame"},
                                                       {new QPushButton(&window), "CommandButton"},
                                                       {new QRadioButton(&window), "OptionButton"},
                                                       {new QCheckBox(&window), "CheckBox"},
                                                       {new QStatusBar(&window), "StatusBar"},
                                                       {new QTimer(&window), "Timer"},
                                                       {new QToolBar(&window), "Toolbar"},
                                                       {new QMenu(&window), "Menu"},
                                                       {new QAction(&window), "Menu"},
                                                       {new QSlider(&window), "QSlider"}};
        for (const auto& [control, kind] : controls)
            QCOMPARE(controlKindName(control), kind);
    }
};

// Creates a QApplication, which the widgets in namesControlKinds cannot do without.
QTEST_MAIN(TestDatabase)
#include "test_database.moc"
