/*
 * Starts the program through Main and checks its main frame: how windows are numbered, arranged,
 * minimised and closed, when commands are enabled, and what happens when a start fails or is
 * declined. init prepares a folder with a database and shortened ticks, but each test calls
 * start() itself, since some change the folder or the ticks first. start() accepts the disclaimer
 * and keeps the frame in m_frame; the simulation windows are also registered in the global
 * colSimWindows, which cleanup expects to find empty. tilingFault judges an arrangement and
 * returns its complaint as text, so that a failed comparison prints the reason.
 */
#include "data/WindowControls.h"
#include "shell/ImageList.h"
#include "shell/SettingsSaveNotice.h"
#include "shell/basGlobals.h"
#include "shell/basMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/SimulationDatabase.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/WhenModal.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <optional>

// QTest runs init and cleanup round every test function and every data row, so numbering, settings
// and window arrangement start anew each time.
class TestShellFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Closing a frame here must not end the test program.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void init() {
        // Held in an optional so that a test can drop it and run at the real pace, as the first
        // test does.
        m_ticks.emplace();
        m_folder = std::make_unique<FixtureFolder>();
        // Must be in place before start(): without a readable database Main returns no frame and
        // the exit code 1.
        writeSimulationDatabase(m_folder->filePath("trickle.mdb"));
    }
    void cleanup() {
        // The frame goes first, while its folder exists, and takes its remaining windows out of
        // colSimWindows. The count is checked last, so a window that stays registered fails the
        // test that left it behind.
        m_frame.reset();
        m_folder.reset();
        m_ticks.reset();
        QCOMPARE(colSimWindows.Count(), 0);
    }

    // The one start that waits the real pause for both windows to finish painting.
    void startsWithTwoWindowsSideBySideAndTheFirstActive() {
        // Drops the shortened ticks that init set up, so the pause measured below is the real one
        // of at least 500 ms.
        m_ticks.reset();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(start());
        QVERIFY(clock.elapsed() >= 500);
        QCOMPARE(m_frame->windowTitle(), QString("Ombrix"));
        QCOMPARE(captions(), (QStringList{"Ombrix Simulation 1", "Ombrix Simulation 2"}));
        QCOMPARE(WindowControls::tag(colSimWindows.Item("Ombrix Simulation 2")), QString("2"));
        QCOMPARE(m_frame->activeSimulationWindow(), colSimWindows.Item("Ombrix Simulation 1"));
        QCOMPARE(tilingFault(), QString());
    }

    void numbersAreNotReusedAfterClosing() {
        QVERIFY(start());
        // Closes the second window. Its number 2 is not given out again, so the window made by
        // Ctrl+N is number 3 although just two are open.
        subWindow(1)->close();
        QCOMPARE(captions(), QStringList{"Ombrix Simulation 1"});
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(captions(), (QStringList{"Ombrix Simulation 1", "Ombrix Simulation 3"}));
        QCOMPARE(WindowControls::tag(colSimWindows.Item("Ombrix Simulation 3")), QString("3"));
        QVERIFY(subWindow(1)->isVisible());
    }

    void keepsTheEnablingRules() {
        QVERIFY(start());
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        // The graph button opens a window too: two from the start, one from Ctrl+N and this one
        // make four.
        m_frame->toolbarButton("graph")->trigger();
        QCOMPARE(colSimWindows.Count(), 4);
        QVERIFY(!newWindowCommandsEnabled());
        // With four windows open the action is disabled, and a disabled action ignores its
        // shortcut, so the count stays at 4.
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(colSimWindows.Count(), 4);
        // A separate global tally that has to agree with the collection. The literal is cast
        // because QCOMPARE wants the same type on both sides.
        QCOMPARE(intSimWindowCount, qint16(4));

        subWindow(2)->close();
        QVERIFY(newWindowCommandsEnabled());
        QVERIFY(windowCommandsEnabled(true));
        while (!m_frame->mdiArea()->subWindowList().isEmpty()) {
            subWindow(0)->close();
            // A closed sub-window may wait for a deferred delete before it leaves the area's list.
            // No event loop runs here, so the deletes are sent by hand; the loop ends when the
            // list is empty.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(colSimWindows.Count(), 0);
        QVERIFY(windowCommandsEnabled(false));
        QVERIFY(newWindowCommandsEnabled());
        m_frame->menuItem("mnuNew")->trigger();
        // Four numbers have been used, so the next window is number 5 even though none is open.
        QCOMPARE(captions(), QStringList{"Ombrix Simulation 5"});
        QVERIFY(windowCommandsEnabled(true));
    }

    void exitEndsTheProgramAtOnceWithoutUnloadingWindows() {
        QVERIFY(start());
        // The key press is queued so that it arrives once runProgram has entered the event loop;
        // sent earlier, the request to exit would find no loop to end.
        QTimer::singleShot(
            0, this, [this] { QTest::keyClick(m_frame.get(), Qt::Key_X, Qt::ControlModifier); });
        QCOMPARE(runProgram(), 0);
        // Both windows are still registered at this point; releasing the frame in cleanup takes
        // them out.
        QCOMPARE(colSimWindows.Count(), 2);
    }

    void closingTheFrameAfterAnExportEndsTheProgram() {
        QVERIFY(start());
        bool asked = false;
        // Exporting opens a modal save dialog, which Escape cancels. The flag proves that the
        // dialog came up; without it the test could pass although no export was tried.
        whenModal<QWidget>([&asked](QWidget* saveDialog) {
            asked = true;
            QTest::keyClick(saveDialog, Qt::Key_Escape);
        });
        m_frame->menuItem("mnuPrintData")->trigger();
        QVERIFY(asked);
        // In this run closing the last window has to end the loop, so Qt's default is put back for
        // as long as it lasts.
        QApplication::setQuitOnLastWindowClosed(true);
        QTimer::singleShot(0, this, [this] { m_frame->close(); });
        // The result is kept and compared later: a failing QCOMPARE leaves the function at once,
        // and the quit setting must be off again before that for the tests that follow.
        const int result = runProgram();
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(result, 0);
        QCOMPARE(colSimWindows.Count(), 0);
    }

    void windowsMenuListsTheWindowsByCaptionAndActivatesTheChosenOne() {
        QVERIFY(start());
        QMenu* menu = m_frame->windowsMenu();
        // The window entries are listed when the menu is about to show; emitting the signal brings
        // that about without a popup that waits for input.
        emit menu->aboutToShow();
        QStringList entries;
        QList<QAction*> windowEntries;
        // Window entries have no object name, which tells them from the menu's fixed items.
        for (QAction* item : menu->actions())
            if (!item->isSeparator() && item->objectName().isEmpty()) {
                entries.append(item->text());
                windowEntries.append(item);
            }
        QCOMPARE(entries, (QStringList{"Ombrix Simulation 1", "Ombrix Simulation 2"}));
        windowEntries.at(1)->trigger();
        QCOMPARE(m_frame->activeSimulationWindow(), colSimWindows.Item("Ombrix Simulation 2"));
        emit menu->aboutToShow(); // listed anew, not twice
        // Two fixed items, a separator and two windows make 5; entries added a second time would
        // make it 7.
        QCOMPARE(menu->actions().size(), 2 + 1 + 2);
    }

    void toolbarHasItsButtonsInGroups() {
        QVERIFY(start());
        QStringList keys;
        // Written as keys with a bar for each separator, the buttons' order and their grouping are
        // checked in one comparison.
        for (QAction* button : m_frame->toolbar()->actions())
            keys.append(button->isSeparator() ? QString("|") : button->data().toString());
        QCOMPARE(m_frame->imageList1()->keys(), QStringList{"water"});
        // The list may hold more than the toolbar uses: "logo" is in it and on no button.
        QCOMPARE(m_frame->imageList2()->keys(),
                 (QStringList{"exit", "print", "graph", "printpreview", "simulate", "soiltype",
                              "design", "logo"}));
        QCOMPARE(keys, (QStringList{"|", "exit", "|", "print", "printpreview", "|", "graph", "|",
                                    "simulate", "soiltype", "design"}));
        const QList<QPair<QString, QString>> tips = {
            {"exit", "Exit Ombrix Simulator"},
            {"print", "Print Simulation"},
            {"printpreview", "Print PreView of Simulation"},
            {"graph", "Create Graph of Simulation"},
            {"simulate", "Update Simulation"},
            {"soiltype", "Select Soil Type"},
            {"design", "Design Watering Time and Spacing"}};
        for (const auto& [key, tip] : tips) {
            QAction* button = m_frame->toolbarButton(key);
            QCOMPARE(button->toolTip(), tip);
            QCOMPARE(button->statusTip(), tip);
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            button->showStatusText(m_frame->toolbar()); // as when the pointer rests on it
            QCOMPARE(m_frame->statusBar()->currentMessage(), QString()); // the frame's bar stays
        }
    }

    void menusHaveTheirCaptionsAndShortcuts() {
        QVERIFY(start());
        // Each row is an object name, a caption with its & for the mnemonic, and a shortcut, empty
        // where the item has none. The shortcut is compared in the portable form that toString
        // gives by default.
        const QList<QStringList> items = {{"mnuNew", "&New", "Ctrl+N"},
                                          {"mnuPrintData", "Print &Data to File", ""},
                                          {"mnuPreview", "Print Pre&View", ""},
                                          {"mnuPrint", "&Print", ""},
                                          {"mnuExit", "&Exit", "Ctrl+X"},
                                          {"mnuGraph", "Graph", ""},
                                          {"mnuDesign", "Design...", ""},
                                          {"mnuTile", "Tile", ""},
                                          {"mnuCascade", "Cascade", ""},
                                          {"mnuContents", "Contents", ""},
                                          {"mnuAbout", "About", ""}};
        for (const QStringList& item : items) {
            QAction* action = m_frame->menuItem(item[0]);
            QVERIFY2(action, qPrintable(item[0]));
            QCOMPARE(action->text(), item[1]);
            QCOMPARE(action->shortcut().toString(), item[2]);
        }
        QVERIFY(m_frame->menuItem("mnuSep1")->isSeparator());
        QVERIFY(m_frame->menuItem("mnuSep2")->isSeparator());
    }

    // Each command opens its dialog, every control of it named for assistive technology.
    void commandsOpenTheirDialogs_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("graph options") << "mnuGraph"
                                       << "frmGraphOptions";
        QTest::newRow("print preview") << "mnuPreview"
                                       << "frmPrintPreview";
        QTest::newRow("about") << "mnuAbout"
                               << "frmAbout";
    }
    void commandsOpenTheirDialogs() {
        QFETCH(QString, item);
        QFETCH(QString, dialog);
        QVERIFY(start());
        // The dialog runs inside trigger() and may be gone when it returns, so name and findings
        // are taken while it is open and compared afterwards.
        QString opened;
        QStringList unnamed;
        whenModal<QWidget>([&opened, &unnamed](QWidget* modal) {
            // The name comes from the meta-object, so a dialog class without Q_OBJECT would appear
            // here under the name of its base class.
            opened = QString::fromLatin1(modal->metaObject()->className());
            unnamed = unnamedControls(modal);
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        m_frame->menuItem(item)->trigger();
        QCOMPARE(opened, dialog);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

    void cascadeAndTileArrangeTheWindows() {
        QVERIFY(start());
        m_frame->cascadeWindows();
        // The active window (the first) comes last, in front, one step lower and further right.
        const QPoint step = subWindow(0)->pos() - subWindow(1)->pos();
        QCOMPARE(subWindow(1)->pos(), QPoint(0, 0));
        QVERIFY(step.x() > 0);
        QCOMPARE(step.y(), step.x());
        QCOMPARE(subWindow(0)->size(), subWindow(1)->size());
        // Stacking order runs from back to front, so the last entry is the window on top.
        QCOMPARE(m_frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), subWindow(0));
        m_frame->menuItem("mnuTile")->trigger();
        QCOMPARE(tilingFault(), QString());
    }

    // Side by side, in creation order, without overlap; with room enough the windows share
    // the client area, else they run on past its edge and its scroll bars reach them. The
    // bars of minimised windows line up below the tiled ones.
    void tileLeavesEveryWindowReachable_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("windows");
        QTest::addColumn<int>("minimised"); // the window minimised before tiling, or -1
        // The row names describe what is meant; whether there is room is worked out again by
        // tilingFault from the smallest window size, so a change to that size may move a row from
        // one case to the other without failing it.
        QTest::newRow("two with room") << QSize(1000, 700) << 2 << -1;
        QTest::newRow("three with room") << QSize(1400, 700) << 3 << -1;
        QTest::newRow("four with room") << QSize(1800, 700) << 4 << -1;
        QTest::newRow("three without room") << QSize(960, 720) << 3 << -1;
        QTest::newRow("four without room") << QSize(960, 720) << 4 << -1;
        // 433 by 533 is the smallest the frame can be, as frameSnapsBackToItsMinimumSize checks.
        QTest::newRow("four in the smallest frame") << QSize(433, 533) << 4 << -1;
        QTest::newRow("one of three minimised") << QSize(1400, 700) << 3 << 1;
        QTest::newRow("one of four minimised, without room") << QSize(960, 720) << 4 << 0;
        QTest::newRow("one minimised in the smallest frame") << QSize(433, 533) << 3 << 2;
    }
    void tileLeavesEveryWindowReachable() {
        QFETCH(QSize, frame);
        QFETCH(int, windows);
        QFETCH(int, minimised);
        QVERIFY(start());
        // The start opens two windows and New adds the missing ones. No row may ask for more than
        // four, since New is disabled from there on and the loop would not end.
        while (colSimWindows.Count() < windows)
            m_frame->menuItem("mnuNew")->trigger();
        m_frame->resize(frame);
        // The index counts from 0 in creation order, so 1 is the window numbered 2.
        if (minimised >= 0)
            subWindow(minimised)->showMinimized();
        m_frame->menuItem("mnuTile")->trigger();
        QCOMPARE(tilingFault(), QString());
    }

    // Minimised, a window's short bar starts with its number; the menu keeps the caption, and
    // restored the window shows it again.
    void minimisedWindowsShowTheirNumber() {
        QVERIFY(start());
        m_frame->menuItem("mnuNew")->trigger();
        subWindow(1)->showMinimized();
        subWindow(2)->showMinimized();
        QCOMPARE(subWindow(1)->windowTitle(), QStringLiteral("2: Ombrix Simulation 2"));
        QCOMPARE(subWindow(2)->windowTitle(), QStringLiteral("3: Ombrix Simulation 3"));
        QMenu* menu = m_frame->windowsMenu();
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("Ombrix Simulation 3"));
        subWindow(1)->showNormal();
        QCOMPARE(subWindow(1)->windowTitle(), QStringLiteral("Ombrix Simulation 2"));
        // The window is still found under its caption after the sub-window's title has changed and
        // come back. The cast gives QCOMPARE two pointers of the same type.
        QCOMPARE(static_cast<QWidget*>(colSimWindows.Item("Ombrix Simulation 2")),
                 subWindow(1)->widget());
    }

    // After a cascade the minimised windows' bars lie inside the client area below the
    // cascaded windows, in front of them.
    void cascadeLeavesMinimisedWindowsInView() {
        QVERIFY(start());
        m_frame->menuItem("mnuNew")->trigger();
        m_frame->resize(1000, 700);
        subWindow(1)->showMinimized();
        m_frame->cascadeWindows();
        // A sub-window's geometry is relative to the viewport, so it can be held against the
        // viewport's own rectangle without converting.
        const QRect client = m_frame->mdiArea()->viewport()->rect();
        const QRect bar = subWindow(1)->geometry();
        QVERIFY(client.contains(bar));
        for (const int cascaded : {0, 2}) {
            QVERIFY(!subWindow(cascaded)->geometry().intersects(bar));
            QVERIFY(subWindow(cascaded)->geometry().bottom() < bar.top());
        }
        QCOMPARE(m_frame->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), subWindow(1));
    }

    void choosingAMinimisedWindowFromTheMenuRestoresIt() {
        QVERIFY(start());
        subWindow(1)->showMinimized();
        // Another window is made active first, so choosing the entry has to activate the minimised
        // window as well as restore it.
        m_frame->mdiArea()->setActiveSubWindow(subWindow(0));
        QMenu* menu = m_frame->windowsMenu();
        emit menu->aboutToShow();
        menu->actions().last()->trigger();
        QVERIFY(!subWindow(1)->isMinimized());
        QCOMPARE(m_frame->activeSimulationWindow(), colSimWindows.Item("Ombrix Simulation 2"));
    }

    // A new window lies inside the client area, clear of the corners of the windows there.
    void newWindowsOpenInsideTheClientAreaOffsetFromTheOthers_data() {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("closed"); // the window closed before the new one, or -1
        QTest::newRow("from a fresh start") << QSize(960, 720) << -1;
        QTest::newRow("after closing the second of four") << QSize(960, 720) << 1;
        QTest::newRow("in the smallest frame") << QSize(433, 533) << -1;
    }
    void newWindowsOpenInsideTheClientAreaOffsetFromTheOthers() {
        QFETCH(QSize, frame);
        QFETCH(int, closed);
        QVERIFY(start());
        m_frame->resize(frame);
        // Tiling puts the windows already open in known places before the new one has to find its
        // own.
        m_frame->tileWindows();
        if (closed >= 0) {
            // Four windows are tiled and one of them closed, which leaves a gap in the row and one
            // window fewer than the limit, so Ctrl+N works again.
            while (colSimWindows.Count() < 4)
                m_frame->menuItem("mnuNew")->trigger();
            m_frame->tileWindows();
            subWindow(closed)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        // The newest window is last in creation order. Taking its index from colSimWindows works
        // while the area lists the same number of windows, which is why the deferred deletes were
        // sent after the closing above.
        QMdiSubWindow* added = subWindow(colSimWindows.Count() - 1);
        QVERIFY(added->isVisible());
        const QRect client = m_frame->mdiArea()->viewport()->rect();
        // A window set off by a title bar's height and a frame's width, down and to the right,
        // leaves the title bar and the edge of the one beneath it in sight.
        const int titleBar = added->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, added);
        const int step = titleBar + added->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth,
                                                                nullptr, added);
        // The window has to lie wholly inside if the client area can hold it together with one
        // such step in both directions.
        if (client.width() >= added->width() + step && client.height() >= added->height() + step)
            QVERIFY(client.contains(added->geometry()));
        else // no room for the whole window off the first one's corner: its title bar shows
            QVERIFY(client.contains(QRect(added->pos(), QSize(step, titleBar))));
        // The larger of the two distances counts, so being set off in one direction is enough:
        // with a title bar of 25 pixels, an offset of (30, 5) passes and one of (20, 20) does not.
        // The new window itself is skipped.
        for (QMdiSubWindow* other : m_frame->mdiArea()->subWindowList()) {
            const QPoint offset = other->pos() - added->pos();
            QVERIFY(other == added ||
                    std::max(std::abs(offset.x()), std::abs(offset.y())) >= titleBar);
        }
    }

    void frameSnapsBackToItsMinimumSize() {
        QVERIFY(start());
        m_frame->resize(200, 300);
        // The minimum is compared with the outer size, which includes any decoration round the
        // frame; a size above the minimum is left as asked for.
        QCOMPARE(m_frame->frameGeometry().size(), QSize(433, 533));
        m_frame->resize(700, 600);
        QCOMPARE(m_frame->size(), QSize(700, 600));
    }

    void closingTheFrameWithFourWindowsUnloadsThemInOrder() {
        QVERIFY(start());
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(m_frame.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(colSimWindows.Count(), 4);
        QVERIFY(m_frame->close());
        QCOMPARE(colSimWindows.Count(), 0);
        // Runs the deletes still waiting for the closed windows before the frame is released, so
        // its destructor has to cope with windows that may be gone already.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_frame.reset();
    }

    void releasingTheFrameUnloadsTheWindowsStillRegistered() {
        QVERIFY(start());
        // The frame is destroyed without having been closed, so its windows have to leave the
        // collection without a close of the frame to tell them.
        m_frame.reset();
        QCOMPARE(colSimWindows.Count(), 0);
    }

    void helpContentsOpensTheViewerAtItsContents() {
        // Checked by itself, so that a help file that was not built fails here and is not taken
        // for a fault of the viewer.
        QVERIFY(QFile::exists(OMBRIX_PROGRAM_DIR "/help/ombrix.chm"));
        QVERIFY(QDir().mkpath(m_folder->filePath("help")));
        // The program under test looks into the fixture folder, so the help file is linked to its
        // place there.
        QVERIFY(QFile::link(OMBRIX_PROGRAM_DIR "/help/ombrix.chm",
                            m_folder->filePath("help/ombrix.chm")));
        QVERIFY(start());
        MessageRecorder recorder;
        m_frame->menuItem("mnuContents")->trigger();
        QWidget* viewer = nullptr;
        // The viewer is a top-level window of its own. Asking for its class by name spares the
        // test the viewer's header.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits("HelpViewer") && window->isVisible())
                viewer = window;
        QVERIFY(viewer);
        const QStringList unnamed = unnamedControls(viewer);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
        // A viewer that opened must not have reported trouble on the way.
        QVERIFY(recorder.messages().isEmpty());
        const auto* contents = viewer->findChild<QTreeWidget*>();
        QVERIFY(contents && contents->topLevelItemCount() > 0);
    }

    // A settings file that cannot be written: the program starts without a message box, its
    // status bar names the file once, a save that succeeds clears it, and a new failure after
    // that is shown again.
    void aFailedSettingsSaveIsShownOnceInTheStatusBar() {
        const QString file = m_folder->filePath("Quellan.ini");
        QVERIFY(QDir().mkdir(file)); // a folder where the file should be
        MessageRecorder recorder;
        QVERIFY(start());
        QCOMPARE(recorder.messages(), QList<QString>());
        auto* panel = m_frame->statusBar()->findChild<QLabel*>("sbrMessage");
        QVERIFY(panel);
        QCOMPARE(panel->text(), SettingsSaveNotice::text(file));
        QVERIFY(panel->text().contains(file));
        // Emptied by hand, so that a repeated notice for the same trouble would be seen.
        panel->clear();
        m_frame->toolbarButton("simulate")->trigger(); // fails to write the defaults again
        QCOMPARE(panel->text(), QString());
        QVERIFY(QDir().rmdir(file));
        m_frame->toolbarButton("simulate")->trigger(); // writes them
        QVERIFY(QFileInfo(file).isFile());
        // The written file gives way to a folder again, so the next save fails just as the first
        // did, this time after a success.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkdir(file));
        m_frame->toolbarButton("simulate")->trigger();
        QCOMPARE(panel->text(), SettingsSaveNotice::text(file));
        QCOMPARE(recorder.messages(), QList<QString>());
    }

    void declinedDisclaimerEndsBeforeTheFrameIsShown() {
        whenModal<QWidget>([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        StartUp startUp = Main();
        // No frame together with exit code 0 means that the user ended the program; a start that
        // failed returns 1.
        QVERIFY(!startUp.frame);
        QCOMPARE(startUp.exitCode, 0);
        // A frame could have been made and not handed back, so the application's top-level widgets
        // are searched as well.
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(!window->inherits("frmMDIMain"));
    }

    void unreadableDatabaseIsReportedOnceAndEndsTheProgram_data() {
        QTest::addColumn<QByteArray>("content");
        // Empty content means no file at all, not a file of length 0: the test removes the
        // database that init wrote and writes another only when there is something to write.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("damaged") << QByteArray(4096, '\x5a');
    }
    void unreadableDatabaseIsReportedOnceAndEndsTheProgram() {
        QFETCH(QByteArray, content);
        QFile::remove(m_folder->filePath("trickle.mdb"));
        if (!content.isEmpty())
            m_folder->writeFile("trickle.mdb", content);
        MessageRecorder recorder;
        whenModal<QWidget>([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        StartUp startUp = Main();
        QVERIFY(!startUp.frame);
        QCOMPARE(startUp.exitCode, 1);
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages().first().contains("trickle.mdb"),
                 qPrintable(recorder.messages().first()));
        // Runs the deletes that the broken-off start may have left waiting, before cleanup counts
        // the registered windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    // Main blocks while the disclaimer is open, so the action that accepts it with Return must be
    // registered before the call. False means that the start ended without a frame.
    bool start() {
        whenModal<QWidget>([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); });
        // The frame is moved out of the temporary result, which makes m_frame its owner; the exit
        // code is dropped.
        m_frame = Main().frame;
        return m_frame != nullptr;
    }
    // Runs the program's event loop until something ends it (99 when nothing has within a
    // minute, a time that only a hang takes).
    int runProgram() {
        // The timer is local, so it dies with this call and cannot end a loop that a later test
        // runs.
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, this, [] { QCoreApplication::exit(99); });
        fallback.start(60000);
        return QCoreApplication::exec();
    }
    // What is wrong with the arrangement of the frame's windows as a tiling, or "".
    QString tilingFault() const {
        QCoreApplication::processEvents(); // the scroll bars show or hide after the windows move
        QMdiArea* area = m_frame->mdiArea();
        QList<QMdiSubWindow*> tiled;
        QList<QMdiSubWindow*> bars;
        // Minimised windows are judged apart: they need not stand in the row, but they may not
        // cover any window in it.
        for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder))
            (window->isMinimized() ? bars : tiled).append(window);
        const QSize smallest = frmMain::minimumOuterSize();
        int barsBottom = 0;
        for (const QMdiSubWindow* bar : bars)
            for (const QMdiSubWindow* window : tiled)
                if (bar->geometry().intersects(window->geometry()))
                    return bar->windowTitle() + " covers " + window->windowTitle();
        // Each window must start where the one before it ends, with its top at 0. QRect::right()
        // is the last pixel inside, hence the + 1: a window at 0 that is 500 wide has right() 499,
        // and the next must start at 500.
        for (qsizetype i = 0; i < tiled.size(); ++i) {
            const QRect place = tiled[i]->geometry();
            const int left = i == 0 ? 0 : tiled[i - 1]->geometry().right() + 1;
            if (place.topLeft() != QPoint(left, 0))
                return tiled[i]->windowTitle() + " is not beside the window before it";
            if (place.width() < smallest.width() || place.height() < smallest.height())
                return tiled[i]->windowTitle() + " is smaller than a window can be";
        }
        // One more than the last pixel row, so the value can be compared with heights. It stays 0
        // when nothing is minimised, which the test for room below relies on.
        for (const QMdiSubWindow* bar : bars)
            barsBottom = std::max(barsBottom, bar->geometry().bottom() + 1);
        // Scroll bars take their space from the viewport and not from the area's contents, so the
        // two sizes are equal just when no bar shows.
        const QSize whole = area->contentsRect().size();
        const QSize client = area->viewport()->size();
        // At least one window must not be minimised, since the first tiled one is taken as the
        // measure of the row's height.
        const int tiledHeight = tiled.first()->height();
        // There is room when the windows fit side by side at their smallest width and one of
        // smallest height fits above the strip of bars. The strip is what reaches below the tiles:
        // tiles 600 high with bars ending at 630 need 30 more.
        const bool room =
            tiled.size() * smallest.width() <= whole.width() &&
            smallest.height() + (barsBottom ? barsBottom - tiledHeight : 0) <= whole.height();
        if (room) {
            if (client != whole)
                return "scroll bars show though the windows fit";
            // The last pixel column inside the client area is its width less 1, which is where the
            // last window has to end.
            if (tiled.last()->geometry().right() != client.width() - 1)
                return "the windows do not share the client area's width";
            // The lowest bar has to touch the bottom edge if there are bars, the tiles themselves
            // if there are none.
            if (std::max(barsBottom, tiledHeight) != client.height())
                return "the windows do not fill the client area's height";
            // One pixel of difference is allowed because a width need not divide evenly: 1000
            // pixels among three windows are 333, 333 and 334.
            for (const QMdiSubWindow* window : tiled)
                if (std::abs(window->width() - tiled.first()->width()) > 1)
                    return "the windows' shares differ";
        }
        // Scrolled to its far end, the client area shows the last window and the lowest bar.
        QScrollBar* across = area->horizontalScrollBar();
        QScrollBar* down = area->verticalScrollBar();
        // Scrolling moves the windows within the viewport, so the geometry read from here on shows
        // whether the far edges have come into view.
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        QString fault;
        if (tiled.last()->geometry().right() >= client.width())
            fault = tiled.last()->windowTitle() + " cannot be reached";
        // The last tiled window lies furthest to the right, so it alone was checked for width;
        // bottoms are checked for every window and bar. A later finding replaces an earlier one.
        for (const QMdiSubWindow* window : tiled + bars)
            if (window->geometry().bottom() >= client.height())
                fault = window->windowTitle() + " cannot be reached at its bottom";
        // The view is scrolled back before returning, so a test can go on with the arrangement;
        // this is why the finding is kept and not returned at once.
        across->setValue(across->minimum());
        down->setValue(down->minimum());
        return fault;
    }
    // The index counts from 0 in creation order and must be in range; minimised windows are
    // counted too.
    QMdiSubWindow* subWindow(int index) const {
        return m_frame->mdiArea()->subWindowList(QMdiArea::CreationOrder).at(index);
    }
    // These are the titles of the simulation windows, not of the sub-windows round them, which
    // gain a number while minimised.
    static QStringList captions() {
        QStringList result;
        for (QWidget* window : colSimWindows.windows())
            result.append(window->windowTitle());
        return result;
    }
    // The graph button belongs here because it opens a new window just as New does.
    bool newWindowCommandsEnabled() const {
        return m_frame->toolbarButton("graph")->isEnabled() &&
               m_frame->menuItem("mnuNew")->isEnabled();
    }
    // True when every listed command has the state asked for, so a call with false asks whether
    // all of them are disabled, which is more than the opposite of a call with true.
    bool windowCommandsEnabled(bool enabled) const {
        for (const char* key : {"print", "printpreview", "simulate", "soiltype", "design"})
            if (m_frame->toolbarButton(key)->isEnabled() != enabled)
                return false;
        for (const char* name : {"mnuPreview", "mnuPrint", "mnuPrintData", "mnuDesign"})
            if (m_frame->menuItem(name)->isEnabled() != enabled)
                return false;
        return true;
    }

    // Destroyed in reverse order, so frame, folder and ticks go in the same order as in cleanup.
    std::optional<FastTicks> m_ticks;
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
};

QTEST_MAIN(TestShellFrame)
#include "test_shell_frame.moc"
