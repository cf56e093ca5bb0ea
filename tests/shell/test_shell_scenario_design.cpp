// The design panel of a scenario window: opened by the frame's Design command, it answers
// from the scenario's hour table (the water its schedule applied, not flow x time), follows
// the hour shown, the window's inputs and the display units, and is printed with the window; a
// row and a line are answered as strips, their spacing not the panel's Se.
#include "design/DesignReport.h"
#include "design/LineDesign.h"
#include "design/RowDesign.h"
#include "output/basPrint.h"
#include "platform/core/StatusText.h"
#include "platform/print/PrintDocument.h"
#include "scenario/ScenarioDocument.h"
#include "settings/basIndProfile.h"
#include "shell/ScenarioDesignSource.h"
#include "shell/frmDesign.h"
#include "shell/frmMDIMain.h"
#include "shell/frmScenario.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FixtureFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {
void type(QWidget* window, const char* field, const QString& text) {
    auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY2(edit, field);
    edit->setText(text);
}

// The answers of the window's scenario at the hour it shows, worded anew.
QStringList expectedLines(const frmScenario* window, const DesignInputs& inputs,
                          DisplayUnits units = DisplayUnits()) {
    const DesignCase designCase =
        ScenarioDesignSource::designCaseOf(*window->document(), window->hour());
    const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
    return DesignReport(designCase, inputs, answers, units).lines();
}

} // namespace

class TestShellScenarioDesign : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void designCommandAnswersFromTheHourTable();
    void panelFollowsTheHourShownAndTheInputs();
    void panelFollowsTheDisplayUnits();
    void printedPageShowsTheAnswersWhileThePanelIsOpen();
    void aRowIsAnsweredFromItsStrip();
    void aLineIsAnsweredAsAStripAndItsSeIsNotRead();

private:
    // Loam, 2 L/h on the surface, one hour of watering, three hours followed, dry; computed,
    // of one emitter or (spacing in m) of a row.
    frmScenario* computedScenario(double spacing = 0);
    frmDesign* openPanel(frmScenario* window);
    // A root depth between the depths of hours 1 and 2: reached after the watering stopped.
    double depthAfterTheWatering(const frmScenario* window) const;

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
};

void TestShellScenarioDesign::init() {
    QCOMPARE(showMainFrame(m_folder, m_frame, true), QString());
}

void TestShellScenarioDesign::cleanup() {
    m_frame.reset();
    m_folder.reset();
}

frmScenario* TestShellScenarioDesign::computedScenario(double spacing) {
    frmScenario* window = newScenarioWindow(*m_frame);
    if (!window)
        return nullptr;
    auto* soil = window->findChild<QComboBox*>("cmbScenarioSoil");
    soil->setCurrentIndex(soil->findText("Loam"));
    type(window, "txtFlow", "2");
    window->findChild<QRadioButton*>("optOneWatering")->setChecked(true);
    type(window, "txtWateringHours", "1");
    type(window, "txtWateringMinutes", "0");
    type(window, "txtTotal", "3");
    window->findChild<QRadioButton*>("optStateDry")->setChecked(true);
    if (spacing > 0) {
        window->findChild<QRadioButton*>("optRow")->setChecked(true);
        type(window, "txtSpacing", QLocale().toString(spacing));
    }
    window->compute();
    if (!QTest::qWaitFor([&] { return !window->isComputing(); }, 60000) || !window->document())
        return nullptr;
    return window;
}

frmDesign* TestShellScenarioDesign::openPanel(frmScenario* window) {
    m_frame->menuItem("mnuDesign")->trigger();
    return window->designPanel();
}

double TestShellScenarioDesign::depthAfterTheWatering(const frmScenario* window) const {
    const std::vector<HourResult>& hours = window->document()->result.summary.hours;
    return (hours[0].zplus + hours[1].zplus) / 2;
}

// Before a computation the panel asks for one; then it answers from the table, with the
// water the one hour of watering applied, though D is reached after it.
void TestShellScenarioDesign::designCommandAnswersFromTheHourTable() {
    frmScenario* empty = newScenarioWindow(*m_frame);
    QVERIFY(m_frame->menuItem("mnuDesign")->isEnabled());
    QVERIFY(m_frame->toolbarButton("design")->isEnabled());
    frmDesign* waiting = openPanel(empty);
    QVERIFY(waiting);
    QCOMPARE(waiting->lines(), QStringList{"Compute the scenario to see its design answers."});

    frmScenario* window = computedScenario();
    QVERIFY(window);
    frmDesign* panel = openPanel(window);
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    QVERIFY(!panel->isModal());
    QCOMPARE(panel->caseText(), QString("Loam, 2 l/hr, surface emitter, initially Dry, 3 h "
                                        "followed"));
    const double depth = depthAfterTheWatering(window);
    type(panel, "txtDepth", QString::number(depth, 'f', 4));
    const DesignInputs inputs{std::round(depth * 1e4) / 1e4, 0.3, 1.0};
    QTRY_COMPARE(panel->lines(), expectedLines(window, inputs));
    const QString lines = panel->lines().join('\n');
    QVERIFY2(lines.contains(
                 QRegularExpression("Watering time to reach D = [0-9.]+ m: 1 h [0-9]+ min from "
                                    "the start \\(the watering stops after 1 h\\)$",
                                    QRegularExpression::MultilineOption)),
             qPrintable(lines));
    QVERIFY2(lines.contains("Water per emitter: 2.00 L (applied in the first 1 h"),
             qPrintable(lines));
    const QString notes = panel->findChild<QLabel*>("lblNotes")->text();
    QVERIFY2(notes.contains("not flow \u00d7 time") &&
                 notes.contains("its watering stops after 1 h"),
             qPrintable(notes));
}

// Another hour shown gives the width at D of that hour's ellipse; inputs that differ from
// the scenario's are said to, and the answers stay the computed scenario's.
void TestShellScenarioDesign::panelFollowsTheHourShownAndTheInputs() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    frmDesign* panel = openPanel(window);
    type(panel, "txtDepth", "0.05");
    QTRY_COMPARE(panel->lines(), expectedLines(window, {0.05, 0.3, 1.0}));
    QVERIFY(panel->lines().join('\n').contains("Width at D after 3 h: "));
    window->showHour(1);
    QTRY_VERIFY(panel->lines().join('\n').contains("Width at D after 1 h: "));
    QCOMPARE(panel->lines(), expectedLines(window, {0.05, 0.3, 1.0}));
    auto* notes = panel->findChild<QLabel*>("lblNotes");
    QVERIFY(!notes->text().contains("inputs have changed"));
    auto* flow = window->findChild<QLineEdit*>("txtFlow");
    flow->selectAll();
    QTest::keyClicks(flow, "4"); // as the user types
    QTRY_VERIFY(notes->text().contains("The window's inputs have changed since"));
    QCOMPARE(panel->lines(), expectedLines(window, {0.05, 0.3, 1.0}));
}

void TestShellScenarioDesign::panelFollowsTheDisplayUnits() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    frmDesign* panel = openPanel(window);
    type(panel, "txtDepth", "0.05");
    QTRY_COMPARE(panel->lines(), expectedLines(window, {0.05, 0.3, 1.0}));
    GraphSettings settings;
    QCOMPARE(LoadGraphSettings(settings), QString());
    settings.Units = UnitSystem::UsCustomary;
    QCOMPARE(SaveGraphSettings(settings), QString());
    QTRY_COMPARE(panel->findChild<QLineEdit*>("txtDepth")->text(), QString("1.97"));
    const DisplayUnits us(UnitSystem::UsCustomary);
    QTRY_COMPARE(panel->lines(), expectedLines(window,
                                               {us.metresFromLength(1.97), 0.98 / us.distance(1.0),
                                                3.28 / us.distance(1.0)},
                                               us));
    QVERIFY2(panel->lines().first().startsWith("Watering time to reach D = 2.0 in: "),
             qPrintable(panel->lines().join('\n')));
}

// While the panel is open the printed page carries its answers under the scenario's graph;
// closed, the page is as before.
void TestShellScenarioDesign::printedPageShowsTheAnswersWhileThePanelIsOpen() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    frmDesign* panel = openPanel(window);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    type(panel, "txtDepth", "0.05");
    QTRY_COMPARE(panel->lines(), expectedLines(window, {0.05, 0.3, 1.0}));
    PrintDocument document;
    const auto compose = [&] {
        ignoreStatus(SetUpPrintDocument(document)); // always ""
        document.beginPreview();
        ignoreStatus(ComposePages(document, m_frame->printableWindows())); // always ""
        document.endPreview();
    };
    compose();
    const QString texts = pageTexts(document, 1).join(' ');
    QVERIFY(texts.contains("Design: " + panel->caseText()));
    for (const QString& line : panel->lines())
        QVERIFY2(texts.contains(line), qPrintable(line));
    panel->close();
    compose();
    QCOMPARE(pageTexts(document, 1).size(), 2); // the page number and the date
}

// An emitter row is answered from its 3-D strip (its spacing, the hour its bulbs met), not
// from the cross-section at an emitter as one emitter's bulb.
void TestShellScenarioDesign::aRowIsAnsweredFromItsStrip() {
    frmScenario* window = computedScenario(0.2);
    QVERIFY(window);
    QVERIFY(window->document()->row.mergedHour > 0);
    frmDesign* panel = openPanel(window);
    QVERIFY(panel);
    type(panel, "txtDepth", QLocale().toString(0.1));
    const DesignInputs inputs{0.1, 0.3, 1.0};
    const RowDesign row(ScenarioDesignSource::rowCaseOf(*window->document(), window->hour()));
    QTRY_COMPARE(panel->lines(),
                 DesignReport(row.emitterSection(), inputs, row.answer(inputs)).lines());
    QVERIFY(panel->lines() != expectedLines(window, inputs));
    // The row fixes the spacing: the panel's Se shows it and is not read.
    const auto* se = panel->findChild<QLineEdit*>("txtEmitterSpacing");
    QVERIFY(!se->isEnabled());
    QCOMPARE(se->text(), QString("0.20 (the row's)"));
    QVERIFY2(panel->caseText().contains("row, emitters 0.2 m apart"),
             qPrintable(panel->caseText()));
}

// A continuous line is answered as a strip along it, with no spacing to meet; the panel's Se
// is not read while the window shows the line, and is the user's again for one emitter.
void TestShellScenarioDesign::aLineIsAnsweredAsAStripAndItsSeIsNotRead() {
    frmScenario* window = computedScenario();
    QVERIFY(window);
    frmDesign* panel = openPanel(window);
    QVERIFY(panel);
    auto* se = panel->findChild<QLineEdit*>("txtEmitterSpacing");
    se->setText("0.45");
    window->findChild<QRadioButton*>("optLine")->setChecked(true);
    window->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 60000);
    QCOMPARE(window->document()->inputs.emitters, ScenarioInputs::Emitters::Line);
    type(panel, "txtDepth", QLocale().toString(0.05));
    const DesignInputs inputs{0.05, {}, 1.0};
    const LineDesign line(ScenarioDesignSource::designCaseOf(*window->document(), window->hour()));
    QTRY_COMPARE(panel->lines(), DesignReport(line.section(), inputs, line.answer(inputs)).lines());
    QVERIFY(panel->lines().contains(
        "Bulbs meet: always, a continuous line has no separate emitters to space"));
    QVERIFY(!se->isEnabled());
    QCOMPARE(se->text(), QString("continuous line"));
    QVERIFY2(panel->caseText().contains("2 l/hr per m, surface continuous line"),
             qPrintable(panel->caseText()));
    window->findChild<QRadioButton*>("optSingle")->setChecked(true);
    window->compute();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 60000);
    QTRY_VERIFY(se->isEnabled());
    QCOMPARE(se->text(), QString("0.45"));
    QTRY_COMPARE(panel->lines(), expectedLines(window, {0.05, 0.45, 1.0}));
}

QTEST_MAIN(TestShellScenarioDesign)
#include "test_shell_scenario_design.moc"
