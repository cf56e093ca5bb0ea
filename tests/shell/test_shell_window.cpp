/*
 * Drives simulation windows inside a real main frame and checks what a user would see: the drawn
 * graph, the status line, layout, keyboard access, accessible names and the soil picker. Each test
 * gets its own frame over its own fixture folder, opens windows with openWindow, and sends them
 * mouse and key events or sets their controls directly. A changed input stays pending until a
 * simulation is run, so many tests compare the controls with what the graph still holds. Modal
 * dialogs block the call that opens them, so their handler is registered with whenModal beforehand
 * and must close the dialog.
 */
#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseWriter.h"
#include "graph/GraphEllipse.h"
#include "graph/PictureBox.h"
#include "platform/core/StatusText.h"
#include "settings/basIndProfile.h"
#include "shell/basGlobals.h"
#include "shell/basHook.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/SimulationDatabase.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/WhenModal.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

// Qt Test runs the private slots in order of declaration, with init and cleanup around each one
// and around each row of a _data slot. The helpers stand under plain private, so they are not
// taken for tests.
class TestShellWindow : public QObject {
    Q_OBJECT
private slots:
    // The frame is torn down between tests. By default, closing the last window asks the
    // application to quit, which would end the event loops that later tests run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Fills both members. The returned text is empty on success, so an error message appears in
    // the failure output, as it does for the other calls here compared with QString().
    void init() { QCOMPARE(showMainFrame(m_folder, m_frame), QString()); }
    void cleanup() {
        // The frame goes before the folder, so that its windows never outlive the database they
        // read from.
        m_frame.reset();
        m_folder.reset();
        // The pointer watch is shared by the whole program, so one left behind would spill into
        // the next test. Tests that end with the watch still installed unload their window
        // themselves before this check.
        QVERIFY(!PointerWatchInstalled());
    }

    void freshWindowShowsTheFirstCaseDrawn() {
        frmMain* window = openWindow();
        QVERIFY(child(window, SimulationControls::SurfaceOption)->isChecked());
        QVERIFY(child(window, SimulationControls::DryOption)->isChecked());
        QCOMPARE(child(window, SimulationControls::SoilLabel)->text(), QString("Sand"));
        // The tag holds the soil's number counted from one, so the first soil in the list has "1".
        // The picker test further down relies on the same numbering.
        QCOMPARE(WindowControls::tag(child(window, SimulationControls::SoilLabel)), QString("1"));
        QCOMPARE(child(window, SimulationControls::FlowList)->count(), 3);
        QCOMPARE(child(window, SimulationControls::FlowList)->currentIndex(), 0);
        // Other tests lean on these counts: index 2 is the last of the three flows and index 11
        // the last of the twelve times.
        QCOMPARE(child(window, SimulationControls::TimeList)->count(), 12);
        QCOMPARE(child(window, SimulationControls::TimeList)->currentIndex(), 0);
        // Nothing has been clicked yet, so the ellipses come from the drawing made while the
        // window was opened.
        QVERIFY(window->graph()->EllipseCount() > 0);
        QCOMPARE(window->graph()->SoilType(), QString("Sand"));
        QCOMPARE(window->font().family(), QString("Verdana"));
        QCOMPARE(window->font().pointSizeF(), 8.25);
    }

    void changingAnInputRedrawsNothingUntilTheGraphIsClicked() {
        frmMain* window = openWindow();
        const QString flow = window->graph()->FlowRate();
        const QString water = window->graph()->WaterContent();
        // All four inputs move away from the case a fresh window starts with (first flow, first
        // time, dry, surface). Otherwise an unwanted early redraw could go unnoticed.
        child(window, SimulationControls::FlowList)->setCurrentIndex(2);
        child(window, SimulationControls::TimeList)->setCurrentIndex(11);
        child(window, SimulationControls::WetOption)->setChecked(true);
        child(window, SimulationControls::BuriedOption)->setChecked(true);
        QCOMPARE(window->graph()->FlowRate(), flow);
        QCOMPARE(window->graph()->WaterContent(), water);
        // The events go to the picture inside the graph, and this click is what carries the
        // pending inputs over to the drawing.
        QTest::mouseClick(surface(window), Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(window->graph()->FlowRate(),
                 child(window, SimulationControls::FlowList)->currentText());
        QVERIFY(window->graph()->WaterContent() != water);
        QVERIFY(window->graph()->EmitterDepth() > 0.0f);
    }

    void graphDoubleClickRedrawsThenOpensTheGraphOptions() {
        frmMain* window = openWindow();
        child(window, SimulationControls::FlowList)->setCurrentIndex(2);
        QString opened;
        QString flowWhenOpened;
        // The handler has to be in place before the double-click, because mouseDClick does not
        // return until the dialog is closed. Escape is what lets it return.
        whenModal<QWidget>([&](QWidget* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            // Read while the dialog is open, which proves the order: a flow read after the dialog
            // closed could not tell whether the redraw came first.
            flowWhenOpened = window->graph()->FlowRate();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::mouseDClick(surface(window), Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(opened, QString("frmGraphOptions"));
        QCOMPARE(flowWhenOpened, child(window, SimulationControls::FlowList)->currentText());
    }

    void simulateRedrawsOnlyTheActiveWindow() {
        frmMain* first = openWindow();
        frmMain* second = openWindow();
        // Both windows get a pending change, so the first one would show it if the toolbar button
        // reached more than the active window.
        for (frmMain* window : {first, second})
            child(window, SimulationControls::FlowList)->setCurrentIndex(1);
        // Taken after the list was changed, yet it is still the flow of the first drawing, since a
        // changed list does not redraw.
        const QString before = first->graph()->FlowRate();
        m_frame->mdiArea()->setActiveSubWindow(subWindowOf(second));
        m_frame->toolbarButton("simulate")->trigger();
        QCOMPARE(second->graph()->FlowRate(),
                 child(second, SimulationControls::FlowList)->currentText());
        QCOMPARE(first->graph()->FlowRate(), before);
    }

    void pointerReadoutShowsDepthThenDistance() {
        frmMain* window = openWindow();
        // The signal is emitted directly, so that the position in metres is exact and not derived
        // from a pixel. The third argument is X and the fourth is Z, while the readout puts Z
        // first.
        emit window->graph()->MouseMove(0, 0, 0.5f, 0.25f);
        QCOMPARE(window->statusText(), QString("Ombrix Simulation 1   Z = 0.25  X = 0.50"));
        // -0.125 is exactly representable in binary, so it is a true tie at two decimals. The
        // expected -0.13 pins down rounding away from zero.
        emit window->graph()->MouseMove(0, 0, -0.125f, 1.0f);
        QCOMPARE(window->statusText(), QString("Ombrix Simulation 1   Z = 1.00  X = -0.13"));
        QVERIFY(PointerWatchInstalled());
        window->Unload();
    }

    // In US units the readout is in inches, named: 0.25 m = 9.8 in, -0.125 m = -4.9 in.
    void pointerReadoutShowsTheGraphsUnits() {
        frmMain* window = openWindow();
        // Only the graph's units change; the signal still carries metres. The metric readout has
        // two decimals and no unit name, this one has one decimal and "in".
        window->graph()->setUnits(UnitSystem::UsCustomary);
        emit window->graph()->MouseMove(0, 0, -0.125f, 0.25f);
        QCOMPARE(window->statusText(), QString("Ombrix Simulation 1   Z = 9.8 in  X = -4.9 in"));
        window->Unload();
    }

    void graphWithoutEllipsesShowsNoReadout() {
        frmMain* window = openWindow();
        QCOMPARE(window->graph()->RemoveAllEllipses(), QString());
        // The same position gives a readout in pointerReadoutShowsDepthThenDistance, so the empty
        // text here is due to the missing ellipses alone.
        emit window->graph()->MouseMove(0, 0, 0.5f, 0.25f);
        QCOMPARE(window->statusText(), QString());
        window->Unload();
    }

    void readoutClearsSoonAfterThePointerLeavesTheGraph() {
        frmMain* window = openWindow();
        QTest::mouseMove(surface(window), QPoint(30, 100));
        // A second, slightly different position makes sure the picture receives a real move after
        // the pointer has entered it.
        QTest::mouseMove(surface(window), QPoint(31, 101));
        QVERIFY(window->statusText().startsWith("Ombrix Simulation 1   Z = "));
        // Leaving for another control of the same window does not have to clear the text at once;
        // the window's timer notices it.
        QTest::mouseMove(child<QGroupBox>(window, "fraSel"), QPoint(10, 10));
        QVERIFY(watcherPolls(window, 1)); // the next poll clears it
        QCOMPARE(window->statusText(), QString());
        // The watch goes together with the last readout, so it does not stay on while no graph is
        // being pointed at.
        QVERIFY(!PointerWatchInstalled());
    }

    // The right button opens the graph's picture menu instead (the graph's own tests).
    void clickingTheGraphKeepsTheReadout() {
        frmMain* window = openWindow();
        QTest::mouseMove(surface(window), QPoint(30, 100));
        QTest::mouseMove(surface(window), QPoint(31, 101));
        const QString readout = window->statusText();
        QVERIFY(readout.startsWith("Ombrix Simulation 1   Z = "));
        // A left click also reruns the simulation, so this covers a redraw under a resting pointer
        // as well. Waiting for two looks of the watcher gives it the chance to clear the text
        // wrongly.
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
            QTest::mouseClick(surface(window), button, {}, QPoint(31, 101));
            QVERIFY(watcherPolls(window, 2));
            QCOMPARE(window->statusText(), readout);
        }
        QVERIFY(PointerWatchInstalled());
        window->Unload();
    }

    void pointerPassingStraightToAnotherGraphClearsTheFirstReadout() {
        frmMain* first = openWindow();
        frmMain* second = openWindow();
        // Windows opened one after another may overlap. Tiling lays them side by side, so that
        // both pictures can be pointed at.
        m_frame->tileWindows();
        QTest::mouseMove(surface(first), QPoint(30, 100));
        QTest::mouseMove(surface(first), QPoint(31, 100));
        QVERIFY(!first->statusText().isEmpty());
        QTest::mouseMove(surface(second), QPoint(30, 100));
        QTest::mouseMove(surface(second), QPoint(31, 100));
        QVERIFY(second->statusText().startsWith("Ombrix Simulation 2"));
        // The first window has to find out through its own timer that the pointer is gone, as the
        // pointer now rests on a graph of the same kind.
        QVERIFY(watcherPolls(first, 1));
        QCOMPARE(first->statusText(), QString());
        QVERIFY(watcherPolls(second, 2));
        QVERIFY(!second->statusText().isEmpty()); // still over the second graph
        // Clearing the first readout must not remove the watch while the second window still needs
        // it. It goes only when the second readout is cleared, as the last check shows.
        QVERIFY(PointerWatchInstalled());
        QTest::mouseMove(child<QGroupBox>(second, "fraSel"), QPoint(10, 10));
        QVERIFY(watcherPolls(second, 1));
        QCOMPARE(second->statusText(), QString());
        QVERIFY(!PointerWatchInstalled());
    }

    void doublingTheWindowDoublesItsLayoutAndFonts() {
        frmMain* window = openWindow();
        // The design layout is recorded before any resize and serves twice: doubled for the
        // enlarged window, and unchanged for the window that has snapped back.
        const QMap<QString, QRect> design = geometries(window);
        QMdiSubWindow* outer = subWindowOf(window);
        QCOMPARE(outer->size(), QSize(423, 383));
        // Exactly twice the design size in both directions (423 x 2 = 846, 383 x 2 = 766), so the
        // positions and sizes can be compared without rounding.
        outer->resize(846, 766);
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            const QRect now = child<QWidget>(window, it.key())->geometry();
            const bool list = it.key().startsWith("cmb");
            QCOMPARE(now.topLeft(), it.value().topLeft() * 2);
            QCOMPARE(now.width(), it.value().width() * 2);
            // Lists are the exception to the doubling: their height follows their font, so only a
            // lower bound is checked.
            if (list) // as high as its font needs
                QVERIFY(now.height() >= it.value().height());
            else
                QCOMPARE(now.height(), it.value().height() * 2);
        }
        for (const char* name : {"fraSel", "lblSoilDes", "lblFlow", "cmbFlow", "chkWet", "sbrMain"})
            QCOMPARE(child<QWidget>(window, name)->font().pointSizeF(), 16.0);
        QCOMPARE(child<QWidget>(window, "sbrMain")->font().family(), QString("Verdana"));
        QVERIFY(child(window, SimulationControls::SoilLabel)->font().bold());
        const QStatusBar* status = child<QStatusBar>(window, "sbrMain");
        // QRect::bottom() is top + height - 1, so a status bar flush with the window's lower edge
        // ends at height() - 1.
        QCOMPARE(status->geometry().bottom(), window->height() - 1);

        outer->resize(200, 150); // snaps back to the design size and layout
        QCOMPARE(outer->size(), QSize(423, 383));
        // The layout must match the design exactly, not nearly: small errors left by one resize
        // would otherwise add up over many.
        for (auto it = design.cbegin(); it != design.cend(); ++it)
            QCOMPARE(child<QWidget>(window, it.key())->geometry(), it.value());
        QCOMPARE(child<QWidget>(window, "lblFlow")->font().pointSizeF(), 8.0);
    }

    // The lists' text is never cut off, however large the window makes their font.
    void listsShowTheirWholeText_data() {
        QTest::addColumn<double>("enlarged"); // 0 for maximised
        QTest::newRow("design size") << 1.0;
        QTest::newRow("half as large again") << 1.5;
        QTest::newRow("doubled") << 2.0;
        QTest::newRow("maximised") << 0.0;
    }
    void listsShowTheirWholeText() {
        QFETCH(double, enlarged);
        frmMain* window = openWindow();
        QMdiSubWindow* outer = subWindowOf(window);
        // QSize rounds when multiplied, so the factor 1.5 turns 423 x 383 into 635 x 575.
        if (enlarged > 0)
            outer->resize(outer->size() * enlarged);
        else
            outer->showMaximized();
        for (const char* name : {"cmbFlow", "cmbTime"}) {
            auto* list = child<QComboBox>(window, name);
            QStyleOptionComboBox box;
            box.initFrom(list);
            box.currentText = list->currentText();
            // The style is asked for the part of the box that is left for text once the frame and
            // the arrow are taken off; comparing with the whole widget would hide a cut-off entry.
            const QRect text = list->style()->subControlRect(QStyle::CC_ComboBox, &box,
                                                             QStyle::SC_ComboBoxEditField, list);
            QVERIFY2(text.height() >= list->fontMetrics().height(), name);
            QVERIFY2(text.width() >= list->fontMetrics().horizontalAdvance(list->currentText()),
                     name);
        }
    }

    void everyControlHasAnAccessibleName() {
        // The window is opened only so that its controls are part of the frame being searched. The
        // names found are joined into the failure message.
        openWindow();
        const QStringList unnamed = unnamedControls(m_frame.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    // Controls without a caption of their own are named and labelled by the label beside
    // them (a list's name on this platform is its entry, so the label is what names it), the
    // toolbar's buttons by their tooltips.
    void controlsAreNamedByTheirCaptions() {
        frmMain* window = openWindow();
        const QList<QPair<QString, QString>> names = {
            {"chkSurface", "Surface Emitter"}, {"chkBuried", "Buried Emitter"},
            {"chkDry", "Dry (10m Suction)"},   {"chkMoist", "Moist (6m Suction)"},
            {"chkWet", "Wet (3m Suction)"},    {"cmbFlow", "Flow (l/hr)"},
            {"cmbTime", "Time (hr)"}};
        for (const auto& [name, caption] : names) {
            QAccessibleInterface* control = accessible(child<QWidget>(window, name));
            QCOMPARE(labelOf(control), caption);
            if (control->role() == QAccessible::RadioButton)
                QCOMPARE(control->text(QAccessible::Name), caption);
        }
        QCOMPARE(accessible(child<QWidget>(window, "cmbFlow"))->text(QAccessible::Value),
                 child<QComboBox>(window, "cmbFlow")->currentText());
        QCOMPARE(accessible(child<QWidget>(window, "fraSel"))->text(QAccessible::Name),
                 QString("Select Soil Type"));
        for (QAction* button : m_frame->toolbar()->actions()) {
            if (button->isSeparator())
                continue;
            // The accessible interface belongs to the button widget the toolbar made for the
            // action, not to the action itself. Separators are skipped because they have no button
            // to name.
            QWidget* shown = m_frame->toolbar()->widgetForAction(button);
            QCOMPARE(accessible(shown)->text(QAccessible::Name), button->toolTip());
        }
    }

    // The graph is a picture named "Wetting pattern" and described in words: the case of
    // its legend and the reach of the wetted zone at each time step, renewed at each drawing.
    void graphIsDescribedForAssistiveTechnology() {
        frmMain* window = openWindow();
        QAccessibleInterface* graph = accessible(surface(window));
        QCOMPARE(graph->role(), QAccessible::Graphic);
        QVERIFY(graph->state().focusable);
        QCOMPARE(graph->text(QAccessible::Name), QString("Wetting pattern"));
        QVERIFY(describes(graph->text(QAccessible::Description), window->graph()));
        QVERIFY(graph->text(QAccessible::Description).contains("emitter on the surface"));

        child<QRadioButton>(window, "chkBuried")->setChecked(true);
        child<QComboBox>(window, "cmbTime")->setCurrentIndex(5);
        // Setting the controls alone changes neither the drawing nor its description, so the graph
        // is redrawn explicitly. The same interface is then read again and has to give the new
        // text.
        QCOMPARE(window->UpdateGraph(), QString());
        const QString buried = graph->text(QAccessible::Description);
        QVERIFY(describes(buried, window->graph()));
        QVERIFY2(buried.contains(" above it."), qPrintable(buried));
        QVERIFY(buried.contains("emitter buried"));
    }

    void graphRunsTheSimulationFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        // Qt has separate codes for the main Return key and the keypad's Enter, so each needs its
        // own row.
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void graphRunsTheSimulationFromTheKeyboard() {
        QFETCH(int, key);
        frmMain* window = openWindow();
        // A widget only gets the keyboard focus while its window is active, so hasFocus() below
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        PictureBox* picture = surface(window);
        QVERIFY(picture->focusPolicy() & Qt::TabFocus);
        picture->setFocus(Qt::TabFocusReason);
        QVERIFY(picture->hasFocus());
        // The focus shows as a frame in the highlight colour around the picture.
        const QImage shown = window->graph()->grab().toImage();
        const QColor highlight = window->graph()->palette().color(QPalette::Highlight);
        // Sampled at half height on the outermost left and right columns. The coordinates come
        // from the image itself, so they hold on scaled displays, where the image has more pixels
        // than the widget.
        QCOMPARE(shown.pixelColor(0, shown.height() / 2), highlight);
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() / 2), highlight);

        child<QComboBox>(window, "cmbFlow")->setCurrentIndex(2);
        QTest::keyClick(picture, Qt::Key(key));
        QCOMPARE(window->graph()->FlowRate(), child<QComboBox>(window, "cmbFlow")->currentText());

        // Moving the focus to another control must take the frame away again; the second grab
        // paints the graph afresh.
        child<QComboBox>(window, "cmbFlow")->setFocus(Qt::TabFocusReason);
        const QImage unfocused = window->graph()->grab().toImage();
        QVERIFY(unfocused.pixelColor(0, unfocused.height() / 2) != highlight);
    }

    void soilFrameOpensThePickerFromTheKeyboard() {
        frmMain* window = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        auto* frame = child<QGroupBox>(window, "fraSel");
        QVERIFY(frame->focusPolicy() & Qt::TabFocus);
        frame->setFocus(Qt::TabFocusReason);
        QString caption;
        whenModal<QWidget>([&caption](QWidget* picker) {
            caption = picker->windowTitle();
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        // Does not return until the picker is closed, hence the handler registered above. The
        // title also shows that the picker belongs to this window.
        QTest::keyClick(frame, Qt::Key_Return);
        QCOMPARE(caption, QString("Select Soil Type For Ombrix Simulation 1"));
    }

    // Tab reaches the soil frame first and the graph last of the window's controls.
    void tabReachesTheSoilFrameAndTheGraph() {
        frmMain* window = openWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
        child<QWidget>(window, "fraSel")->setFocus(Qt::TabFocusReason);
        QStringList order;
        // Tab runs in a circle, so the walk ends when a name comes up a second time. The limit of
        // ten and the null check end it if the focus never comes round or is lost.
        while (order.size() < 10 && QApplication::focusWidget() &&
               !order.contains(QApplication::focusWidget()->objectName())) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order.first(), QString("fraSel"));
        // indexOf gives -1 for a name not found, so a picture that Tab never reaches fails this
        // check too.
        QVERIFY2(order.indexOf("Picture1") > order.indexOf("cmbTime"), qPrintable(order.join(' ')));
    }

    void soilPickerControlsHaveAccessibleNames() {
        frmMain* window = openWindow();
        QStringList unnamed;
        // The handler only collects and the checks follow afterwards. A failing QVERIFY returns
        // from the function it stands in, so in here it would skip the Escape and leave the picker
        // open.
        whenModal<QWidget>([&unnamed](QWidget* picker) {
            unnamed = unnamedControls(picker);
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    void textsFitTheirControls() {
        frmMain* window = openWindow();
        QStringList clipped = clippedTexts(window);
        whenModal<QWidget>([&clipped](QWidget* picker) {
            clipped += clippedTexts(picker);
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    void framesDrawTheirTopBorderAboveTheControlsInside() {
        frmMain* window = openWindow();
        for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
            // The top border is the first row that differs from the background near the right
            // edge, where no caption is drawn.
            const QImage picture = frame->grab().toImage();
            const int x = picture.width() - 4;
            const QRgb background = frame->palette().color(QPalette::Window).rgb();
            // If no row differs from the background, the count runs to the picture's full height,
            // and the comparison below fails for the controls inside.
            int border = 0;
            while (border < picture.height() && picture.pixel(x, border) == background)
                ++border;
            // y() is relative to the direct parent, so controls nested deeper would be measured
            // from a different origin than this frame's picture.
            for (const QWidget* control : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(border < control->y(),
                         qPrintable(frame->objectName() + " " + control->objectName()));
        }
    }

    void listsDropDownBelowTheirBoxWithEightEntriesShown() {
        frmMain* window = openWindow();
        auto* times = child(window, SimulationControls::TimeList);
        times->showPopup();
        // The window around the list's view is the popup itself. Its geometry is in screen
        // coordinates, so the box's corner is mapped to the screen before the two are compared.
        const QWidget* popup = times->view()->window();
        QVERIFY(popup->isVisible());
        QVERIFY(popup->geometry().top() >= times->mapToGlobal(times->rect().bottomLeft()).y());
        // The list holds twelve entries. Eight rows and the popup's border must stay below the
        // height of nine rows.
        QVERIFY(popup->height() < 9 * times->view()->sizeHintForRow(0));
        times->hidePopup();
    }

    void soilPickerOpensOnTheSoilInUseAndEscKeepsIt() {
        frmMain* window = openWindow();
        QLabel* soil = child(window, SimulationControls::SoilLabel);
        // The tag now says the second soil while the text still says "Sand". This shows that the
        // picker goes by the tag: number 2 selects row 1.
        WindowControls::setTag(soil, "2");
        QString caption;
        int selectedRow = -1;
        whenModal<QWidget>([&](QWidget* picker) {
            caption = picker->windowTitle();
            const auto* list = child<QTreeWidget>(picker, "lvSoil");
            // value(0) gives a null pointer when nothing is selected, and the index is then -1,
            // the same as the starting value, so an empty selection fails the check.
            selectedRow = list->indexOfTopLevelItem(list->selectedItems().value(0));
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QTest::mouseDClick(soil, Qt::LeftButton);
        QCOMPARE(caption, QString("Select Soil Type For Ombrix Simulation 1"));
        QCOMPARE(selectedRow, 1);
        QCOMPARE(soil->text(), QString("Sand"));
        QCOMPARE(WindowControls::tag(soil), QString("2"));
    }

    void soilPickerReturnsTheChosenRow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<bool>("bigger");
        // "Return" means the picker's button, not the key. The last row picks a soil that brings
        // up the message "Bigger" and is nevertheless accepted.
        QTest::newRow("double-click") << 1 << true << false;
        QTest::newRow("Return") << 1 << false << false;
        QTest::newRow("too wide") << 2 << true << true;
    }
    void soilPickerReturnsTheChosenRow() {
        QFETCH(int, row);
        QFETCH(bool, doubleClick);
        QFETCH(bool, bigger);
        frmMain* window = openWindow();
        MessageRecorder recorder;
        whenModal<QWidget>([row, doubleClick](QWidget* picker) {
            auto* list = child<QTreeWidget>(picker, "lvSoil");
            QTreeWidgetItem* item = list->topLevelItem(row);
            const QPoint centre = list->visualItemRect(item).center();
            // The item's rectangle is in viewport coordinates, so the clicks go to the viewport
            // and not to the list. The first click selects the row, and the double-click or the
            // button then confirms it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
            if (doubleClick)
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
            else
                child<QPushButton>(picker, "cmdReturn")->click();
        });
        const QString drawnSoil = window->graph()->SoilType();
        QCOMPARE(window->SelectSoilType(), QString());
        QLabel* soil = child(window, SimulationControls::SoilLabel);
        QCOMPARE(soil->text(), simulationSoilNames().at(row));
        // Rows count from zero and tags from one, so picking row 2 leaves the tag "3".
        QCOMPARE(WindowControls::tag(soil), QString::number(row + 1));
        QCOMPARE(recorder.messages(), bigger ? QList<QString>{"Bigger"} : QList<QString>{});
        QCOMPARE(window->graph()->SoilType(), drawnSoil); // takes effect at the next simulation
    }

    void soilPickerScalesItsControlsAndKeepsItsMinimumSize() {
        frmMain* window = openWindow();
        QMap<QString, QRect> before;
        QMap<QString, QRect> after;
        double ratio = 0;
        whenModal<QWidget>([&](QWidget* picker) {
            before = pickerGeometries(picker);
            const int wider = picker->width() * 3 / 2;
            // The ratio is worked out again from the whole-pixel width. A width of 455 would
            // become 682, a ratio of about 1.4989 and not 1.5, and the expected positions would
            // otherwise be off by rounding.
            ratio = double(wider) / picker->width();
            picker->resize(wider, picker->height());
            after = pickerGeometries(picker);
            picker->resize(100, 100);
            // Kept in the same map under a key that no control uses; it holds the picker's own
            // size after it refused to shrink to 100 x 100.
            after["snapped"] = picker->geometry();
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        QCOMPARE(window->SelectSoilType(), QString());
        for (const char* name : {"lvSoil", "Frame1", "Label1"}) {
            QCOMPARE(after[name].left(), qRound(before[name].left() * ratio));
            QCOMPARE(after[name].width(), qRound(before[name].width() * ratio));
            QCOMPARE(after[name].height(), before[name].height());
        }
        // The button moves along with the wider picker but keeps its size, unlike the other three
        // controls, which also grow in width.
        QCOMPARE(after["cmdReturn"].left(), qRound(before["cmdReturn"].left() * ratio));
        QCOMPARE(after["cmdReturn"].size(), before["cmdReturn"].size());
        QCOMPARE(after["snapped"].size(), QSize(455, 280));
    }

    void soilPickerLayoutIsSavedForTheNextPicker() {
        frmMain* first = openWindow();
        frmMain* second = openWindow();
        QSize savedSize;
        QList<double> savedProportions;
        whenModal<QWidget>([&](QWidget* picker) {
            picker->resize(600, 350);
            auto* list = child<QTreeWidget>(picker, "lvSoil");
            list->setColumnWidth(0, list->columnWidth(0) + 60);
            savedSize = picker->size();
            savedProportions = proportions(list);
            // The picker is closed with its button here, and the layout is expected in the
            // settings straight afterwards.
            child<QPushButton>(picker, "cmdReturn")->click();
        });
        QCOMPARE(first->SelectSoilType(), QString());
        LVSoilSettings saved;
        QCOMPARE(LoadLVSoilSettings(saved), QString());
        // Sizes are stored as fifteen units to the pixel: 600 becomes 9000 and 350 becomes 5250. A
        // qint16 ends at 32767, so the format holds at most 2184 pixels.
        QCOMPARE(saved.Width, qint16(600 * 15));
        QCOMPARE(saved.Height, qint16(350 * 15));
        // The settings have room for more columns than the list's four; the fifth entry stays
        // zero.
        QCOMPARE(saved.C[4], 0.0f);
        QVERIFY(qAbs(saved.C[0] - savedProportions[0]) < 0.001);

        QSize reopenedSize;
        QList<double> reopenedProportions;
        whenModal<QWidget>([&](QWidget* picker) {
            reopenedSize = picker->size();
            reopenedProportions = proportions(child<QTreeWidget>(picker, "lvSoil"));
            QTest::keyClick(picker, Qt::Key_Escape);
        });
        // Opened from the other window, so the layout can only have come through the saved
        // settings. The looser tolerance below allows for column widths being whole pixels.
        QCOMPARE(second->SelectSoilType(), QString());
        QCOMPARE(reopenedSize, savedSize);
        QCOMPARE(reopenedProportions.size(), 4);
        for (int column = 0; column < 4; ++column)
            QVERIFY(qAbs(reopenedProportions[column] - savedProportions[column]) < 0.01);
    }

    // A soil name is shown as it stands, even one that looks like markup naming a picture.
    void soilNamesAreShownAsText() {
        frmMain* window = openWindow();
        QTemporaryDir elsewhere;
        // If the label took its text for markup, it would load this picture and ask for about 400
        // pixels of height. Plain text stays well below the limit of 100.
        QImage big(400, 400, QImage::Format_RGB32);
        big.fill(Qt::red);
        QVERIFY(big.save(elsewhere.filePath("big.png")));
        auto* soil = child(window, SimulationControls::SoilLabel);
        soil->setText("<img src=\"" +
                      QUrl::fromLocalFile(elsewhere.filePath("big.png")).toString() + "\">");
        QVERIFY(soil->sizeHint().height() < 100);
    }

    // The status line tells of a buried emitter that delivers less than its rated flow, from a
    // database that records the water delivered; the readout and the surface emitter's case
    // are as before, and a database without the record (the fixture's) tells nothing.
    void emitterShortfallIsShown() {
        frmMain* before = openWindow();
        child(before, SimulationControls::BuriedOption)->setChecked(true);
        QCOMPARE(before->UpdateGraph(), QString());
        QCOMPARE(before->deliveryNotice(), QString());
        // A small plan with one flow, two hours and one soil, so the second entry of the time list
        // is the last hour and the notice has to say "after 2 hours".
        BuildPlan plan;
        plan.layout.flowRates = {8};
        plan.layout.hours = 2;
        SoilRecord siltyClay;
        siltyClay.name = "Silty Clay";
        siltyClay.parameters = {0.070, 0.36, 0.005, 1.09, 0.48 / 24, 0};
        plan.soils = {siltyClay};
        // Replaces the fixture's database in place. The windows opened after this read the new
        // file, so the checks go on with a new window.
        DatabaseWriter::write(m_folder->filePath("trickle.mdb"), DatabaseBuild::run(plan, 6));
        frmMain* window = openWindow();
        QCOMPARE(window->deliveryNotice(), QString()); // the first case: a surface emitter
        child(window, SimulationControls::BuriedOption)->setChecked(true);
        child(window, SimulationControls::TimeList)->setCurrentIndex(1);
        QCOMPARE(window->UpdateGraph(), QString());
        const QString notice = window->deliveryNotice();
        // Only the wording around the delivered amount is checked, since the figure itself comes
        // out of the simulation.
        QVERIFY2(notice.startsWith("At 8 L/h this soil takes only ") &&
                     notice.endsWith(" L/h after 2 hours"),
                 qPrintable(notice));
        // The notice is kept apart from the pointer readout, which stays empty as the pointer is
        // not over the graph.
        QCOMPARE(window->statusText(), QString());
        child(window, SimulationControls::SurfaceOption)->setChecked(true);
        QCOMPARE(window->UpdateGraph(), QString());
        QCOMPARE(window->deliveryNotice(), QString());
    }

    void unreadableDataIsReportedAndTheWindowStaysUsable() {
        frmMain* window = openWindow();
        MessageRecorder recorder;
        QFile::remove(m_folder->filePath("trickle.mdb"));
        // The click has to read the database again, so removing the file after the window has
        // opened is enough to make it fail. The failure must give exactly one message.
        QTest::mouseClick(surface(window), Qt::LeftButton, {}, QPoint(40, 60));
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(recorder.messages().first().startsWith("The simulation data could not be read: "));
        writeSimulationDatabase(m_folder->filePath("trickle.mdb"));
        child(window, SimulationControls::FlowList)->setCurrentIndex(1);
        QCOMPARE(window->UpdateGraph(), QString());
        QCOMPARE(window->graph()->FlowRate(),
                 child(window, SimulationControls::FlowList)->currentText());
        // Still the one message from the failed attempt: drawing after the file is back adds none.
        QCOMPARE(recorder.messages().size(), 1);
    }

private:
    // Searches at any depth below the parent. A missing control ends the whole run with its name,
    // so callers can use the result without a null check.
    template <typename T> static T* child(const QObject* parent, const QString& name) {
        T* found = parent->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    // The control's descriptor carries the widget type, so callers get the right pointer type
    // without naming it.
    template <typename T> static T* child(const QObject* parent, WindowControls::Named<T> control) {
        return child<T>(parent, control.objectName());
    }
    // Creates the window, finds it in colSimWindows by the key it was given, then shows and
    // activates it. Windows are numbered in the order they are opened, which the tests rely on
    // when they expect "Ombrix Simulation 1" or "2".
    frmMain* openWindow() {
        QString key;
        ignoreStatus(
            NewSimulationWindow(m_frame.get(), key)); // a full frame gives no key, and no window
        auto* window = qobject_cast<frmMain*>(colSimWindows.Item(key));
        m_frame->showSimulationWindow(window);
        m_frame->mdiArea()->setActiveSubWindow(subWindowOf(window));
        return window;
    }
    static QMdiSubWindow* subWindowOf(QWidget* window) {
        // An MDI area wraps a widget in a QMdiSubWindow that becomes its parent. The outer window
        // is the one to resize or activate, and the cast gives null for any other parent.
        return qobject_cast<QMdiSubWindow*>(window->parentWidget());
    }
    static QAccessibleInterface* accessible(QWidget* control) {
        // Qt owns the returned interface and keeps it for the widget, so callers must not delete
        // it.
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(control);
        if (!found)
            qFatal("no accessible interface for %s", qPrintable(control->objectName()));
        return found;
    }
    // The name of the label that labels a control, or "".
    static QString labelOf(QAccessibleInterface* control) {
        const auto labels = control->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    // Whether a description names the graph's case and every time step with its reach.
    static bool describes(const QString& description, const GraphEllipse* graph) {
        // The description opens with soil, flow and water content in that order, so a description
        // left over from another case is caught here.
        if (!description.startsWith(graph->SoilType() + ", " + graph->FlowRate() + " L/Hr, " +
                                    graph->WaterContent() + ", "))
            return false;
        // For example, a record with Radius1 0.25 and zplus 0.4 must appear as its label followed
        // by ": 0.25 m to each side, 0.40 m below the emitter".
        for (const clsData& record : graph->Ellipses())
            if (!description.contains(record.label + ": " +
                                      QString::number(record.Radius1, 'f', 2) +
                                      " m to each side, " + QString::number(record.zplus, 'f', 2) +
                                      " m below the emitter"))
                return false;
        // Without any ellipse the loop checks nothing, so an empty graph must not count as
        // described.
        return graph->EllipseCount() > 0;
    }
    // The picture is the widget inside the graph that takes the mouse and the keyboard, so events
    // are sent to it and not to the graph around it.
    static PictureBox* surface(frmMain* window) {
        return window->graph()->findChild<PictureBox*>();
    }
    // Whether the window's pointer watcher looks count more times; only a hang keeps it from
    // doing so within a minute. The window's own handler of each look has run when it counts.
    static bool watcherPolls(frmMain* window, int count) {
        // The spy starts counting here, so looks that happened before the call do not count.
        QSignalSpy polls(child<QTimer>(window, "tmrMain"), &QTimer::timeout);
        return QTest::qWaitFor([&polls, count] { return polls.size() >= count; }, 60000);
    }
    // Positions are relative to each control's own parent, so nested controls scale by the same
    // factor as the outer ones. The status bar is left out and checked separately.
    static QMap<QString, QRect> geometries(frmMain* window) {
        QMap<QString, QRect> result;
        for (const char* name :
             {"fraSel", "lblSoilDes", "Frame1", "lblFlow", "cmbFlow", "lblTime", "cmbTime",
              "fraEmitter", "chkSurface", "lblEmit", "chkBuried", "lblBuried", "fraWaterContents",
              "chkDry", "chkMoist", "chkWet", "fraLeft", "GraphEllipse1"})
            result[name] = child<QWidget>(window, name)->geometry();
        return result;
    }
    static QMap<QString, QRect> pickerGeometries(QWidget* picker) {
        QMap<QString, QRect> result;
        for (const char* name : {"lvSoil", "Frame1", "Label1", "cmdReturn"})
            result[name] = child<QWidget>(picker, name)->geometry();
        return result;
    }
    // Column widths as shares of the list's full width, so that lists of different sizes can be
    // compared: 150 pixels in a list 600 wide give 0.25.
    static QList<double> proportions(const QTreeWidget* list) {
        QList<double> result;
        for (int column = 0; column < list->columnCount(); ++column)
            result.append(double(list->columnWidth(column)) / list->width());
        return result;
    }

    // Declared before the frame, because members are destroyed in reverse order: the frame goes
    // first here as well, as in cleanup.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
};

// Supplies main() with the application object the widgets need. The moc file has to be included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestShellWindow)
#include "test_shell_window.moc"
