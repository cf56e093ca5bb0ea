/*
 * Drives the design panel of a simulation window through its widgets and compares what it shows
 * with answers worked out afresh from the same window. Before each test a fixture folder, a main
 * frame and an active simulation window are made; the test then opens the panel, edits fields
 * found by object name and waits for the lines to catch up. The expected lines come from reading,
 * calculating and reporting the case directly, so these comparisons show that the panel follows
 * its inputs, not that the formulas are right. A few fixed texts pin the wording, the units and
 * the rounding.
 */
#include "data/DesignCaseReader.h"
#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "design/DesignReport.h"
#include "graph/GraphEllipse.h"
#include "output/basPrint.h"
#include "platform/core/StatusText.h"
#include "platform/print/PrintDocument.h"
#include "settings/basIndProfile.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmDesign.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/SimulationDatabase.h"
#include "tests/support/FixtureFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QToolBar>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
using namespace SimulationControls;

// The answers a fresh reading of the window's case gives for the inputs.
QStringList expectedLines(QWidget* window, const DesignInputs& inputs) {
    // The inputs are root-zone depth, emitter spacing and lateral spacing, in that order and in
    // metres: {0.1, 0.3, 1.0} is the case whose first line reads D = 0.100 m.
    clsBusinessLayer queries;
    DesignCase designCase;
    ignoreStatus(readDesignCase(queries, window, designCase)); // the fixture has every case
    const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
    // Comparing finished report lines covers the wording and the number format as well as the
    // values.
    return DesignReport(designCase, inputs, answers).lines();
}

} // namespace

// Makes the function type usable as a QTest column, so that a data row can carry the change it
// makes to the window or the panel.
Q_DECLARE_METATYPE(std::function<void(frmMain*, frmDesign*)>)

class TestShellDesign : public QObject {
    Q_OBJECT
private slots:
    // Each cleanup destroys the frame; with Qt's default, closing the last window would ask the
    // application to quit while later tests still need it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // QTest runs this before every test function and every data row, so no row sees inputs or
    // settings changed by another. When a check in here fails, the test body is skipped.
    void init() {
        // An empty string means that the frame came up; any other text appears in the failure
        // output.
        QCOMPARE(showMainFrame(m_folder, m_frame), QString());
        m_window = openWindow();
    }
    void cleanup() {
        // The frame goes first, while the folder that holds its files still exists.
        m_frame.reset();
        m_folder.reset();
    }

    // The toolbar button and the menu item open the active window's one panel, not modal:
    // the window's inputs stay usable.
    void designCommandOpensThePanelBesideTheWindow() {
        m_frame->toolbarButton("design")->trigger();
        frmDesign* panel = m_window->designPanel();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        QVERIFY(!panel->isModal());
        // isModal looks at the panel's own flag; this catches a modal window that came up along
        // with it.
        QVERIFY(!QApplication::activeModalWidget());
        m_frame->menuItem("mnuDesign")->trigger();
        // findChildren counts hidden children too, so a second panel that was made but not shown
        // would be found here.
        QCOMPARE(m_window->findChildren<frmDesign*>().size(), 1);
        // Nothing has been typed yet: 0.3, 0.3 and 1.0 m are the lengths a new panel starts with.
        QCOMPARE(panel->lines(), expectedLines(m_window, {0.3, 0.3, 1.0}));
        panel->findChild<QLineEdit*>("txtDepth")->setText("0.1");
        // QTRY_VERIFY keeps events running while it polls, which leaves room for an update that
        // does not come with the setText call itself. Once the first line names the new depth, the
        // full comparison can be made without waiting.
        QTRY_VERIFY(panel->lines().first().startsWith("Watering time to reach D = 0.100 m: "));
        QCOMPARE(panel->lines(), expectedLines(m_window, {0.1, 0.3, 1.0}));
        QCOMPARE(panel->caseText(), QString("Sand, 4 l/hr, surface emitter, dry soil"));
    }

    // Each input of the window, and each of the panel, changes the answers to those of the
    // new case without a simulation being asked for.
    void panelFollowsTheWindowsInputs_data() {
        // A row holds the change to make, the case text expected after it and the depth then in
        // the field; the spacings stay at 0.3 and 1.0 m.
        QTest::addColumn<std::function<void(frmMain*, frmDesign*)>>("change");
        QTest::addColumn<QString>("caseText");
        QTest::addColumn<double>("depth");
        // Index 2 of the flow list is 16 l/hr; a fresh window stands at 4 l/hr, as the other rows
        // show.
        QTest::newRow("flow rate") << std::function([](frmMain* window, frmDesign*) {
            window->findChild<QComboBox*>(FlowList.objectName())->setCurrentIndex(2);
        }) << "Sand, 16 l/hr, surface emitter, dry soil"
                                   << 0.1;
        QTest::newRow("placement") << std::function([](frmMain* window, frmDesign*) {
            window->findChild<QRadioButton*>(BuriedOption.objectName())->setChecked(true);
        }) << "Sand, 4 l/hr, buried emitter, dry soil"
                                   << 0.1;
        QTest::newRow("water content") << std::function([](frmMain* window, frmDesign*) {
            window->findChild<QRadioButton*>(WetOption.objectName())->setChecked(true);
        }) << "Sand, 4 l/hr, surface emitter, wet soil"
                                       << 0.1;
        // The soil is held by a label, as its text and its tag. The name at index 1 goes with the
        // tag "2", so the tag counts from 1; both are set, or name and number would disagree.
        QTest::newRow("soil") << std::function([](frmMain* window, frmDesign*) {
            auto* soil = window->findChild<QLabel*>(SoilLabel.objectName());
            soil->setText(simulationSoilNames()[1]);
            WindowControls::setTag(soil, "2");
        }) << simulationSoilNames()[1] + ", 4 l/hr, surface emitter, dry soil"
                              << 0.1;
        // This row edits the panel and leaves the window alone, so the case text stays that of a
        // fresh window and the depth becomes 0.15 m.
        QTest::newRow("root depth") << std::function([](frmMain*, frmDesign* panel) {
            panel->findChild<QLineEdit*>("txtDepth")->setText("0.15");
        }) << "Sand, 4 l/hr, surface emitter, dry soil"
                                    << 0.15;
    }
    void panelFollowsTheWindowsInputs() {
        QFETCH(std::function<void(frmMain*, frmDesign*)>, change);
        QFETCH(QString, caseText);
        QFETCH(double, depth);
        m_window->ShowDesign();
        frmDesign* panel = m_window->designPanel();
        // At the opening depth of 0.3 m the first line is a message about the depth, as
        // panelOpensInTheDisplayUnits shows for 11.8 in. A depth of 0.1 m gives real answers to
        // start from.
        panel->findChild<QLineEdit*>("txtDepth")->setText("0.1");
        QTRY_COMPARE(panel->lines(), expectedLines(m_window, {0.1, 0.3, 1.0}));
        const QStringList before = panel->lines();
        const int ellipses = m_window->graph()->EllipseCount();
        change(m_window, panel);
        QTRY_COMPARE(panel->caseText(), caseText);
        // Both sides are evaluated at each poll, so the expected lines are read from the window as
        // it is at that moment.
        QTRY_COMPARE(panel->lines(), expectedLines(m_window, {depth, 0.3, 1.0}));
        // Without this a row whose new case gave the same lines as the old one would pass without
        // showing that anything was calculated again.
        QVERIFY(panel->lines() != before);
        QCOMPARE(m_window->graph()->EllipseCount(), ellipses); // the graph waits for its click
    }

    // A buried emitter sits at the graph settings' depth: a new depth saved by the options
    // dialog moves the answers.
    void panelFollowsTheEmitterDepthOfTheSettings() {
        m_window->findChild<QRadioButton*>(BuriedOption.objectName())->setChecked(true);
        m_window->ShowDesign();
        frmDesign* panel = m_window->designPanel();
        // 0.4 m lies deeper than the emitter depth of 0.35 m saved below, so the root zone reaches
        // past the emitter after the change as well.
        panel->findChild<QLineEdit*>("txtDepth")->setText("0.4");
        QTRY_COMPARE(panel->lines(), expectedLines(m_window, {0.4, 0.3, 1.0}));
        const QStringList atTheDefaultDepth = panel->lines();
        // The settings are loaded and saved as a whole, so the emitter depth is the one value that
        // differs from what was stored.
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.EmitterDepth = 0.35f;
        QCOMPARE(SaveGraphSettings(settings), QString());
        // The notes give the emitter depth with three decimals, 0.35 as 0.350 m. No field was
        // touched since the save, so their new text shows that the panel took notice of the
        // settings.
        QTRY_VERIFY(panel->findChild<QLabel*>("lblNotes")->text().contains("at 0.350 m"));
        QCOMPARE(panel->lines(), expectedLines(m_window, {0.4, 0.3, 1.0}));
        // If the emitter depth had no influence, panel and expectation would still agree; the
        // difference from the earlier lines rules that out.
        QVERIFY(panel->lines() != atTheDefaultDepth);
    }

    // The display units of the graph settings: the fields keep their lengths in the new units,
    // their labels name them, and the answers are given in them.
    void panelFollowsTheDisplayUnits() {
        m_window->ShowDesign();
        frmDesign* panel = m_window->designPanel();
        panel->findChild<QLineEdit*>("txtDepth")->setText("0.1");
        QTRY_COMPARE(panel->lines(), expectedLines(m_window, {0.1, 0.3, 1.0}));
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.Units = UnitSystem::UsCustomary;
        QCOMPARE(SaveGraphSettings(settings), QString());
        // Depths turn into inches and spacings into feet, with two decimals: 0.1 / 0.0254 = 3.937
        // gives 3.94, 0.3 / 0.3048 = 0.984 gives 0.98 and 1.0 / 0.3048 = 3.281 gives 3.28.
        QTRY_COMPARE(panel->findChild<QLineEdit*>("txtDepth")->text(), QString("3.94"));
        QCOMPARE(panel->findChild<QLineEdit*>("txtEmitterSpacing")->text(), QString("0.98"));
        QCOMPARE(panel->findChild<QLineEdit*>("txtLateralSpacing")->text(), QString("3.28"));
        QStringList labels;
        // The captions are looked for among the texts of all the panel's labels, so the test does
        // not depend on the labels' object names.
        for (QLabel* label : panel->findChildren<QLabel*>())
            labels.append(label->text());
        QVERIFY(labels.contains("Root-zone depth D (in)"));
        QVERIFY(labels.contains("Emitter spacing Se (ft)"));
        QVERIFY(labels.contains("Lateral spacing Sl (ft)"));
        // The answer line rounds the same 3.937 in to one decimal, where the field keeps two.
        QTRY_VERIFY2(panel->lines().first().startsWith("Watering time to reach D = 3.9 in: "),
                     qPrintable(panel->lines().join('\n')));
    }

    // Opened in US customary units, the panel shows its first lengths in them.
    void panelOpensInTheDisplayUnits() {
        // The units are saved before the panel is opened, so its first lengths have to be
        // converted without any change of units while it is open.
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.Units = UnitSystem::UsCustomary;
        QCOMPARE(SaveGraphSettings(settings), QString());
        m_window->ShowDesign();
        frmDesign* panel = m_window->designPanel();
        // The opening depth of 0.3 m is 0.3 / 0.0254 = 11.811 in, which the field writes as 11.81
        // and the message below as 11.8.
        QCOMPARE(panel->findChild<QLineEdit*>("txtDepth")->text(), QString("11.81"));
        QCOMPARE(panel->findChild<QLineEdit*>("txtEmitterSpacing")->text(), QString("0.98"));
        QCOMPARE(panel->findChild<QLineEdit*>("txtLateralSpacing")->text(), QString("3.28"));
        QTRY_VERIFY2(panel->lines().first().startsWith("Root-zone depth D: 11.8 in is not"),
                     qPrintable(panel->lines().join('\n')));
    }

    void badInputIsNamedAndAnswersNothing_data() {
        // A row names the field to spoil, its text and the start of the one line expected. The
        // other fields keep their opening lengths, so in the spacing rows the depth is 0.3 m,
        // which draws a message of its own in panelOpensInTheDisplayUnits; the message about the
        // bad spacing has to win.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "txtDepth"
                                   << "deep"
                                   << "Root-zone depth D: enter a number of metres, such as 0.3, "
                                      "not 'deep'.";
        QTest::newRow("empty") << "txtLateralSpacing"
                               << ""
                               << "Lateral spacing Sl: enter a number of metres, such as 0.3, "
                                  "not ''.";
        QTest::newRow("zero depth") << "txtDepth"
                                    << "0"
                                    << "Root-zone depth D: enter a depth greater than 0 m.";
        QTest::newRow("negative spacing")
            << "txtEmitterSpacing"
            << "-0.3"
            << "Emitter spacing Se: enter a spacing greater than 0 m.";
        // A positive number can still have no answer: 40 m passes the input checks and fails
        // against the data. The message repeats it with three decimals.
        QTest::newRow("deeper than the data") << "txtDepth"
                                              << "40"
                                              << "Root-zone depth D: 40.000 m is not reached";
    }
    void badInputIsNamedAndAnswersNothing() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        m_window->ShowDesign();
        frmDesign* panel = m_window->designPanel();
        panel->findChild<QLineEdit*>(field)->setText(text);
        // Exactly one line means that no answer stands beside the message. Its start is compared,
        // so the message may go on after the expected text.
        QTRY_VERIFY2(panel->lines().size() == 1 && panel->lines().first().startsWith(message),
                     qPrintable(panel->lines().join('\n')));
        // With no answers there is nothing to annotate, so a note left over from before the bad
        // input would show up here.
        QVERIFY(panel->findChild<QLabel*>("lblNotes")->text().isEmpty());
    }

    // While the panel is open the printed page carries its answers under the graph, which
    // keeps its slot's frame; closed, the page is as before.
    void printedPageShowsTheAnswersWhileThePanelIsOpen() {
        m_window->ShowDesign();
        frmDesign* panel = m_window->designPanel();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        panel->findChild<QLineEdit*>("txtDepth")->setText("0.1");
        QTRY_COMPARE(panel->lines(), expectedLines(m_window, {0.1, 0.3, 1.0}));
        PrintDocument document;
        // The document is set up first and the pages are composed between beginPreview and
        // endPreview; their items are read afterwards. The same document is composed again once
        // the panel is closed, so a second run has to replace the pages of the first.
        const auto compose = [&document] {
            ignoreStatus(SetUpPrintDocument(document)); // always ""
            document.beginPreview();
            ignoreStatus(ComposePages(document, colSimWindows.windows())); // always ""
            document.endPreview();
        };
        compose();
        const QStringList texts = pageTexts(document, 1);
        QVERIFY(texts.contains("Design: " + panel->caseText()));
        // The page's texts are joined with spaces before the search, since a long line may be
        // broken over several items.
        for (const QString& line : panel->lines())
            QVERIFY2(texts.join(' ').contains(line), qPrintable(line));
        const QList<PrintDocument::Item>& items = document.pageItems(1);
        // The graph is recognised by its top edge at exactly 6, so a layout that moves the graph's
        // slot needs this number changed with it.
        const auto graph = std::find_if(items.begin(), items.end(), [](const auto& item) {
            return item.kind == PrintDocument::Item::Kind::Picture && item.area.top() == 6;
        });
        QVERIFY(graph != items.end());
        QVERIFY(graph->area.bottom() < 18);
        // Texts that start no lower than 18.5 are taken as the design's lines: each must begin
        // below the graph and to the right of 3, and be narrower than 9, in the document's units.
        for (const PrintDocument::Item& item : items) {
            if (item.kind != PrintDocument::Item::Kind::Text || item.area.top() > 18.5)
                continue; // the page number and the date
            // The width is measured at the document's current font size, so the item's own size is
            // set first; otherwise the result could belong to the size of another item.
            document.setFontSize(item.fontSize);
            QVERIFY2(item.area.top() > graph->area.bottom() && item.area.left() > 3 &&
                         document.textWidth(item.text) < 9,
                     qPrintable(item.text));
        }
        panel->close();
        compose();
        QCOMPARE(pageTexts(document, 1).size(), 2); // the page number and the date
    }

private:
    frmMain* openWindow() {
        // The call fills in the key under which colSimWindows holds the new window. The window is
        // then activated through the sub-window round it, its parent widget, because the design
        // command acts on the frame's active window.
        QString key;
        ignoreStatus(NewSimulationWindow(m_frame.get(), key)); // the first window always opens
        auto* window = qobject_cast<frmMain*>(colSimWindows.Item(key));
        m_frame->showSimulationWindow(window);
        m_frame->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        return window;
    }

    // Declared before the frame: members are destroyed in reverse order, so the frame would go
    // before its folder here too.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
    // Not owned: it points into the frame and is valid from init until cleanup releases the frame.
    frmMain* m_window = nullptr;
};

// Supplies a main function with a QApplication. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestShellDesign)
#include "test_shell_design.moc"
