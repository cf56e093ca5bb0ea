/*
 * Checks how clsUserConLayer shows the datasets of a clsDataLayer in Qt widgets, using a small
 * fixture database. A test gives its controls a data field such as "Soil.Name", loads a dataset
 * under the name before the dot, and passes the window to one of the show methods. These return an
 * empty string on success, while failures are caught as raised error numbers. Fixture and store
 * are built anew for each test and data row; the binding object lives through the whole run.
 */
#include "data/WindowControls.h"
#include "data/clsDataLayer.h"
#include "data/clsUserConLayer.h"
#include "platform/core/NumberedError.h"
#include "platform/core/StatusText.h"
#include "platform/core/Twips.h"
#include "platform/database/AdoRecordset.h"
#include "settings/basIndProfile.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/Raised.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Later tests rely on these rows: Loam's NULL classification and the NULL name in Odd provoke the
// null errors, Price brings SoilTypeData to six columns, and the three flow rates 2, 4 and 8 have
// the numbers 1, 2 and 3.
const QString Rows =
    QStringLiteral("ALTER TABLE SoilTypeData ADD COLUMN Price CURRENCY;"
                   "INSERT INTO SoilTypeData VALUES (1, 'Sand', 'Coarse', 5, 'Sand', 1.25),"
                   " (2, 'Loam', 'Medium', 22, NULL, 3.5);"
                   "INSERT INTO FlowRateData VALUES (1, 2), (2, 4), (3, 8);"
                   "CREATE TABLE Odd (Name TEXT, SoilTypeNo INTEGER, Note TEXT);"
                   "INSERT INTO Odd VALUES (NULL, 1, 'x');");

QStringList itemsOf(const QComboBox* combo) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// The window is the control's parent: it deletes the control, and it is all the show methods are
// given to find it by.
template <typename Control> Control* bound(QWidget* window, const char* dataField) {
    auto* control = new Control(window);
    WindowControls::setDataField(control, QString::fromLatin1(dataField));
    return control;
}
} // namespace

class TestBinding : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureFolder> fixture;
    std::unique_ptr<clsDataLayer> store;
    clsUserConLayer binding;

    // The reference is to the recordset kept in the store, the same one the binding reads, so a
    // test can move it before a show or look at its position afterwards.
    AdoRecordset& load(const QString& name, const QString& sql) {
        ignoreStatus(store->sfDatasetLoad(name, sql)); // always "": failures are raised
        return store->colDatasets.Item(name);
    }

private slots:
    void init() {
        fixture = std::make_unique<FixtureFolder>(Rows);
        QCOMPARE(fixture->error(), QString());
        store = std::make_unique<clsDataLayer>();
    }
    void cleanup() {
        // The store goes first, so the fixture it was loaded from still exists while it is
        // destroyed.
        store.reset();
        fixture.reset();
    }

    void splitsDataFieldsOfBindableControls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dataField");
        QTest::addColumn<QString>("dataset");
        QTest::addColumn<QString>("field");
        QTest::newRow("label") << "QLabel"
                               << "Soil.Name"
                               << "Soil"
                               << "Name";
        QTest::newRow("spaces") << "QLineEdit"
                                << "  Soil.Name  "
                                << "Soil"
                                << "Name";
        // Only the first dot separates, so the rest, "Rate.Max", is the field.
        QTest::newRow("first dot") << "QComboBox"
                                   << "Flow.Rate.Max"
                                   << "Flow"
                                   << "Rate.Max";
        QTest::newRow("no dot") << "QListWidget"
                                << "Flow"
                                << ""
                                << "";
        // A button and a list view give empty names although their data field is well formed: the
        // kind of control decides.
        QTest::newRow("button") << "QPushButton"
                                << "Flow.FlowRate"
                                << ""
                                << "";
        QTest::newRow("list view") << "QTreeWidget"
                                   << "Soil.Name"
                                   << ""
                                   << "";
    }
    void splitsDataFieldsOfBindableControls() {
        QFETCH(QString, kind);
        QFETCH(QString, dataField);
        QFETCH(QString, dataset);
        QFETCH(QString, field);
        QWidget window;
        std::unique_ptr<QWidget> control;
        if (kind == "QLabel")
            control = std::make_unique<QLabel>();
        else if (kind == "QLineEdit")
            control = std::make_unique<QLineEdit>();
        else if (kind == "QComboBox")
            control = std::make_unique<QComboBox>();
        else if (kind == "QListWidget")
            control = std::make_unique<QListWidget>();
        else if (kind == "QPushButton")
            control = std::make_unique<QPushButton>();
        else
            control = std::make_unique<QTreeWidget>();
        // Data field and tag get the same text, so one table of cases serves the getters for both.
        WindowControls::setDataField(control.get(), dataField);
        WindowControls::setTag(control.get(), dataField);
        // Starting from "x" shows that the getters overwrite their output even when the result is
        // empty.
        QString gotDataset = "x", gotField = "x";
        QCOMPARE(binding.sfGetDatasetForControl(control.get(), gotDataset), QString());
        QCOMPARE(binding.sfGetFieldForControl(control.get(), gotField), QString());
        QCOMPARE(gotDataset, dataset);
        QCOMPARE(gotField, field);
        const bool isList = kind == "QComboBox" || kind == "QListWidget";
        // Only combo and list boxes name a dataset in their tag. For the label, gotDataset still
        // holds "Soil" from the call above, so the empty result has to be written by this call.
        QCOMPARE(binding.sfGetTagDatasetForControl(control.get(), gotDataset), QString());
        QCOMPARE(gotDataset, isList ? dataset : QString());
    }

    void fillsListsWithAColumn() {
        QWidget window;
        auto* combo = bound<QComboBox>(&window, "Flow.FlowRate");
        auto* list = bound<QListWidget>(&window, " Flow.FlowRateNo ");
        // These items must be gone afterwards: filling replaces the list and does not append to
        // it.
        list->addItems({"old", "older"});
        auto* unbound = bound<QComboBox>(&window, "Flow");
        auto* label = bound<QLabel>(&window, "Flow.FlowRate");
        AdoRecordset& flow = load("Flow", "Select * from FlowRateData Order by FlowRateNo");
        QCOMPARE(binding.sfColDataSetShow("Flow", store->colDatasets, &window), QString());
        QCOMPARE(itemsOf(combo), (QStringList{"2", "4", "8"}));
        QCOMPARE(combo->currentIndex(), 0);
        // Both lists hold all three rows after one call, so the second one filled starts again
        // from the first row.
        QCOMPARE(itemsOf(list), (QStringList{"1", "2", "3"}));
        QCOMPARE(unbound->count(), 0);
        QCOMPARE(label->text(), QString());
        QVERIFY(flow.isEOF()); // the list box came last
    }

    void showsTheCurrentRowInLabelsAndTextBoxes() {
        QWidget window;
        auto* label = bound<QLabel>(&window, "Soil.Name");
        auto* text = bound<QLineEdit>(&window, "Soil.Texture");
        // QLineEdit::setText() puts the cursor at the end, which is 6 for "Coarse". Finding it at
        // 3 afterwards shows that the binding puts it back.
        text->setText("abcdefgh");
        text->setCursorPosition(3);
        auto* price = bound<QLineEdit>(&window, "Soil.Price");
        WindowControls::setTag(price, "kept");
        auto* combo = bound<QComboBox>(&window, "Soil.Name");
        AdoRecordset& soil = load("Soil", "Select * from SoilTypeData Order by SoilTypeNo");
        soil.MoveFirst();
        QCOMPARE(binding.sfRowDataSetShow("Soil", store->colDatasets, &window), QString());
        QCOMPARE(label->text(), QString("Sand"));
        // A label's tag receives the row's SoilTypeNo, 1 for Sand; the tag of a text box is left
        // alone, as the price shows.
        QCOMPARE(WindowControls::tag(label), QString("1"));
        QCOMPARE(text->text(), QString("Coarse"));
        QCOMPARE(text->cursorPosition(), 3);
        // A currency column is shown in the format of the default locale, so the expected text is
        // built the same way and not written out.
        QCOMPARE(price->text(), QLocale().toCurrencyString(1.25));
        QCOMPARE(WindowControls::tag(price), QString("kept"));
        QCOMPARE(combo->count(), 0);
        // Showing the row leaves the recordset on it.
        QCOMPARE(soil.value("Name"), QVariant("Sand"));
    }

    void clearsControlsOfAnEmptyDataset() {
        QWidget window;
        auto* combo = bound<QComboBox>(&window, "Flow.FlowRate");
        combo->addItems({"a", "b"});
        auto* list = bound<QListWidget>(&window, "Flow.FlowRate");
        list->addItems({"1", "2", "3", "4", "5"});
        // Flow has no column Other. On an empty dataset the label is cleared without looking the
        // field up, whereas with rows a missing column raises an error, as the next test shows.
        auto* label = bound<QLabel>(&window, "Flow.Other");
        label->setText("old");
        auto* other = bound<QLabel>(&window, "Soil.Name");
        other->setText("kept");
        // The flow rates are numbered 1 to 3, so the condition leaves no row.
        load("Flow", "Select * from FlowRateData Where FlowRateNo > 5");
        QCOMPARE(binding.sfColDataSetShow("Flow", store->colDatasets, &window), QString());
        QCOMPARE(combo->count(), 0);
        QCOMPARE(list->count(), 0);
        QCOMPARE(label->text(), QString());
        // A control bound to another dataset keeps its text.
        QCOMPARE(other->text(), QString("kept"));
        label->setText("old");
        QCOMPARE(binding.sfRowDataSetShow("Flow", store->colDatasets, &window), QString());
        QCOMPARE(label->text(), QString());
    }

    void raisesForDataTheControlsCannotShow() {
        QWidget window;
        bound<QLabel>(&window, "Flow.Speed");
        load("Flow", "Select * from FlowRateData");
        QCOMPARE(raisedNumber(
                     [&] { return binding.sfRowDataSetShow("Flow", store->colDatasets, &window); }),
                 ErrorNumbers::ItemNotFound);
        // No dataset was loaded under the name "Time".
        QCOMPARE(raisedNumber(
                     [&] { return binding.sfColDataSetShow("Time", store->colDatasets, &window); }),
                 5);
        // A window of its own for each case, so that a control of an earlier case cannot raise its
        // error first.
        QWidget nullWindow;
        bound<QComboBox>(&nullWindow, "Odd.Name");
        load("Odd", "Select * from Odd");
        const NumberedError null = raised(
            [&] { return binding.sfColDataSetShow("Odd", store->colDatasets, &nullWindow); });
        QCOMPARE(null.number(), ErrorNumbers::InvalidUseOfNull);
        QCOMPARE(null.description(), "Invalid use of Null (column 'Name' of 'Odd' read from '" +
                                         fixture->databasePath() + "')");
        // FlowRate exists, so the error comes from the tag. In the first window the field Speed
        // would raise the same number and hide this.
        QWidget noNumber;
        bound<QLabel>(&noNumber, "Flow.FlowRate");
        QCOMPARE(raisedNumber([&] {
                     return binding.sfRowDataSetShow("Flow", store->colDatasets, &noNumber);
                 }),
                 ErrorNumbers::ItemNotFound); // there is no SoilTypeNo for the tag
    }

    void fillsTheSoilListView() {
        QWidget window;
        // The list view needs no data field: sfLVDataSetShow() finds it in the window.
        auto* listView = new QTreeWidget(&window);
        listView->resize(400, 200);
        // Only Sand is selected, as Loam's NULL classification would raise an error.
        load("Soil", "Select Name,Texture,[Clay (%)],[Soil Classification] from SoilTypeData "
                     "Where SoilTypeNo = 1");
        QCOMPARE(binding.sfLVDataSetShow("Soil", store->colDatasets, &window), QString());
        QCOMPARE(window.size(), QSize(twipsToPixels(6825), twipsToPixels(4200)));
        QCOMPARE(listView->columnCount(), 4);
        const QStringList headers{"Name", "Texture", "Clay (%)", "Soil Classification"};
        // The view was made 400 wide above, so the first column gets 0.25 * 400 = 100.
        const QList<int> widths{100, 120, 80, 48}; // 0.25, 0.3, 0.2 and 0.12 of 400
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(listView->headerItem()->text(c), headers.at(c));
            QCOMPARE(listView->header()->sectionSize(c), widths.at(c));
        }
        QCOMPARE(listView->topLevelItemCount(), 1);
        const QTreeWidgetItem* row = listView->topLevelItem(0);
        QCOMPARE(QStringList({row->text(0), row->text(1), row->text(2), row->text(3)}),
                 (QStringList{"Sand", "Coarse", "5", "Sand"}));
        // The view is still filled from the first call, and filling it again raises an error.
        QCOMPARE(raisedNumber(
                     [&] { return binding.sfLVDataSetShow("Soil", store->colDatasets, &window); }),
                 35602);
    }

    void refusesWhatTheListViewCannotHold_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("error");
        // The cast gives the value the exact type of the column, int, which QFETCH needs.
        QTest::newRow("null") << "Select Name,Texture,[Soil Classification] from SoilTypeData"
                              << int(ErrorNumbers::InvalidUseOfNull);
        // The result also contains Loam's NULL, yet 9 is expected: the sixth column is refused
        // before that row is reached.
        QTest::newRow("six columns") << "Select * from SoilTypeData" << 9;
    }
    void refusesWhatTheListViewCannotHold() {
        QFETCH(QString, sql);
        QFETCH(int, error);
        QWidget window;
        new QTreeWidget(&window);
        load("Soil", sql);
        QCOMPARE(raisedNumber(
                     [&] { return binding.sfLVDataSetShow("Soil", store->colDatasets, &window); }),
                 error);
    }
};

QTEST_MAIN(TestBinding)
#include "test_binding.moc"
