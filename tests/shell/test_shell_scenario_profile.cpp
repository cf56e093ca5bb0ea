// The scenario window's soil profile: a two-layer scenario computed in the window gives the
// rows of the command line's case with the same layers, a profile whose layers are wrong is
// refused naming the layer, and a shown scenario keeps the layers of a soil no longer offered.
#include "scenario/ScenarioDocument.h"
#include "shell/ScenarioInputsPanel.h"
#include "shell/frmMDIMain.h"
#include "shell/frmScenario.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FixtureFolder.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Drives a real scenario window inside a main frame that init builds anew for every test and
// cleanup takes down. The tests share openLayered, which fills the controls by object name and
// hands back the window before anything is computed. From there one test computes and compares
// with the command line program, one expects compute() to refuse, and one sends the inputs through
// the panel's read and show without computing.
class TestShellScenarioProfile : public QObject {
    Q_OBJECT
private slots:
    // cleanup destroys the main frame between tests; closing the last window must not ask the
    // application to quit while tests remain.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void twoLayersGiveTheRowsOfTheCommandLine();
    void wrongLayersAreRefusedNamingTheLayer_data();
    void wrongLayersAreRefusedNamingTheLayer();
    void shownProfileKeepsASoilNoLongerOffered();

private:
    // Loam, 2 L/h on the surface, one hour of watering, two hours followed, dry; the profile
    // turned on with its second layer of `below` from `top` metres.
    frmScenario* openLayered(const QString& below, const QString& top);

    // Declared before m_frame, so that the frame is destroyed first, the order cleanup keeps too.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
};

void TestShellScenarioProfile::init() {
    // An empty string means success; any other text fails init, and QtTest then skips the test
    // function and prints it.
    QCOMPARE(showMainFrame(m_folder, m_frame, true, {1200, 900}), QString());
}

void TestShellScenarioProfile::cleanup() {
    m_frame.reset();
    m_folder.reset();
}

// Returns null when a step fails, since QVERIFY cannot be used in a function that returns a value;
// each caller verifies the pointer.
frmScenario* TestShellScenarioProfile::openLayered(const QString& below, const QString& top) {
    frmScenario* window = newScenarioWindow(*m_frame);
    if (!window)
        return nullptr;
    auto* soil = window->findChild<QComboBox*>("cmbScenarioSoil");
    soil->setCurrentIndex(soil->findText("Loam"));
    const auto type = [window](const char* name, const QString& text) {
        window->findChild<QLineEdit*>(name)->setText(text);
    };
    type("txtFlow", "2");
    window->findChild<QRadioButton*>("optOneWatering")->setChecked(true);
    type("txtWateringHours", "1");
    type("txtWateringMinutes", "0");
    type("txtTotal", "2");
    window->findChild<QRadioButton*>("optStateDry")->setChecked(true);
    // Turned on as the user does, by the group's check box.
    auto* profile = window->findChild<QGroupBox*>("fraProfile");
    profile->setFocus();
    // Space toggles a checkable group box that has the focus, so a profile that was already on
    // would now be off and end in the null return below.
    QTest::keyClick(profile, Qt::Key_Space);
    if (!profile->isChecked())
        return nullptr;
    auto* layer = window->findChild<QComboBox*>("cmbLayerSoil2");
    if (!layer || layer->findText(below) < 0)
        return nullptr;
    layer->setCurrentIndex(layer->findText(below));
    // The top goes in as text, so a test can also type what is no number, such as "deep".
    type("txtLayerTop2", top);
    return window;
}

void TestShellScenarioProfile::twoLayersGiveTheRowsOfTheCommandLine() {
    frmScenario* window = openLayered("Sand", "0.2");
    QVERIFY(window);
    // The profile disables this list, yet the Loam chosen in it beforehand must remain the surface
    // soil, as soilName shows below.
    QVERIFY(!window->findChild<QComboBox*>("cmbScenarioSoil")->isEnabled());
    window->compute();
    // compute() may return before the result is there; this keeps the event loop running until it
    // is, for at most 60 s.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isComputing(), 60000);
    QVERIFY2(window->document(), qPrintable(window->statusText()));
    const ScenarioDocument& document = *window->document();
    QCOMPARE(document.inputs.soilName, QString("Loam"));
    // Only the layers under the surface soil are listed here, so a two-layer profile gives one
    // entry.
    QCOMPARE(document.inputs.layers.size(), size_t(1));
    QCOMPARE(document.inputs.layers.front().name, QString("Sand"));
    // Typed in metres, held in centimetres: 0.2 becomes 20.
    QCOMPARE(document.inputs.layers.front().top, 20.0);

    QTemporaryDir folder;
    const QString saved = folder.filePath("case.ombrix");
    QProcess wetgen;
    // These arguments repeat the values openLayered types in; change both together, or the rows
    // compared below belong to different cases.
    wetgen.start(OMBRIX_WETGEN_PROGRAM,
                 {"case", "--soil", "Loam", "--layer", "Sand@0.2", "--flow", "2", "--hours", "2",
                  "--watering", "1", "--h0", "-1000", "--save", saved});
    // Also false when the program could not be started.
    QVERIFY(wetgen.waitForFinished(60000));
    QVERIFY2(wetgen.exitCode() == 0, wetgen.readAllStandardError().constData());
    const ScenarioDocument command = ScenarioDocument::open(saved);
    QCOMPARE(command.inputs.layers.size(), size_t(1));
    QCOMPARE(command.inputs.layers.front().soil.Ks, document.inputs.layers.front().soil.Ks);
    const auto &ours = document.result.summary.hours, &theirs = command.result.summary.hours;
    // Checked first, because the loop indexes both lists by the length of ours.
    QCOMPARE(ours.size(), theirs.size());
    for (size_t k = 0; k < ours.size(); ++k) {
        QCOMPARE(ours[k].r, theirs[k].r);
        QCOMPARE(ours[k].zplus, theirs[k].zplus);
        QCOMPARE(ours[k].zminus, theirs[k].zminus);
        QCOMPARE(ours[k].stored, theirs[k].stored);
        QCOMPARE(ours[k].drained, theirs[k].drained);
    }
}

void TestShellScenarioProfile::wrongLayersAreRefusedNamingTheLayer_data() {
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("message");
    QTest::newRow("at the surface")
        << "0"
        << "Soil profile: Layer 2 (Sand): its top at 0 m is not below the surface.";
    QTest::newRow("no number") << "deep"
                               << "Soil profile: Layer 2 (Sand): its top \"deep\" is not a "
                                  "number of metres";
    QTest::newRow("below the domain") << "6"
                                      << "Soil profile: Layer 2 (Sand): its top at 6 m lies "
                                         "below the domain, 5 m deep.";
}

void TestShellScenarioProfile::wrongLayersAreRefusedNamingTheLayer() {
    QFETCH(QString, top);
    QFETCH(QString, message);
    frmScenario* window = openLayered("Sand", top);
    QVERIFY(window);
    // Made after the window is filled in, so that it counts just what compute() tells.
    MessageRecorder messages;
    window->compute();
    // Checked without waiting: the refusal must come before any computation starts.
    QVERIFY(!window->isComputing());
    QCOMPARE(messages.messages().size(), 1);
    // Compares the beginning only, as a row may give just the first part of its message.
    QVERIFY2(messages.messages().first().startsWith(message),
             qPrintable(messages.messages().first()));
    QCOMPARE(window->findChild<QLineEdit*>("txtLayerTop2")->text(), top);
    QVERIFY(!window->document());
}

// A scenario opened after its own soil was removed shows and computes its layers again.
void TestShellScenarioProfile::shownProfileKeepsASoilNoLongerOffered() {
    frmScenario* window = openLayered("Sand", "0.2");
    QVERIFY(window);
    ScenarioInputs gone;
    QCOMPARE(window->inputs()->read(gone), QString());
    // With a new name and a doubled Ks, falling back on the listed Sand would show in the name or
    // in the value read back.
    gone.layers.front().name = "Removed Sand";
    gone.layers.front().soil.Ks *= 2;
    window->inputs()->show(gone);
    QCOMPARE(window->findChild<QComboBox*>("cmbLayerSoil2")->currentText(),
             QString("Removed Sand"));
    ScenarioInputs again;
    QCOMPARE(window->inputs()->read(again), QString());
    QCOMPARE(again.layers.size(), size_t(1));
    QCOMPARE(again.layers.front().name, QString("Removed Sand"));
    QCOMPARE(again.layers.front().soil.Ks, gone.layers.front().soil.Ks);
    QCOMPARE(again.layers.front().top, 20.0);
}

QTEST_MAIN(TestShellScenarioProfile)
#include "test_shell_scenario_profile.moc"
