/*
 * Runs ExportSimulationData end to end: real windows, a small fixture database and files on disk,
 * with the dialogs answered by code. The export blocks inside its modal dialogs, so a test queues
 * the answers with chooseFile or whenModal first, then makes the call, then compares what lies in
 * the data folder. Failures reach the user in a message box, so the tests expect an empty return
 * string even when the export fails. The slots share one fixture folder, whose data files are
 * removed before each run.
 */
#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "data/clsBusinessLayer.h"
#include "graph/GraphEllipse.h"
#include "output/basExport.h"
#include "platform/core/ProgramFolder.h"
#include "tests/output/WindowList.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WhenModal.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {

// The date after this prefix changes from run to run, so tests compare the first line by its start
// or put a placeholder in the date's place.
const char* const HeaderStart = "Ombrix Simulation Data         Generated: ";

// A small database: soil 1 has data for both flow rates in the dry buried table and for the
// first flow rate in the wet surface table; soil 2 has a null radius; soil 3 has no rows.
const char* const FixtureSql[] = {
    "CREATE TABLE SoilTypeData (SoilTypeNo INTEGER, Name TEXT, Texture TEXT,"
    " [Clay (%)] INTEGER, [Soil Classification] TEXT)",
    "INSERT INTO SoilTypeData VALUES (1, 'Sandy Loam', 'Light', 10, 'A'),"
    " (2, 'Clay', 'Heavy', 50, 'B'), (3, 'Silt', 'Medium', 20, 'C')",
    "CREATE TABLE FlowRateData (FlowRateNo INTEGER, FlowRate INTEGER)",
    "INSERT INTO FlowRateData VALUES (1, 2), (2, 4)",
    "CREATE TABLE TimeData (ID INTEGER, Time INTEGER)",
    "INSERT INTO TimeData VALUES (1, 1), (2, 2), (3, 3)",
    "CREATE TABLE [BuriedData-c] (ID INTEGER, SoilType INTEGER, FlowRate INTEGER,"
    " Time INTEGER, r SINGLE, zplus SINGLE, zminus SINGLE)",
    "INSERT INTO [BuriedData-c] VALUES (1, 1, 1, 1, 9, 9, 9),"
    " (2, 1, 2, 2, 0.2, 0.25, 0.1), (3, 1, 2, 1, 0.1, 0.15, 0.05),"
    " (4, 1, 2, 3, 0.3, 0.35, 0.125), (5, 2, 1, 1, NULL, 0.1, 0.1)",
    "CREATE TABLE [SurfaceData-c3] (ID INTEGER, SoilType INTEGER, FlowRate INTEGER,"
    " Time INTEGER, z SINGLE, r SINGLE)",
    "INSERT INTO [SurfaceData-c3] VALUES (1, 1, 1, 1, 0.2, 0.1), (2, 1, 1, 2, 0.3, 0.2)",
};

// Joins the statements into one script with a ';' after each. The commas of the array separate
// statements, while neighbouring literals without a comma form one, so a dropped comma would fuse
// two statements with no ';' between them.
QString fixtureSql() {
    QString sql;
    for (const char* statement : FixtureSql)
        sql += QString::fromLatin1(statement) + QLatin1Char(';');
    return sql;
}

// Filled by position in braces, so the order of the fields matters to every test that adds a
// window.
struct Case {
    QString title;
    bool buried;
    QString water; // "Dry", "Moist" or "Wet"
    // Holds a SoilTypeNo of the fixture as text. It is independent of the soil name on show, which
    // stays "Sandy Loam" for each tag.
    QString soilTag;
    // Zero-based position in the flow list, whereas FlowRateNo in the tables starts at 1: index 1
    // shows "4" and belongs to the rows with FlowRate 2.
    int flowIndex;
};

// Simulation windows with the controls the query layer reads and a described graph.
class ExportWindows : public WindowList {
public:
    // Builds a window that looks like a finished simulation and returns a plain pointer to it. The
    // list stays the owner, so the pointer is good only as long as this object lives.
    QWidget* add(const Case& c) {
        auto window = std::make_unique<QWidget>();
        window->setWindowTitle(c.title);
        const SimulationControls::Set controls = SimulationControls::buildBare(window.get());
        (c.buried ? controls.buried : controls.surface)->setChecked(true);
        // "Dry" has no branch: the window then keeps the water choice that buildBare leaves.
        if (c.water == "Moist")
            controls.moist->setChecked(true);
        else if (c.water == "Wet")
            controls.wet->setChecked(true);
        controls.soil->setText(QStringLiteral("Sandy Loam"));
        WindowControls::setTag(controls.soil, c.soilTag);
        controls.flow->addItems({"2", "4"});
        controls.flow->setCurrentIndex(c.flowIndex);
        controls.time->addItems({"1", "2", "3"});
        // The export takes its descriptive lines from the graph and its rows from the query. These
        // texts must therefore agree with the controls above: "4" here comes out as "FlowRate:
        // 4L/Hr" and 0.25 as "Buried at 0.25 (m)".
        GraphEllipse* graph = controls.graph;
        graph->setSoilType("Sandy Loam");
        graph->setFlowRate(c.flowIndex == 0 ? "2" : "4");
        graph->setWaterContent(c.water == "Dry" ? "Dry (10m Suction)" : "Wet (3m Suction)");
        graph->setEmitterDepth(0.25f);
        WindowControls::create(SimulationControls::QueryLayer, window.get());
        return keep(std::move(window));
    }
};

// The save dialog's state as it was shown.
struct DialogState {
    QString directory;
    QString proposedName;
    QStringList filters;
    bool confirmsOverwrite = false;
    // Stays empty when no overwrite question was asked.
    QString question;
};

// Types the name into Qt's own save dialog and accepts it, answering an overwrite question
// with `replace`; then runs `after` (once the dialog has been answered).
void chooseFile(const QString& path, DialogState* seen = nullptr, bool replace = true,
                std::function<void()> after = {}) {
    // The handler runs after chooseFile has returned, so it captures copies. `seen` is copied as a
    // pointer only: the DialogState behind it must outlive the export call.
    whenModal<QFileDialog>([=](QFileDialog* dialog) {
        // The line edit looked up next is a child widget of Qt's own dialog; a native one has no
        // such child.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        // Read before the name is typed, as the proposed name would otherwise be the test's own
        // path.
        if (seen) {
            seen->directory = dialog->directory().absolutePath();
            seen->proposedName = name->text();
            seen->filters = dialog->nameFilters();
            seen->confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        }
        name->setText(path);
        // The question opens inside accept() and blocks there, so its answer has to be queued
        // beforehand. A path that doesn't exist raises no question and gets no handler.
        if (QFile::exists(path))
            whenModal<QMessageBox>([=](QMessageBox* box) {
                if (seen)
                    seen->question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        // QFileDialog declares accept() protected; calling it by name through the meta-object gets
        // round that.
        QMetaObject::invokeMethod(dialog, "accept");
        // After "No" the dialog stays open. Rejecting it lets the export return as if cancelled,
        // instead of waiting for ever.
        if (dialog->isVisible())
            dialog->reject();
        // Still inside the handler, so a wait for a message box is in place before the export goes
        // on to write and report.
        if (after)
            after();
    });
}

// Reads the text of the next message box and closes it.
void readMessage(QString& text) {
    // Captures the caller's string by reference: it must live until the box has been closed.
    whenModal<QMessageBox>([&text](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
}

// Text that ends in a line break gives one more empty string at the end: "a\r\n" becomes "a" and
// "". The expected lists count that last element.
QStringList fileLines(const QString& path) {
    return QString::fromLocal8Bit(readAll(path)).split("\r\n");
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT
private:
    // Built together with the test object, before a check can run; initTestCase therefore looks at
    // its error, and a failure there keeps the other slots from running.
    FixtureFolder m_dir{fixtureSql(), false};
    QString dataFile(const QString& name) const { return m_dir.filePath("data/" + name); }

private slots:
    void initTestCase() {
        QCOMPARE(m_dir.error(), QString());
        QVERIFY(QDir(m_dir.path()).mkpath("data"));
    }
    // Runs before each data row as well. Only plain files go; a folder such as run.dat stays,
    // which does no harm to the listings below because they ask for files only.
    void init() {
        for (const QString& name : QDir(m_dir.filePath("data")).entryList(QDir::Files))
            QFile::remove(dataFile(name));
    }

    // The locales differ in decimal sign and date format. The expected numbers are the same for
    // both, with a point; only the date in the header follows the locale.
    void writesTheWholeFile_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("point locale") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("comma locale") << QLocale(QLocale::German, QLocale::Germany);
    }
    void writesTheWholeFile() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        ExportWindows windows;
        // Flow index 1 selects the buried rows 2 to 4, stored with times 2, 1, 3 and expected in
        // the order 1, 2, 3. Row 1, with its nines, belongs to the other flow rate and would show
        // up if the filter failed.
        windows.add({"Ombrix Simulation 1", true, "Dry", "1", 1});
        windows.add({"Ombrix Simulation 2", false, "Wet", "1", 0});
        chooseFile(dataFile("two.dat"));
        QCOMPARE(ExportSimulationData(windows.list(), nullptr), QString());
        // Put back before the checks on the file, since a failing check leaves the slot at once
        // and later tests would inherit the locale.
        QLocale::setDefault(QLocale::c());

        QStringList lines = fileLines(dataFile("two.dat"));
        QVERIFY(lines.first().startsWith(HeaderStart));
        QVERIFY(
            lines.first().contains(locale.toString(QDate::currentDate(), QLocale::ShortFormat)));
        // With the date checked on its own, a placeholder makes the whole file comparable in one
        // go.
        lines.first() = HeaderStart + QString("<date>");
        // Each block ends with two empty lines; the third empty string at the end comes from
        // splitting after the last line break.
        const QStringList expected{HeaderStart + QString("<date>"),
                                   "Zplus is below emitter",
                                   "Zminus is above emitter",
                                   "",
                                   "",
                                   "Ombrix Simulation 1",
                                   "SoilType: Sandy Loam",
                                   "FlowRate: 4L/Hr",
                                   "Initial water content: Dry (10m Suction)",
                                   "Emitter:Buried at 0.25 (m)",
                                   "",
                                   "TimeStep,Radius,Zplus,Zminus",
                                   "1,0.1,0.15,0.05",
                                   "2,0.2,0.25,0.1",
                                   "3,0.3,0.35,0.125",
                                   "",
                                   "",
                                   "Ombrix Simulation 2",
                                   "SoilType: Sandy Loam",
                                   "FlowRate: 2L/Hr",
                                   "Initial water content: Wet (3m Suction)",
                                   "Emitter:Surface ",
                                   "",
                                   "TimeStep,Zplus,Radius",
                                   "1,0.2,0.1",
                                   "2,0.3,0.2",
                                   "",
                                   "",
                                   ""};
        QCOMPARE(lines, expected);
    }

    void withoutWindowsWritesTheHeaderOnly() {
        chooseFile(dataFile("empty.dat"));
        QCOMPARE(ExportSimulationData({}, nullptr), QString());
        const QStringList lines = fileLines(dataFile("empty.dat"));
        QCOMPARE(lines.mid(1),
                 QStringList({"Zplus is below emitter", "Zminus is above emitter", "", "", ""}));
        QVERIFY(lines.first().startsWith(HeaderStart));
    }

    // The order of the two exports matters: the name accepted in the first is what the second
    // dialog must propose, without its folder.
    void offersTheDataFolderAndTheLastName() {
        DialogState first;
        chooseFile(dataFile("first"), &first);
        QCOMPARE(ExportSimulationData({}, nullptr), QString());
        QCOMPARE(first.directory, QDir(m_dir.filePath("data")).absolutePath());
        QCOMPARE(first.filters, QStringList{"Simulation Data (*.dat)"});
        QVERIFY(first.confirmsOverwrite);
        QVERIFY(QFile::exists(dataFile("first"))); // no extension added
        DialogState second;
        chooseFile(dataFile("second.dat"), &second);
        QCOMPARE(ExportSimulationData({}, nullptr), QString());
        QCOMPARE(second.proposedName, QString("first"));
        QVERIFY(QFile::exists(dataFile("second.dat")));
    }

    void asksBeforeReplacingAFile_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replaced") << true;
        QTest::newRow("kept") << false;
    }
    void asksBeforeReplacingAFile() {
        QFETCH(bool, replace);
        writeAll(dataFile("old.dat"), "old content, longer than the new one\r\n");
        DialogState seen;
        chooseFile(dataFile("old.dat"), &seen, replace);
        QCOMPARE(ExportSimulationData({}, nullptr), QString());
        QVERIFY(seen.question.contains("old.dat"));
        // Both checks are needed: together they show that the file holds either the new export or
        // the old text, in line with the answer given.
        QCOMPARE(readAll(dataFile("old.dat")).startsWith(HeaderStart), replace);
        QCOMPARE(readAll(dataFile("old.dat")).startsWith("old content"), !replace);
    }

    void cancellingLeavesEverythingAsItWas() {
        writeAll(dataFile("kept.dat"), "kept\r\n");
        whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
        ExportWindows windows;
        windows.add({"Ombrix Simulation 1", true, "Dry", "1", 1});
        QCOMPARE(ExportSimulationData(windows.list(), nullptr), QString());
        QCOMPARE(readAll(dataFile("kept.dat")), QByteArray("kept\r\n"));
        // The exact listing also proves that no temporary or partial file is left behind.
        QCOMPARE(QDir(m_dir.filePath("data")).entryList(QDir::Files), QStringList{"kept.dat"});
    }

    void failuresAreReportedAndWriteNothing_data() {
        QTest::addColumn<QString>("soilTag");
        QTest::addColumn<QString>("expected");
        // Soil 3 has no rows at all; soil 2 with flow index 0 reaches the single row whose radius
        // is NULL.
        QTest::newRow("no rows") << "3"
                                 << "\"Ombrix Simulation 2\" has no simulation data";
        QTest::newRow("null value") << "2"
                                    << "\"Ombrix Simulation 2\" has an empty value";
    }
    void failuresAreReportedAndWriteNothing() {
        QFETCH(QString, soilTag);
        QFETCH(QString, expected);
        writeAll(dataFile("kept.dat"), "kept\r\n");
        ExportWindows windows;
        // The first window is valid and only the second fails, so the test shows that a good block
        // ahead of a bad one isn't written either.
        windows.add({"Ombrix Simulation 1", true, "Dry", "1", 1});
        windows.add({"Ombrix Simulation 2", true, "Dry", soilTag, 0});
        QString message;
        chooseFile(dataFile("kept.dat"), nullptr, true, [&] { readMessage(message); });
        QCOMPARE(ExportSimulationData(windows.list(), nullptr), QString());
        QVERIFY2(message.contains(expected), qPrintable(message));
        QCOMPARE(readAll(dataFile("kept.dat")), QByteArray("kept\r\n"));
        QCOMPARE(QDir(m_dir.filePath("data")).entryList(QDir::Files), QStringList{"kept.dat"});
    }

    // A disc that fills up while the file is written: the failure is reported with the
    // file's name and the file as it was before stays. The limit on file sizes stands in
    // for the full disc: every write beyond it fails as it would there.
    void aFullDiscIsReportedAndKeepsTheOldFile() {
        writeAll(dataFile("kept.dat"), "kept\r\n");
        ExportWindows windows;
        windows.add({"Ombrix Simulation 1", true, "Dry", "1", 1});
        QString message;
        chooseFile(dataFile("kept.dat"), nullptr, true, [&] { readMessage(message); });
        {
            FileSizeLimit full(64);
            QCOMPARE(ExportSimulationData(windows.list(), nullptr), QString());
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(dataFile("kept.dat"))) &&
                     message.contains("disc may be full"),
                 qPrintable(message));
        QCOMPARE(readAll(dataFile("kept.dat")), QByteArray("kept\r\n"));
        QCOMPARE(QDir(m_dir.filePath("data")).entryList(QDir::Files), QStringList{"kept.dat"});
    }

    // A name that is a folder opens the folder in the dialog instead of replacing it.
    void aFolderIsNeverWrittenOver() {
        const QString folder = dataFile("run.dat");
        QVERIFY(QDir().mkpath(folder));
        writeAll(folder + "/inside.txt", "inside");
        bool stayedOpen = false;
        // chooseFile doesn't fit here: QFile::exists is true for a folder too, so it would queue
        // an answer to an overwrite question that this test doesn't expect.
        whenModal<QFileDialog>([&](QFileDialog* dialog) {
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(folder);
            QMetaObject::invokeMethod(dialog, "accept");
            // Noted before reject() closes the dialog, and checked only after the export has
            // returned.
            stayedOpen = dialog->isVisible();
            if (stayedOpen)
                dialog->reject();
        });
        QCOMPARE(ExportSimulationData({}, nullptr), QString());
        QVERIFY(stayedOpen);
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(readAll(folder + "/inside.txt"), QByteArray("inside"));
    }

    void anUnwritableFolderIsReported() {
        // Lies beside the data folder, not in it, so init() doesn't clear it.
        const QString folder = m_dir.filePath("locked");
        QVERIFY(QDir(m_dir.path()).mkpath("locked"));
        const QString target = folder + "/export.dat";
        QString message;
        {
            ReadOnlyFolder readOnly(folder);
            // Without real write protection the export would succeed and the test would prove
            // nothing, so it stops here.
            QVERIFY2(readOnly.active(), ReadOnlyFolder::Refused);
            chooseFile(target, nullptr, true, [&] { readMessage(message); });
            QCOMPARE(ExportSimulationData({}, nullptr), QString());
        }
        QVERIFY2(message.contains(QDir::toNativeSeparators(target)), qPrintable(message));
        QVERIFY(!QFile::exists(target));
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
    }
};

// The tests create widgets and dialogs, which need the full application object that QTEST_MAIN
// sets up.
QTEST_MAIN(TestExport)
#include "test_export.moc"
