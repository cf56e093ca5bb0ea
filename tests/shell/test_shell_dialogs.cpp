/*
 * Checks the start disclaimer and the about box: where their texts come from, which keys and
 * buttons close them, and whether their texts can be read. The dialogs take their texts from files
 * in the program's folder, which a FixtureFolder provides, so a test makes the folder and writes
 * its files before it constructs a dialog. A dialog run with exec blocks its caller; the action
 * that presses a key or a button is therefore registered with whenModal beforehand and acts on the
 * dialog from inside its event loop. The last tests put both windows through the same checks for
 * clipped, unreadable and unnamed controls.
 */
#include "shell/TextFile.h"
#include "shell/frmAbout.h"
#include "shell/frmSplash.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/WhenModal.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

// The tests share no fixture. Each one that needs a dialog makes its folder first, so the dialog
// is destroyed while the folder still exists.
class TestShellDialogs : public QObject {
    Q_OBJECT
private slots:
    void disclaimerShowsItsBuiltInTextWithoutSplashFile() {
        // No Splash.txt is written into the folder, which is what brings up the built-in text.
        FixtureFolder folder;
        frmSplash splash;
        const QStringList lines = splash.disclaimerText().split('\n');
        // The count comes from splitting at line breaks, so a break at the very end would count as
        // one more, empty line.
        QCOMPARE(lines.size(), 5);
        QVERIFY(splash.disclaimerText().contains("no warranty"));
        QVERIFY(splash.disclaimerText().contains("caution"));
    }

    void disclaimerShowsTheSplashFileWithItsLineBreaks() {
        FixtureFolder folder;
        folder.writeFile("Splash.txt", "Trial version.\r\nUse at your own risk.\r\n");
        frmSplash splash;
        // Each CR LF pair becomes a single line break, and the break at the end of the file is
        // kept, not trimmed.
        QCOMPARE(splash.disclaimerText(), QString("Trial version.\nUse at your own risk.\n"));
    }

    // Enter presses the button that has the focus, and OK when no button has it.
    void disclaimerAnswersItsKeys_data() {
        // The focus column names the control that gets the focus before the key, or is empty to
        // leave it where the dialog put it. The button column is read in the rows that click.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        // Used as a key, 0 marks a row that clicks a button; the test body takes it as a plain
        // truth value.
        const int clicked = 0;
        QTest::newRow("Enter accepts")
            << QString() << int(Qt::Key_Return) << QString() << int(QDialog::Accepted);
        QTest::newRow("Esc declines")
            << QString() << int(Qt::Key_Escape) << QString() << int(QDialog::Rejected);
        QTest::newRow("OK accepts") << QString() << clicked << "cmdAgree" << int(QDialog::Accepted);
        QTest::newRow("Cancel declines")
            << QString() << clicked << "cmdDisagree" << int(QDialog::Rejected);
        QTest::newRow("Enter on the focused Cancel declines")
            << "cmdDisagree" << int(Qt::Key_Return) << QString() << int(QDialog::Rejected);
        // Key_Enter is the key of the number pad and Key_Return the main one; the rows cover both.
        QTest::newRow("Enter on the focused OK accepts")
            << "cmdAgree" << int(Qt::Key_Enter) << QString() << int(QDialog::Accepted);
        QTest::newRow("Enter in the text accepts")
            << "txtDisclaimer" << int(Qt::Key_Return) << QString() << int(QDialog::Accepted);
    }
    void disclaimerAnswersItsKeys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, button);
        QFETCH(int, result);
        FixtureFolder folder;
        frmSplash splash;
        whenModal<QWidget>([focus, key, button](QWidget* modal) {
            // Without a named control the key goes to the dialog itself.
            QWidget* target = modal;
            if (!focus.isEmpty()) {
                target = modal->findChild<QWidget*>(focus);
                // The reason reports the move as one made with the Tab key, the way a keyboard
                // user would reach the control.
                target->setFocus(Qt::TabFocusReason);
            }
            if (key)
                QTest::keyClick(target, Qt::Key(key));
            else
                modal->findChild<QPushButton*>(button)->click();
        });
        // exec returns the dialog's result, 1 for Accepted and 0 for Rejected, once the action
        // above has closed it.
        QCOMPARE(splash.exec(), result);
    }

    void decodesTextFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("plain") << QString("plain");
        // C3 A9 is é and E2 89 A5 is ≥ in UTF-8; read byte by byte they would come out as five
        // characters.
        QTest::newRow("utf-8") << QByteArray("Caf\xc3\xa9 \xe2\x89\xa5 2")
                               << QString::fromUtf8("Café ≥ 2");
        // EF BB BF is the UTF-8 byte order mark, which must not reach the text as an invisible
        // first character.
        QTest::newRow("utf-8 with mark") << QByteArray("\xef\xbb\xbfsoil") << QString("soil");
        // E9 followed by a space is not valid UTF-8, so the bytes are read as Windows-1252, where
        // E9 is é, 80 the euro sign, and 93 and 94 the curly quotes.
        QTest::newRow("windows-1252")
            << QByteArray("Caf\xe9 \x80 \x93x\x94") << QString::fromUtf8("Café € “x”");
    }
    void decodesTextFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodeTextFile(bytes), text);
    }

    void aboutBoxShowsVersionAndDesignTextsWithoutFiles() {
        FixtureFolder folder;
        frmAbout about;
        QCOMPARE(about.windowTitle(), QString("About Ombrix"));
        // The macro must expand to a string literal, since it is joined to "Version " by standing
        // next to it.
        QCOMPARE(label(about, "lblVersion"), QString("Version " OMBRIX_EXPECTED_VERSION));
        // These two texts are what the labels show while neither About.txt nor disclaimer.txt
        // exists.
        QCOMPARE(label(about, "lblDescription"), QString("App Description"));
        QCOMPARE(label(about, "lblDisclaimer"), QString("Warning: ..."));
    }

    void aboutBoxTakesItsTextsFromFiles_data() {
        QTest::addColumn<QByteArray>("about");
        QTest::addColumn<QByteArray>("disclaimer");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("warning");
        QTest::newRow("utf-8") << QByteArray("Wetting patterns\r\nunder drippers.")
                               << QByteArray("Results are approximate \xe2\x80\x94 check them.")
                               << QString("Wetting patterns\nunder drippers.")
                               << QString::fromUtf8("Results are approximate — check them.");
        // The second literal is split after \x93 because a hex escape takes in every hex digit
        // that follows: the B and e of Beta would become part of the number.
        QTest::newRow("windows-1252")
            << QByteArray("Sol \xe0 texture fine")
            << QByteArray("\x93"
                          "Beta\x94")
            << QString::fromUtf8("Sol à texture fine") << QString::fromUtf8("“Beta”");
        // An empty About.txt empties the description; the built-in text is for a missing file.
        QTest::newRow("empty description")
            << QByteArray() << QByteArray("x") << QString() << QString("x");
    }
    void aboutBoxTakesItsTextsFromFiles() {
        QFETCH(QByteArray, about);
        QFETCH(QByteArray, disclaimer);
        QFETCH(QString, description);
        QFETCH(QString, warning);
        FixtureFolder folder;
        folder.writeFile("About.txt", about);
        folder.writeFile("disclaimer.txt", disclaimer);
        frmAbout box;
        QCOMPARE(label(box, "lblDescription"), description);
        QCOMPARE(label(box, "lblDisclaimer"), warning);
    }

    // The files are plain text: markup in them is shown as it stands, and a picture it names
    // elsewhere on the disc is not read.
    void aboutBoxShowsMarkupAsText() {
        QTemporaryDir elsewhere;
        const QString picture = elsewhere.filePath("big.png");
        // At 400 pixels high, the picture would push the label far past the limit of 100 checked
        // below if the label loaded it.
        QImage big(400, 400, QImage::Format_RGB32);
        big.fill(Qt::red);
        QVERIFY(big.save(picture));
        const QByteArray markup = "<img src=\"" + QUrl::fromLocalFile(picture).toEncoded() + "\">";
        FixtureFolder folder;
        folder.writeFile("About.txt", markup);
        frmAbout box;
        auto* description = box.findChild<QLabel*>("lblDescription");
        // text() returns the string as it was set, whether it is drawn as plain or as rich text,
        // so the height check after it is the one that tells the two apart.
        QCOMPARE(description->text(), QString::fromLatin1(markup));
        QVERIFY(description->heightForWidth(description->width()) < 100);
    }

    void aboutBoxClosesOnEnterAndEsc_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void aboutBoxClosesOnEnterAndEsc() {
        QFETCH(int, key);
        FixtureFolder folder;
        frmAbout about;
        // Either key has only to close the box, so the result of exec is not compared.
        whenModal<QWidget>([key](QWidget* modal) { QTest::keyClick(modal, Qt::Key(key)); });
        about.exec();
        QVERIFY(!about.isVisible());
    }

    void enterOnTheFocusedSystemInfoPressesIt() {
        FixtureFolder folder;
        // Takes down the messages reported while it exists, so it must be made before the button
        // is pressed.
        MessageRecorder recorder;
        frmAbout about;
        about.show();
        // Keyboard focus needs an active window, hence the wait. The next test clicks the button
        // directly and does without it.
        QVERIFY(QTest::qWaitForWindowActive(&about));
        auto* sysInfo = about.findChild<QPushButton*>("cmdSysInfo");
        sysInfo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sysInfo, Qt::Key_Return);
        // Exactly one message means that Return pressed the focused button once; the box still
        // being open means that it did not press OK as well.
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY(about.isVisible());
    }

    void systemInfoSaysItIsUnavailableAndTheBoxStaysOpen() {
        FixtureFolder folder;
        MessageRecorder recorder;
        frmAbout about;
        about.show();
        about.findChild<QPushButton*>("cmdSysInfo")->click();
        QCOMPARE(recorder.messages(),
                 QList<QString>{"System Information Is Unavailable At This Time"});
        QVERIFY(about.isVisible());
    }

    // The palette and accessible-name tests call this function for their own rows, so a row added
    // here runs in all three. Their bodies take any name but frmSplash for the about box.
    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("disclaimer") << "frmSplash";
        QTest::newRow("about box") << "frmAbout";
    }
    void textsFitTheirControls() {
        QFETCH(QString, window);
        FixtureFolder folder;
        // Splash.txt is not among the copied files, so the disclaimer is measured with its
        // built-in text.
        for (const char* name : {"About.txt", "disclaimer.txt"}) // as shipped beside the program
            QVERIFY(QFile::copy(QDir(OMBRIX_PROGRAM_DIR).filePath(name), folder.filePath(name)));
        frmSplash splash;
        frmAbout about;
        // The cast gives both branches the type QWidget pointer; from two unrelated dialog
        // pointers the conditional operator could not find a common one.
        const QWidget* shown =
            window == QLatin1String("frmSplash") ? static_cast<QWidget*>(&splash) : &about;
        // Makes sure the long texts of the copied files are the ones measured: the short built-in
        // texts could fit where these would not.
        if (shown == &about) {
            QVERIFY(label(about, "lblDescription").startsWith("Ombrix shows"));
            QVERIFY(label(about, "lblDescription").contains("MIT licence"));
        }
        const QStringList clipped = clippedTexts(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    // The disclaimer sets its own white background, the about box its own black texts: each
    // sets the other colour too, so a dark desktop palette leaves their texts readable.
    void textsStayReadableWithADarkPalette_data() { textsFitTheirControls_data(); }
    void textsStayReadableWithADarkPalette() {
        QFETCH(QString, window);
        FixtureFolder folder;
        // The palette is in force before the window is constructed, so colours taken at
        // construction are dark ones as well.
        const DarkPalette dark;
        // Declared last and so destroyed first, through QWidget's virtual destructor, before the
        // palette and the folder go.
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("frmSplash"))
            shown = std::make_unique<frmSplash>();
        else
            shown = std::make_unique<frmAbout>();
        const QStringList unreadable = unreadableTexts(shown.get());
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

    void everyControlHasAnAccessibleName_data() { textsFitTheirControls_data(); }
    void everyControlHasAnAccessibleName() {
        QFETCH(QString, window);
        FixtureFolder folder;
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("frmSplash"))
            shown = std::make_unique<frmSplash>();
        else
            shown = std::make_unique<frmAbout>();
        shown->show();
        const QStringList unnamed = unnamedControls(shown.get());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral("; "))));
    }

private:
    // The name must be that of an existing QLabel in the window, since the result of the search is
    // used at once.
    static QString label(const QWidget& window, const char* name) {
        return window.findChild<QLabel*>(name)->text();
    }
};

QTEST_MAIN(TestShellDialogs)
#include "test_shell_dialogs.moc"
