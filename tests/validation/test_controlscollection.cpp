/*
 * Checks which events a collection of form controls raises as the focus moves, and how its checks
 * treat refused controls. The tests call build(), which shows a real window and connects the
 * collection's signals to handlers that write to a shared log, then compare that log with an
 * expected list. The Validate handler reads the list of refused names when the signal arrives, so
 * a test can change its answer between two steps. Where preparation raises events, the log is
 * cleared before the step under test.
 */
#include "validation/ControlsCollection.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

// A form with three line edits, a label, a frame, an editable combo box and a button whose
// causes-validation setting is off. Every event of its collection is written to `log`; a
// control named in `refused` is refused by the Validate handler.
class TestControlsCollection : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> form;
    std::unique_ptr<ControlsCollection> controls;
    QLineEdit *a = nullptr, *b = nullptr, *c = nullptr;
    QComboBox* combo = nullptr;
    QPushButton* quiet = nullptr;
    QStringList log;
    QStringList refused;

    // The object name is what the handlers log and look up among the refused names, so it must be
    // unique within the form.
    template <typename W> W* add(const QString& name) {
        auto* widget = new W(form.get());
        widget->setObjectName(name);
        form->layout()->addWidget(widget);
        return widget;
    }

    // The order of the add calls is the order in which ValidateAllControls is expected to visit
    // the controls. The form must be shown and active before Init, since the tests depend on real
    // focus changes.
    void build(bool reverse) {
        form = std::make_unique<QWidget>();
        new QVBoxLayout(form.get());
        a = add<QLineEdit>("A");
        add<QLabel>("label");
        b = add<QLineEdit>("B");
        add<QFrame>("frame")->setLayout(new QVBoxLayout);
        c = add<QLineEdit>("C");
        combo = add<QComboBox>("combo");
        combo->setEditable(true);
        quiet = add<QPushButton>("quiet");
        quiet->setProperty("CausesValidation", false);
        controls = std::make_unique<ControlsCollection>();
        connect(controls.get(), &ControlsCollection::Validate, this,
                [this](QWidget* control, bool& cancel) {
                    log << "Validate " + control->objectName();
                    if (refused.contains(control->objectName()))
                        cancel = true;
                });
        connect(controls.get(), &ControlsCollection::GotFocus, this,
                [this](QWidget* control) { log << "GotFocus " + control->objectName(); });
        connect(controls.get(), &ControlsCollection::LostFocus, this,
                [this](QWidget* control) { log << "LostFocus " + control->objectName(); });
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QApplication::focusWidget()->clearFocus(); // no control has had the focus yet
        controls->Init(form.get(), reverse);
    }

    // Gives the control the focus and returns the events it raised.
    QStringList focus(QWidget* control) {
        log.clear();
        control->setFocus(Qt::TabFocusReason);
        return log;
    }

private slots:
    void init() {
        log.clear();
        refused.clear();
    }
    void cleanup() {
        // The collection goes first, while the controls it was given still exist.
        controls.reset();
        form.reset();
    }

    void raisesEventsInChosenOrder_data() {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("got first")
            << false << QStringList{"Validate A", "GotFocus B", "LostFocus A"};
        QTest::newRow("lost first")
            << true << QStringList{"Validate A", "LostFocus A", "GotFocus B"};
    }
    void raisesEventsInChosenOrder() {
        QFETCH(bool, reverse);
        QFETCH(QStringList, expected);
        build(reverse);
        QCOMPARE(controls->ReverseEventsOrder, reverse);
        QCOMPARE(focus(a), QStringList{"GotFocus A"}); // nothing to leave yet
        QCOMPARE(focus(b), expected);
        QCOMPARE(focus(b), QStringList{}); // no change, no events
    }

    void followsTabbing() {
        build(true);
        focus(a);
        log.clear();
        QTest::keyClick(a, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
        QCOMPARE(log, (QStringList{"Validate A", "LostFocus A", "GotFocus B"}));
    }

    void vetoKeepsFocus() {
        build(true);
        focus(a);
        refused << "A";
        // A refusal ends the sequence: neither LostFocus nor GotFocus follows, and the focus is on
        // A.
        QCOMPARE(focus(b), QStringList{"Validate A"});
        QCOMPARE(QApplication::focusWidget(), a);
        QTest::keyClick(a, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a);
        refused.clear();
        // Validate A comes first again, so A stayed the current control through both refused
        // moves.
        QCOMPARE(focus(c), (QStringList{"Validate A", "LostFocus A", "GotFocus C"}));
    }

    void causesValidationOffLetsFocusGo() {
        build(true);
        focus(a);
        refused << "A";
        // The setting of the control that receives the focus decides: A would refuse, yet no
        // Validate is raised for it.
        QCOMPARE(focus(quiet), (QStringList{"LostFocus A", "GotFocus quiet"}));
        QCOMPARE(QApplication::focusWidget(), quiet);
        // leaving the quiet control for another one validates the quiet control
        QCOMPARE(focus(b), (QStringList{"Validate quiet", "LostFocus quiet", "GotFocus B"}));
    }

    void wrapsFocusableControlsInOrder() {
        build(false);
        QVERIFY(controls->ValidateAllControls());
        // The label and the frame are absent. The quiet button is checked here, although moving to
        // it skips validation.
        QCOMPARE(log, (QStringList{"Validate A", "Validate B", "Validate C", "Validate combo",
                                   "Validate quiet"}));
    }

    void comboBoxReportsItself() {
        build(false);
        focus(a);
        // The focus is requested for the inner line edit, but the events name the combo box around
        // it.
        QCOMPARE(focus(combo->lineEdit()),
                 (QStringList{"Validate A", "GotFocus combo", "LostFocus A"}));
    }

    void validateControlsWithoutCurrentControl() {
        build(false);
        refused << "A"
                << "B"
                << "C";
        QVERIFY(controls->ValidateControls());
        QCOMPARE(log, QStringList{});
    }

    void validateControlsChecksCurrentOnly() {
        build(false);
        focus(b);
        refused << "A"
                << "B";
        log.clear();
        QVERIFY(!controls->ValidateControls());
        QCOMPARE(log, QStringList{"Validate B"});
        refused.removeAll("B");
        log.clear();
        // A would still refuse, so a true result shows that B alone was asked.
        QVERIFY(controls->ValidateControls());
        QCOMPARE(log, QStringList{"Validate B"});
    }

    void validateAllStopsAtFirstRefused() {
        build(true);
        focus(c);
        refused << "B"
                << "combo";
        log.clear();
        // The pass accepts A, then B refuses and is given the focus. That move takes the focus
        // from C, hence Validate C and LostFocus C after Validate B. The combo box, also refused,
        // is not reached.
        QVERIFY(!controls->ValidateAllControls());
        QCOMPARE(QApplication::focusWidget(), b);
        QCOMPARE(log, (QStringList{"Validate A", "Validate B", "Validate C", "LostFocus C",
                                   "GotFocus B"}));
    }

    void destroyStopsEvents() {
        build(false);
        focus(a);
        controls->Destroy();
        QCOMPARE(focus(b), QStringList{});
        QVERIFY(controls->ValidateControls());
        QVERIFY(controls->ValidateAllControls());
        QCOMPARE(log, QStringList{});
    }
};

QTEST_MAIN(TestControlsCollection)
#include "test_controlscollection.moc"
