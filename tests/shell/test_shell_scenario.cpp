// The scenario window: opened from the File menu beside the simulation windows, its inputs
// read whole and refused with a message naming the input and its range, a short scenario
// computed off the user-interface thread and shown hour by hour with its colour map and its
// table, a cancelled computation that keeps nothing, scenarios saved and opened as documents,
// and printed with the simulation windows; an emitter row computed and shown in its views, with
// the hour its bulbs meet, and kept in its document.
#include "graph/GraphEllipse.h"
#include "output/basPrint.h"
#include "physics/WetgenSettings.h"
#include "platform/core/ProgramFolder.h"
#include "platform/print/PrintDocument.h"
#include "platform/widgets/UserMessage.h"
#include "scenario/ScenarioDocument.h"
#include "settings/basIndProfile.h"
#include "shell/ScenarioInputsPanel.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmScenario.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// The picture the graph holds now, as pixels.
QImage pictureOf(const GraphEllipse* graph) {
    QImage image(graph->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    graph->Image().play(&painter);
    return image;
}

using Patches = std::vector<std::tuple<float, float, float, float, qint32>>;

// The colour map's patches: their bounds and colours.
Patches patchesOf(const ColourMap& map) {
    Patches patches;
    for (const ColourMap::Patch& p : map.patches)
        patches.emplace_back(p.r0, p.r1, p.z0, p.z1, p.colour);
    return patches;
}

void type(QWidget* window, const char* field, const QString& text) {
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY2(edit, field);
    edit->setText(text);
}

void choose(QWidget* window, const char* option) {
    auto* button = window->findChild<QRadioButton*>(QString::fromLatin1(option));
    QVERIFY2(button, option);
    button->setChecked(true);
}

} // namespace

class TestShellScenario : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void newScenarioOpensAWindowBesideTheSimulationWindows();
    void wrongInputsAreRefusedNamingTheInput_data();
    void wrongInputsAreRefusedNamingTheInput();
    void aShortScenarioComputesAndStepsThroughItsHours();
    void cancelKeepsNothingAndTheProgramStaysUsable();
    void aRowScenarioShowsItsViewsAndWhenBulbsMeet();
    void savedScenarioOpensToTheSamePicture();
    void dripperRoundTripsThroughTheDocument();
    void windowFitsTheWorkspace_data();
    void windowFitsTheWorkspace();
    void unreadableDocumentsAreRefusedNamingThem_data();
    void unreadableDocumentsAreRefusedNamingThem();
    void failedSaveKeepsTheOldFile();
    void closingAsksAboutResultsNotSaved();
    void printingTakesScenarioWindows();

private:
    frmScenario* openScenario();
    // Loam, 2 L/h on the surface, one hour of watering, two hours followed, dry.
    void enterShortCase(frmScenario* window);
    frmScenario* computedScenario();

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
};

void TestShellScenario::init() {
    QCOMPARE(showMainFrame(m_folder, m_frame, true, {1200, 900}), QString());
}

void TestShellScenario::cleanup() {
    m_frame.reset();
    m_folder.reset();
}

frmScenario* TestShellScenario::openScenario() {
    QAction* item = m_frame->menuItem("mnuNewScenario");
    if (!item || item->text() != "New Scenario...")
        return nullptr;
    return newScenarioWindow(*m_frame);
}

void TestShellScenario::enterShortCase(frmScenario* window) {
    auto* soil = window->findChild<QComboBox*>("cmbScenarioSoil");
    QVERIFY(soil);
    soil->setCurrentIndex(soil->findText("Loam"));
    QCOMPARE(soil->currentText(), QString("Loam"));
    type(window, "txtFlow", "2");
    choose(window, "optOneWatering");
    type(window, "txtWateringHours", "1");
    type(window, "txtWateringMinutes", "0");
    type(window, "txtTotal", "2");
    choose(window, "optStateDry");
}

frmScenario* TestShellScenario::computedScenario() {
    frmScenario* window = openScenario();
    if (!window)
        return nullptr;
    enterShortCase(window);
    window->compute();
    if (!QTest::qWaitFor([&] { return !window->isComputing(); }, 60000))
        return nullptr;
    return window;
}

// A scenario window is an MDI child of its own: it leaves the simulation windows, their
// registry and their limit as they were, and offers the bundled soils.
void TestShellScenario::newScenarioOpensAWindowBesideTheSimulationWindows() {
    QString key;
    QCOMPARE(NewSimulationWindow(m_frame.get(), key), QString());
    m_frame->showSimulationWindow(colSimWindows.Item(key));
    frmScenario* window = openScenario();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QString("Ombrix Scenario 1[*]"));
    QCOMPARE(colSimWindows.Count(), 1);
    QCOMPARE(m_frame->mdiArea()->subWindowList().size(), 2);
    QVERIFY(m_frame->menuItem("mnuNew")->isEnabled());
    auto* soils = window->findChild<QComboBox*>("cmbScenarioSoil");
    QVERIFY(soils->count() >= 12);
    QVERIFY(soils->findText("Loam") >= 0);
    QVERIFY(!window->document());
    QCOMPARE(openScenario()->windowTitle(), QString("Ombrix Scenario 2[*]"));
}

void TestShellScenario::wrongInputsAreRefusedNamingTheInput_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("flow beyond the range")
        << ""
        << "txtFlow"
        << "60"
        << "The flow rate (L/h) must be a number from 0.1 to 50.";
    QTest::newRow("flow not a number") << ""
                                       << "txtFlow"
                                       << "2 L"
                                       << "\"2 L\" is not one: numbers are written like";
    QTest::newRow("depth of a buried emitter") << "optBuried"
                                               << "txtDepth"
                                               << "1.5"
                                               << "The emitter depth (m) must be a number from "
                                                  "0.05 to 1.";
    QTest::newRow("inlet head of a buried emitter")
        << "optBuried"
        << "txtInletHead"
        << "60"
        << "The inlet head (m) must be a number from 1 to 50.";
    QTest::newRow("exponent of a buried emitter") << "optBuried"
                                                  << "txtExponent"
                                                  << "1.2"
                                                  << "The emitter exponent must be a number "
                                                     "from 0 to 1.";
    QTest::newRow("total time not whole")
        << ""
        << "txtTotal"
        << "2.5"
        << "The time followed (h) must be a whole number from 1 to 96.";
    QTest::newRow("total time beyond four days")
        << ""
        << "txtTotal"
        << "97"
        << "The time followed (h) must be a number from 1 to 96.";
    QTest::newRow("minutes of an hour") << "optOneWatering"
                                        << "txtWateringMinutes"
                                        << "75"
                                        << "The watering's minutes must be a number from 0 to 59.";
    QTest::newRow("watering longer than the total")
        << "optOneWatering"
        << "txtWateringHours"
        << "30"
        << "The watering lasts until hour 30, beyond the total time of 24 h.";
    QTest::newRow("pulse not a number") << "optPulses"
                                        << "txtPulses"
                                        << "1, x, 1"
                                        << "not \"x\".";
    QTest::newRow("pulses beyond the total") << "optPulses"
                                             << "txtPulses"
                                             << "10, 10, 10"
                                             << "beyond the total time of 24 h.";
    QTest::newRow("initial head") << "optHead"
                                  << "txtHead"
                                  << "-20000"
                                  << "The initial head (cm) must be a number from -15000 to -50.";
    QTest::newRow("water content outside the soil's")
        << "optTheta"
        << "txtTheta"
        << "0.5"
        << "The initial water content (m\u00b3/m\u00b3) of Sand must be a number above 0.045 to "
           "below 0.43.";
    QTest::newRow("spacing beyond ten metres")
        << "optRow"
        << "txtSpacing"
        << "12"
        << "The emitter spacing (m) must be a number above 0 to 10.";
    QTest::newRow("spacing of nothing")
        << "optRow"
        << "txtSpacing"
        << "0"
        << "The emitter spacing (m) must be a number above 0 to 10.";
}

// Each is read whole when Compute is pressed: the message names the input and its range,
// the text stays as typed, and nothing is computed.
void TestShellScenario::wrongInputsAreRefusedNamingTheInput() {
    QFETCH(QString, option);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    frmScenario* window = openScenario();
    QVERIFY(window);
    if (!option.isEmpty())
        choose(window, option.toLatin1().constData());
    type(window, field.toLatin1().constData(), text);
    MessageRecorder messages;
    window->compute();
    QVERIFY(!window->isComputing());
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY2(messages.messages().first().contains(message),
             qPrintable(messages.messages().first()));
    QCOMPARE(window->statusText(), messages.messages().first());
    QCOMPARE(window->findChild<QLineEdit*>(field)->text(), text);
    QVERIFY(!window->document());
}

// The window's results are the solver's for the same inputs; stepping through the hours
// and changing the colour map's quantity draw other pictures, the outlines of the chosen
// hours up to the hour shown.
void TestShellScenario::aShortScenarioComputesAndStepsThroughItsHours() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    QVERIFY2(window->document(), qPrintable(window->statusText()));
    QVERIFY(window->isWindowModified());
    const ScenarioDocument& document = *window->document();
    QCOMPARE(document.inputs.soilName, QString("Loam"));
    QCOMPARE(document.inputs.hours, 2);
    const ScenarioResult expected = Scenario::run(document.inputs.plan(), WetgenSettings());
    QCOMPARE(document.result.summary.hours.size(), size_t(2));
    for (size_t k = 0; k < 2; ++k) {
        QCOMPARE(document.result.summary.hours[k].r, expected.summary.hours[k].r);
        QCOMPARE(document.result.summary.hours[k].stored, expected.summary.hours[k].stored);
    }
    QTableWidget* table = window->hoursTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->text(), QString("2"));
    QCOMPARE(table->item(1, 1)->text(), QLocale().toString(expected.summary.hours[1].r, 'f', 3));
    QCOMPARE(table->item(1, 4)->text(), QLocale().toString(2.0, 'f', 2));

    QCOMPARE(window->hour(), 2);
    QCOMPARE(window->graph()->EllipseCount(), qint16(2));
    const QImage lastHour = pictureOf(window->graph());
    window->showHour(1);
    QCOMPARE(window->graph()->EllipseCount(), qint16(1));
    QCOMPARE(window->graph()->Ellipses().first().label, QString("1 Hour"));
    QVERIFY(pictureOf(window->graph()) != lastHour);
    window->showHour(2);
    QCOMPARE(pictureOf(window->graph()), lastHour);
    window->setQuantity(FieldQuantity::Saturation);
    QVERIFY(pictureOf(window->graph()) != lastHour);
    window->setOutlines("2");
    QCOMPARE(window->graph()->EllipseCount(), qint16(1));
    window->setOutlines("0, 2");
    QVERIFY(window->statusText().contains("\"0\" is not an hour of the scenario"));
    QCOMPARE(window->graph()->EllipseCount(), qint16(1));
}

// Cancel stops the computation within a time step and keeps nothing; meanwhile the rest of
// the program answers (a simulation window opens).
void TestShellScenario::cancelKeepsNothingAndTheProgramStaysUsable() {
    frmScenario* window = openScenario();
    QVERIFY(window);
    enterShortCase(window);
    type(window, "txtTotal", "96");
    window->compute();
    QVERIFY(window->isComputing());
    QVERIFY(!window->findChild<QWidget*>("pnlScenarioInputs")->isEnabled());
    QString key;
    QCOMPARE(NewSimulationWindow(m_frame.get(), key), QString());
    QVERIFY(colSimWindows.Item(key));
    const QLabel* progress = window->findChild<QLabel*>("lblProgress");
    QVERIFY(progress->text().contains("estimating the time left"));
    QTRY_VERIFY2_WITH_TIMEOUT(progress->text().contains("computed"), qPrintable(progress->text()),
                              60000);
    window->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 60000);
    QVERIFY(!window->document());
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->statusText(), QString("Cancelled: nothing was kept."));
    QVERIFY(window->findChild<QWidget*>("pnlScenarioInputs")->isEnabled());
}

// A row of emitters 0.2 m apart, two hours: the table has the row's columns, the window says
// when the bulbs meet (the extent along the row is then half the spacing), each view draws its
// own colour map and outlines, the plan's depth chooses its layer, and the document keeps it
// all; a line source names its flow per metre.
void TestShellScenario::aRowScenarioShowsItsViewsAndWhenBulbsMeet() {
    frmScenario* window = openScenario();
    QVERIFY(window);
    enterShortCase(window);
    choose(window, "optLine");
    QCOMPARE(window->findChild<QLabel*>("lblFlow")->text(), QString("Flow (L/h per m)"));
    choose(window, "optRow");
    QCOMPARE(window->findChild<QLabel*>("lblFlow")->text(), QString("Flow (L/h)"));
    type(window, "txtSpacing", QLocale().toString(0.2));
    window->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 120000);
    QVERIFY2(window->document(), qPrintable(window->statusText()));
    const ScenarioDocument& d = *window->document();
    QCOMPARE(d.inputs.emitters, ScenarioInputs::Emitters::Row);
    QCOMPARE(d.inputs.spacing, 0.2);
    QCOMPARE(d.row.fields.size(), size_t(2));

    QTableWidget* table = window->hoursTable();
    QCOMPARE(table->columnCount(), 10);
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("x along (m)"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QString("y across, midpoint (m)"));
    QCOMPARE(table->item(1, 1)->text(), QLocale().toString(d.row.hours[1].along, 'f', 3));
    QCOMPARE(table->item(1, 3)->text(), QLocale().toString(d.row.hours[1].acrossMidpoint, 'f', 3));
    QCOMPARE(table->item(1, 7)->text(), QLocale().toString(2.0, 'f', 2));

    const int merged = d.row.mergedHour;
    QVERIFY(merged == 1 || merged == 2);
    QCOMPARE(d.row.hours[size_t(merged - 1)].along, 0.1);
    QVERIFY(d.row.hours[size_t(merged - 1)].acrossMidpoint > 0);
    const QString mergedText = QString("Neighbouring bulbs meet by hour %1.").arg(merged);
    const auto* mergedLabel = window->findChild<QLabel*>("lblMerged");
    QVERIFY(mergedLabel->isVisible());
    QCOMPARE(mergedLabel->text(), mergedText);

    window->setPlanDepth(0.02); // within the bulb of two hours
    std::vector<QImage> views;
    for (RowSection section :
         {RowSection::AtEmitter, RowSection::AtMidpoint, RowSection::Along, RowSection::Plan}) {
        window->setSection(section);
        QVERIFY(!window->graph()->colourMap().empty());
        // Emitters are marked only in the view's plane: not midway, nor in a plan 0.02 m
        // below the surface emitters; along the row and in plan at each of them.
        const EmitterMarks marks = window->graph()->emitterMarks();
        QCOMPARE(marks.shown, section == RowSection::AtEmitter || section == RowSection::Along);
        QCOMPARE(marks.every,
                 section == RowSection::Along || section == RowSection::Plan ? 0.2f : 0.0f);
        QCOMPARE(window->graph()->axisNames().down,
                 section == RowSection::Plan ? QString("Across the row") : QString());
        QCOMPARE(window->graph()->EllipseCount(), qint16(2));
        views.push_back(pictureOf(window->graph()));
        for (size_t k = 0; k + 1 < views.size(); ++k)
            QVERIFY2(views[k] != views.back(), qPrintable(RowSections::name(section)));
    }
    const float across = window->graph()->Ellipses().last().zplus;
    QVERIFY(across > 0);
    window->setPlanDepth(0.0); // the emitters' depth
    QVERIFY(window->graph()->emitterMarks().shown);
    window->setPlanDepth(0.1);
    QVERIFY(!window->graph()->emitterMarks().shown);
    QVERIFY(pictureOf(window->graph()) != views.back());
    const Patches deeperMap = patchesOf(window->graph()->colourMap());
    QVERIFY(window->graph()->Ellipses().last().zplus < across);

    const QString along = table->item(1, 1)->text();
    const QString path = m_folder->filePath("row.ombrix");
    QVERIFY(window->saveTo(path));
    window->parentWidget()->close();
    QTRY_VERIFY(m_frame->scenarioWindows().isEmpty());
    QVERIFY(m_frame->openScenarioFile(path));
    frmScenario* opened = m_frame->scenarioWindows().first();
    QVERIFY(opened->findChild<QRadioButton*>("optRow")->isChecked());
    QCOMPARE(opened->findChild<QLineEdit*>("txtSpacing")->text(), QLocale().toString(0.2));
    QCOMPARE(opened->mergedText(), mergedText);
    QCOMPARE(opened->hoursTable()->item(1, 1)->text(), along);
    QCOMPARE(pictureOf(opened->graph()), views.front());
    opened->setSection(RowSection::Plan);
    opened->setPlanDepth(0.1);
    QCOMPARE(patchesOf(opened->graph()->colourMap()), deeperMap);
}

// Saved and opened again, a scenario draws the same picture without computing, with its
// inputs shown; the title names the file and marks results not saved; the file heads the
// recent scenarios under File, from which it opens again.
void TestShellScenario::savedScenarioOpensToTheSamePicture() {
    frmScenario* window = computedScenario();
    QVERIFY(window && window->document());
    QCOMPARE(window->windowTitle(), QString("Ombrix Scenario 1[*]"));
    QVERIFY(m_frame->menuItem("mnuSaveScenario")->isEnabled());
    const QString path = m_folder->filePath("loam short.ombrix");
    QVERIFY(window->saveTo(path));
    QCOMPARE(window->windowTitle(), QString("loam short.ombrix[*]"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(LoadRecentScenarios(), QStringList{path});
    const QImage saved = pictureOf(window->graph());
    QCOMPARE(m_frame->openScenarioFile(path), window); // shown already: brought forward
    window->parentWidget()->close();
    QTRY_VERIFY(m_frame->scenarioWindows().isEmpty());

    m_frame->findChild<QMenu*>("mnuFile")->popup(QPoint(0, 0)); // lists the recent files
    QAction* recent = m_frame->findChild<QAction*>("mnuRecent1");
    QVERIFY(recent);
    QCOMPARE(recent->text(), QString("&1 loam short.ombrix"));
    m_frame->findChild<QMenu*>("mnuFile")->hide();
    recent->trigger();
    QCOMPARE(m_frame->scenarioWindows().size(), 1);
    frmScenario* opened = m_frame->scenarioWindows().first();
    QCOMPARE(opened->windowTitle(), QString("loam short.ombrix[*]"));
    QVERIFY(!opened->isWindowModified());
    QVERIFY(!opened->isComputing());
    QCOMPARE(opened->hour(), 2);
    QCOMPARE(opened->findChild<QLineEdit*>("txtTotal")->text(), QString("2"));
    QCOMPARE(opened->findChild<QComboBox*>("cmbScenarioSoil")->currentText(), QString("Loam"));
    QCOMPARE(opened->hoursTable()->rowCount(), 2);
    QCOMPARE(pictureOf(opened->graph()), saved);
}

// A buried emitter's dripper is computed with, kept in the document and shown again when it
// is opened, in the inputs and in the result's line.
void TestShellScenario::dripperRoundTripsThroughTheDocument() {
    frmScenario* window = openScenario();
    QVERIFY(window);
    enterShortCase(window);
    choose(window, "optBuried");
    type(window, "txtInletHead", "1.5");
    type(window, "txtExponent", "0.2");
    window->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 60000);
    QVERIFY2(window->document(), qPrintable(window->statusText()));
    const ScenarioInputs& in = window->document()->inputs;
    QCOMPARE(in.inletHead, 1.5);
    QCOMPARE(in.emitterExponent, 0.2);
    const ScenarioResult expected = Scenario::run(in.plan(), in.settings(WetgenSettings()));
    QCOMPARE(window->document()->result.summary.hours.back().delivered,
             expected.summary.hours.back().delivered);
    const QString path = m_folder->filePath("dripper.ombrix");
    QVERIFY(window->saveTo(path));
    window->parentWidget()->close();
    QTRY_VERIFY(m_frame->scenarioWindows().isEmpty());

    frmScenario* opened = m_frame->openScenarioFile(path);
    QVERIFY(opened);
    QVERIFY(opened->findChild<QRadioButton*>("optBuried")->isChecked());
    QCOMPARE(opened->findChild<QLineEdit*>("txtInletHead")->text(), QString("1.5"));
    QCOMPARE(opened->findChild<QLineEdit*>("txtExponent")->text(), QString("0.2"));
    QVERIFY(opened->findChild<QLineEdit*>("txtInletHead")->isEnabled());
    QCOMPARE(opened->document()->inputs.inletHead, 1.5);
    QVERIFY2(opened->statusText().contains("inlet head 1.5 m, exponent 0.2"),
             qPrintable(opened->statusText()));
    ScenarioInputs again;
    QCOMPARE(opened->inputs()->read(again), QString());
    QCOMPARE(again.emitterExponent, 0.2);
}

void TestShellScenario::windowFitsTheWorkspace_data() {
    QTest::addColumn<QSize>("frame");
    QTest::newRow("the program's start size") << QSize(960, 720);
    QTest::newRow("an 800 x 600 screen") << QSize(800, 600);
}

// A new scenario window opens inside the workspace beside the two simulation windows of the
// start, its graph whole and its table showing rows; the inputs scroll where they do not fit.
void TestShellScenario::windowFitsTheWorkspace() {
    QFETCH(QSize, frame);
    m_frame->resize(frame);
    QTRY_COMPARE(m_frame->size(), frame);
    for (int k = 0; k < 2; ++k) {
        QString key;
        QCOMPARE(NewSimulationWindow(m_frame.get(), key), QString());
        m_frame->showSimulationWindow(colSimWindows.Item(key));
    }
    frmScenario* window = openScenario();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect workspace = m_frame->mdiArea()->viewport()->rect();
    QVERIFY2(workspace.contains(window->parentWidget()->geometry()),
             qPrintable(QString("%1 x %2 in %3 x %4")
                            .arg(window->parentWidget()->width())
                            .arg(window->parentWidget()->height())
                            .arg(workspace.width())
                            .arg(workspace.height())));
    const auto shown = [window](const QWidget* part) {
        return window->rect().contains(QRect(part->mapTo(window, QPoint(0, 0)), part->size()));
    };
    QVERIFY(shown(window->graph()));
    QTableWidget* table = window->hoursTable();
    QVERIFY(shown(table));
    QVERIFY2(table->viewport()->height() >= 3 * table->verticalHeader()->defaultSectionSize(),
             qPrintable(QString::number(table->viewport()->height())));
    auto* inputs = qobject_cast<QScrollArea*>(window->inputs()->parentWidget()->parentWidget());
    QVERIFY(inputs && shown(inputs));
    // A soil profile of four layers fits the column's width: nothing of it is cut off.
    auto* profile = window->findChild<QGroupBox*>("fraProfile");
    profile->setChecked(true);
    QVERIFY(QMetaObject::invokeMethod(profile, "clicked", Q_ARG(bool, true)));
    for (int added = 0; added < 2; ++added)
        window->findChild<QPushButton*>("cmdAddLayer")->click();
    QVERIFY(window->findChild<QLineEdit*>("txtLayerTop4"));
    QTRY_VERIFY(window->inputs()->width() >= window->inputs()->minimumSizeHint().width());
    QCOMPARE(inputs->horizontalScrollBar()->maximum(), 0);
}

void TestShellScenario::unreadableDocumentsAreRefusedNamingThem_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a database") << "bytes"
                                    << "is damaged";
    QTest::newRow("newer format") << "UPDATE Format SET Value = 99 WHERE Key = 'Version';"
                                  << "was written by a newer version";
    QTest::newRow("a result lost") << "DELETE FROM Hours WHERE Hour = 2;"
                                   << "is damaged";
}

// A damaged document, or one of a newer format, opens no window: a message names the file.
void TestShellScenario::unreadableDocumentsAreRefusedNamingThem() {
    QFETCH(QString, damage);
    QFETCH(QString, message);
    const QString path = m_folder->filePath("damaged.ombrix");
    {
        frmScenario* window = computedScenario();
        QVERIFY(window && window->saveTo(path));
        window->parentWidget()->close();
        QTRY_VERIFY(m_frame->scenarioWindows().isEmpty());
    }
    if (damage == "bytes") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not an Ombrix scenario, nor any database\n");
    } else {
        QCOMPARE(runSql(path, damage), QString());
    }
    MessageRecorder messages;
    QVERIFY(!m_frame->openScenarioFile(path));
    QVERIFY(m_frame->scenarioWindows().isEmpty());
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY2(messages.messages().first().contains(path), qPrintable(messages.messages().first()));
    QVERIFY2(messages.messages().first().contains(message),
             qPrintable(messages.messages().first()));
}

// A save that fails leaves the file as it was and says why; the results stay not saved.
void TestShellScenario::failedSaveKeepsTheOldFile() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    const QString folder = m_folder->filePath("kept");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("kept.ombrix");
    QVERIFY(window->saveTo(path));
    const QByteArray before = readAll(path);
    enterShortCase(window);
    type(window, "txtFlow", "3");
    window->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 60000);
    QVERIFY(window->isWindowModified());
    MessageRecorder messages;
    {
        ReadOnlyFolder readOnly(folder);
        QVERIFY2(readOnly.active(), ReadOnlyFolder::Refused);
        QVERIFY(!window->save());
    }
    QCOMPARE(messages.messages().size(), 1);
    QVERIFY2(messages.messages().first().startsWith("The scenario was not saved: "),
             qPrintable(messages.messages().first()));
    QVERIFY(messages.messages().first().contains(path));
    QCOMPARE(readAll(path), before);
    QVERIFY(window->isWindowModified());
}

// Closing a window with results not saved asks: Cancel keeps it open, Discard closes it.
void TestShellScenario::closingAsksAboutResultsNotSaved() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    setUserMessageSink([&](const UserMessage& message) {
        asked.append(message.text);
        return answer;
    });
    window->parentWidget()->close();
    QCOMPARE(asked, QStringList{"The scenario of 'Ombrix Scenario 1' is not saved. Save it?"});
    QCOMPARE(m_frame->scenarioWindows().size(), 1);
    answer = QMessageBox::Discard;
    window->parentWidget()->close();
    setUserMessageSink(nullptr);
    QTRY_VERIFY(m_frame->scenarioWindows().isEmpty());
}

// Printing and its preview take the scenario windows after the simulation windows, the
// colour map with the graph; with a scenario window alone they are offered.
void TestShellScenario::printingTakesScenarioWindows() {
    QVERIFY(!m_frame->menuItem("mnuPrint")->isEnabled());
    frmScenario* window = computedScenario();
    QVERIFY(window);
    QVERIFY(m_frame->menuItem("mnuPrint")->isEnabled());
    QVERIFY(m_frame->toolbarButton("printpreview")->isEnabled());
    QVERIFY(!m_frame->toolbarButton("simulate")->isEnabled());
    QString key;
    QCOMPARE(NewSimulationWindow(m_frame.get(), key), QString());
    QCOMPARE(m_frame->printableWindows(), (QList<QWidget*>{colSimWindows.Item(key), window}));
    PrintDocument document;
    document.beginPreview();
    QCOMPARE(ComposePages(document, m_frame->printableWindows()), QString());
    document.endPreview();
    QCOMPARE(document.pageCount(), 1);
    int pictures = 0;
    for (const PrintDocument::Item& item : document.pageItems(1))
        pictures += item.kind == PrintDocument::Item::Kind::Picture ? 1 : 0;
    QCOMPARE(pictures, 2 + (QFileInfo::exists(programPath("\\Images\\OmbrixLogo.jpg")) ? 1 : 0));
}

QTEST_MAIN(TestShellScenario)
#include "test_shell_scenario.moc"
