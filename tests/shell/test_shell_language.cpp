// The program's language follows the locale: its translations for the languages it has, the
// texts as written for any other; a right-to-left language mirrors the windows, never the
// graph's drawing.
#include "graph/GraphEllipse.h"
#include "graph/PictureFile.h"
#include "options/frmGraphOptions.h"
#include "platform/core/StatusText.h"
#include "shell/ProgramLanguage.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "shell/frmNewSoil.h"
#include "shell/frmSoilDes.h"
#include "tests/graph/OneEllipse.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FixtureFolder.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTabBar>
#include <QtTest>
#include <memory>

// Builds the program's windows under one locale after another and checks their texts, their
// placing and the graph's drawing. A test of translated windows installs the language first and
// then calls openWindow, which fills m_folder and m_frame and hands back one simulation window, so
// that the texts come from windows built under that language. The installed language and the
// layout direction belong to the whole application, so cleanup puts both back after each test and
// each data row.
class TestShellLanguage : public QObject {
    Q_OBJECT
private slots:
    // Each frame is destroyed between tests and may be the last window open; Qt would then ask the
    // application to quit while later tests still need its event loop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void cleanup() {
        // The frame goes before the folder it was shown with, so no window outlives its files.
        m_frame.reset();
        m_folder.reset();
        static_cast<void>(ProgramLanguage::install(QLocale(QLocale::English)));
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }

    // The installed column is what install returns: the name of the translation taken, or an empty
    // string where the texts stay as written. So fr_CA expects "fr", while en_US expects ""
    // because the sources are in English already.
    void menusAndWindowsFollowTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("caption");
        QTest::newRow("French") << "fr_FR"
                                << "fr" << QStringList{"Fichier", "Options", "Fenêtres", "Aide"}
                                << "Simulation Ombrix 1";
        QTest::newRow("Canadian French takes French")
            << "fr_CA"
            << "fr" << QStringList{"Fichier", "Options", "Fenêtres", "Aide"}
            << "Simulation Ombrix 1";
        QTest::newRow("Spanish") << "es_ES"
                                 << "es" << QStringList{"Archivo", "Opciones", "Ventanas", "Ayuda"}
                                 << "Simulación Ombrix 1";
        QTest::newRow("Brazilian Portuguese")
            << "pt_BR"
            << "pt_BR" << QStringList{"Arquivo", "Opções", "Janelas", "Ajuda"}
            << "Simulação Ombrix 1";
        QTest::newRow("Simplified Chinese")
            << "zh_CN"
            << "zh_CN" << QStringList{"文件", "选项", "窗口", "帮助"} << "Ombrix 模拟 1";
        QTest::newRow("Arabic") << "ar_EG"
                                << "ar" << QStringList{"ملف", "خيارات", "النوافذ", "مساعدة"}
                                << "محاكاة Ombrix 1";
        const QStringList english{"File", "Options", "Windows", "Help"};
        QTest::newRow("English") << "en_US"
                                 << "" << english << "Ombrix Simulation 1";
        QTest::newRow("German has no translation") << "de_DE"
                                                   << "" << english << "Ombrix Simulation 1";
        // Portuguese is matched with its country: pt_PT must not fall back to pt_BR, though fr_CA
        // does fall back to the plain fr.
        QTest::newRow("European Portuguese has none") << "pt_PT"
                                                      << "" << english << "Ombrix Simulation 1";
    }
    void menusAndWindowsFollowTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, installed);
        QFETCH(QStringList, menus);
        QFETCH(QString, caption);
        QCOMPARE(ProgramLanguage::install(QLocale(locale)), installed);
        frmMain* window = openWindow();
        QCOMPARE(menuTitles(), menus);
        QCOMPARE(window->windowTitle(), caption);
    }

    // With no translation for the language, every text of the frame, its menus and a window
    // is the one written in the sources, exactly.
    void aLanguageWithoutTranslationKeepsEveryText() {
        const QStringList written = textsOfAWindow();
        // The second reading needs a frame built after the install, not the one whose texts were
        // just read.
        m_frame.reset();
        QCOMPARE(ProgramLanguage::install(QLocale(QLocale::German, QLocale::Germany)), QString());
        QCOMPARE(textsOfAWindow(), written);
        // Two equal lists would also pass if both were translated or both lacked the controls'
        // texts; one known English text rules that out.
        QVERIFY(written.contains("Select Soil Type"));
    }

    void arabicMirrorsTheWindowsButNotTheGraph() {
        QCOMPARE(ProgramLanguage::install(QLocale(QLocale::Arabic)), QString("ar"));
        // Nothing in this test sets the direction, so it must come from installing Arabic.
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        frmMain* window = openWindow();
        const QWidget* soilFrame = window->findChild<QWidget*>("fraSel");
        const QWidget* graphFrame = window->findChild<QWidget*>("fraLeft");
        QVERIFY(soilFrame && graphFrame);

        // The soil frame stands on the left in the design: mirrored, on the right.
        QVERIFY2(soilFrame->x() > window->width() / 2, qPrintable(QString::number(soilFrame->x())));
        // QRect::right() is the last column inside the frame: one at x 10 and 300 wide ends at
        // 309, so the soil frame may start at 310 at the earliest. Both positions are relative to
        // the parent, so the frames must share one.
        QVERIFY(graphFrame->geometry().right() < soilFrame->x());
    }

    // The same graph draws the same pixels whatever the layout direction: axes, legend and
    // ellipses read from left to right.
    void theGraphDrawsAlikeInBothDirections() {
        const QImage leftToRight = graphPicture(Qt::LeftToRight);
        const QImage rightToLeft = graphPicture(Qt::RightToLeft);
        // Two null images compare equal, so the comparison below would prove nothing without this.
        QVERIFY(!leftToRight.isNull());
        QCOMPARE(rightToLeft.size(), leftToRight.size());
        QVERIFY(rightToLeft == leftToRight);
    }

    // In every language the texts of the windows and dialogs fit their controls.
    void textsFitInEveryLanguage_data() {
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"es", "pt_BR", "fr", "ar", "zh_CN"})
            QTest::newRow(locale) << locale;
    }
    void textsFitInEveryLanguage() {
        QFETCH(QString, locale);
        // A locale that found no translation would have the English texts measured instead, and
        // the row would pass for the wrong language.
        QVERIFY(!ProgramLanguage::install(QLocale(locale)).isEmpty());
        frmMain* window = openWindow();
        QStringList clipped = clippedTexts(window);
        m_frame->menuItem("mnuNewScenario")->trigger();
        // The scenario just opened is the current subwindow; unlike activeSubWindow, this call
        // also finds it when the application itself is not active.
        QWidget* scenario = m_frame->mdiArea()->currentSubWindow()->widget();
        clipped += clippedTexts(scenario);
        frmGraphOptions options;
        frmSoilDes picker;
        frmNewSoil newSoil;
        for (QWidget* dialog : std::initializer_list<QWidget*>{&options, &picker, &newSoil}) {
            dialog->show();
            // Texts are measured only once the dialog is on the screen, when its layout has given
            // the controls their sizes.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            clipped += clippedTexts(dialog);
        }
        auto* tabs = options.findChild<QTabBar*>();
        QVERIFY(tabs);
        tabs->setCurrentIndex(1); // the axis options
        clipped += clippedTexts(&options);
        // Checked once at the end, so that a failure names the clipped texts of all the windows
        // together.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

private:
    MessageRecorder m_messages; // a message must not wait for an answer
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;

    frmMain* openWindow() {
        // A helper that returns a value cannot use QVERIFY, which returns nothing from its
        // function, so a frame that fails to open ends the whole run with its reason.
        if (const QString problem = showMainFrame(m_folder, m_frame); !problem.isEmpty())
            qFatal("%s", qPrintable(problem));
        QString key;
        ignoreStatus(NewSimulationWindow(m_frame.get(), key)); // the first window always opens
        auto* window = qobject_cast<frmMain*>(colSimWindows.Item(key));
        m_frame->showSimulationWindow(window);
        // The subwindow that the MDI area manages is the parent of the simulation window, not the
        // window itself.
        m_frame->mdiArea()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        return window;
    }

    QStringList menuTitles() const {
        QStringList titles;
        for (const QAction* menu : m_frame->menuBar()->actions())
            titles << menu->text();
        return titles;
    }

    // Gathers the texts in a fixed order, so two readings can be compared position by position.
    // Empty tool tips and names stay in the list: a text that appears or vanishes then shows as a
    // difference at its place.
    QStringList textsOfAWindow() {
        frmMain* window = openWindow();
        QStringList texts{window->windowTitle()};
        for (const QAction* menu : m_frame->menuBar()->actions()) {
            texts << menu->text();
            for (const QAction* item : menu->menu()->actions())
                texts << item->text() << item->toolTip();
        }
        for (const QWidget* control : window->findChildren<QWidget*>())
            texts << control->toolTip() << control->accessibleName();
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts << label->text();
        for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
            texts << frame->title();
        return texts;
    }

    // The graph on the screen beside its recording (as printed, copied or saved) drawn.
    static QImage graphPicture(Qt::LayoutDirection direction) {
        // Set before the graph is made and left set on return; cleanup takes it back.
        QApplication::setLayoutDirection(direction);
        GraphEllipse graph;
        graph.resize(400, 300);
        drawOneEllipse(graph);
        const QImage screen = graph.grab().toImage();
        const QImage recording = PictureFile::reportRaster(graph.Image());
        QImage both(screen.width() + recording.width(),
                    std::max(screen.height(), recording.height()), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels. Where one picture is shorter than the other, the
        // strip below it would differ by chance and spoil the comparison.
        both.fill(Qt::white);
        QPainter painter(&both);
        painter.drawImage(0, 0, screen);
        painter.drawImage(screen.width(), 0, recording);
        return both;
    }
};

QTEST_MAIN(TestShellLanguage)
#include "test_shell_language.moc"
