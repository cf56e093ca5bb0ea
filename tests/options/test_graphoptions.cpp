/*
 * Tests the graph options dialog from the outside: a test writes a settings file, opens the
 * dialog, works its controls by object name, and reads the file back. Each test has its own
 * temporary program folder, set in init before the file path is first used. Settings go into the
 * file before open(), since the dialog shows what it finds there. Accept goes through a helper
 * that answers and records a message box if one appears, so a test can tell a refusal from a
 * silent success. Comparing the file before and after shows what was, or was not, saved.
 */
#include "graph/PictureBox.h"
#include "graph/RgbValue.h"
#include "options/frmGraphOptions.h"
#include "platform/core/ProgramFolder.h"
#include "settings/basIndProfile.h"
#include "tests/support/WhenModal.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

using Keys = QList<QPair<QString, QString>>;

// The "Graph Settings" section with the program's defaults, except a whole line width so that
// "Accept" goes through; `changes` replaces or adds keys.
QByteArray graphSection(const Keys& changes) {
    // A list rather than a map, so the keys are written in this order.
    Keys keys{
        {"AutoScaleX", "0"}, {"AutoScaleY", "0"}, {"MaxX", "1.5"},     {"MaxY", "1.5"},
        {"XDecPlaces", "1"}, {"YDecPlaces", "1"}, {"BackOn", "0"},     {"EmitterDepth", "0.25"},
        {"MaxSim", "6"},     {"Color1", "0"},     {"Color2", "1"},     {"Color3", "2"},
        {"Color4", "3"},     {"Color5", "4"},     {"Color6", "5"},     {"Color7", "6"},
        {"Color8", "7"},     {"Width", "2"},      {"TimeScale", "LOG"}};
    // A key already listed gets its new value in place, and others go to the end: {"Width", "3"}
    // replaces the "2", while {"Units", "US"} is added after TimeScale.
    for (const auto& change : changes) {
        auto it = std::find_if(keys.begin(), keys.end(),
                               [&](const auto& key) { return key.first == change.first; });
        if (it != keys.end())
            it->second = change.second;
        else
            keys << change;
    }
    QByteArray text = "[Graph Settings]\r\n";
    for (const auto& key : keys)
        text += (key.first + '=' + key.second + "\r\n").toLatin1();
    return text;
}

// Copied values, because the box is gone by the time a test looks at them. The initial state, with
// null texts and page -1, means that no box showed.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int page = -1; // the tab selected while the box showed
};

} // namespace

class TestGraphOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Stays alive after it closes, so tests can still read result() and the controls. The next
    // open() or cleanup() destroys it.
    std::unique_ptr<frmGraphOptions> dialog;

    // Goes through programPath, so it follows the folder given to setProgramFolder and names the
    // file the dialog uses. Don't call it before init has set that folder.
    QString settingsFile() const { return programPath(QStringLiteral("\\Quellan.ini")); }

    // Replaces the whole file, so nothing from an earlier write survives, and keys not named in
    // `changes` have the defaults of graphSection.
    void writeSettings(const Keys& changes) {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(graphSection(changes));
    }

    QByteArray fileText() const {
        QFile file(settingsFile());
        // A file that cannot be opened reads as empty, so a missing file and an empty one look
        // alike.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A key's value in the file, or a null text when it is not there.
    QString storedValue(const QString& key) const {
        // The first matching line wins. Trimming removes the "\r" left by the split, and the '='
        // keeps a key from matching a longer one. For "Width=2\r" the text after 5 + 1 characters
        // is "2".
        for (const QByteArray& line : fileText().split('\n')) {
            const QString text = QString::fromLatin1(line).trimmed();
            if (text.startsWith(key + '='))
                return text.mid(key.size() + 1);
        }
        // QCOMPARE treats null and empty strings as equal, so comparing with QString() passes both
        // for a missing key and for a key with no value.
        return QString();
    }

    // Reads the settings afresh. The new dialog is built before the old one is destroyed, so don't
    // keep control pointers across this call.
    void open() {
        dialog = std::make_unique<frmGraphOptions>();
        dialog->show();
        activate();
    }

    void activate() {
        dialog->activateWindow();
        // Focus and keystrokes reach the controls only in an active window, so tests that read
        // focusWidget() depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }

    // The type defaults to QLineEdit, so get("txtWidth") is a text field. A wrong name or type
    // ends the whole run in qFatal, which is why callers don't check for null. Names are
    // case-sensitive: "ChkAutoScaleY" starts with a capital, unlike "chkAutoScaleX".
    template <typename W = QLineEdit> W* get(const QString& name) const {
        W* widget = dialog->findChild<W*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }

    QString status() const { return get<QStatusBar>("StatusBar1")->currentMessage(); }
    QString timeStepCaption() const { return get<QLabel>("lblGraph")->text(); }
    // The middle pixel lies on the line drawn in the swatch, so it has the colour of the current
    // time step.
    QColor swatchColor() const {
        const QImage image = get<PictureBox>("picColorSelect")->raster();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Rows of the swatch's middle column that are not background.
    int swatchLineThickness() const {
        const QImage image = get<PictureBox>("picColorSelect")->raster();
        int rows = 0;
        // Each comparison adds 1 or 0, so a line three pixels thick over a white ground gives 3. A
        // white line would count as 0.
        for (int y = 0; y < image.height(); ++y)
            rows += image.pixelColor(image.width() / 2, y) != QColor(Qt::white);
        return rows;
    }

    void click(const QString& name) { QTest::mouseClick(get<QWidget>(name), Qt::LeftButton); }

    // Clicks "Accept" and returns what its message box showed, if one did.
    SeenBox accept() {
        SeenBox seen;
        bool shown = false;
        // Its destruction on return ends the wait if no box came. Otherwise a later box could run
        // the lambda below with references to locals that no longer exist.
        QObject watch;
        whenModal<QMessageBox>(
            [&](QMessageBox* box) {
                // The values follow the member order of SeenBox. The tab index is read now, while
                // the box is up, so tests can tell which page lay behind it.
                seen = {box->windowTitle(), box->text(), box->icon(),
                        get<QTabBar>("tabOptions")->currentIndex()};
                shown = true;
                box->accept();
            },
            {.scope = &watch});
        // Blocks while a box is up; when it returns, the lambda has filled `seen` or there was no
        // box.
        click("cmdOK");
        if (shown)
            activate(); // the window system hands the activation back to the dialog
        return seen;
    }

    void showAxisPage() { get<QTabBar>("tabOptions")->setCurrentIndex(1); }

    // Replaces the content with real keystrokes, so the field's key filter and its focus checks
    // run, which setText would bypass. It works on an editable combo box as well as on a line
    // edit. The field has to be on the visible page to take the focus.
    void replaceText(const QString& name, const QString& text) {
        auto* field = get<QWidget>(name);
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

private slots:
    // The folder starts out empty, so a test that skips writeSettings opens the dialog without a
    // settings file.
    void init() {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        setProgramFolder(folder->path());
    }
    void cleanup() {
        // The dialog goes first, while the folder it works with still exists.
        dialog.reset();
        folder.reset();
    }

    void opensWithTitleAndPages() {
        writeSettings({});
        open();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Graph Options"));
        QVERIFY(!dialog->windowIcon().isNull());
        auto* tabs = get<QTabBar>("tabOptions");
        QCOMPARE(tabs->count(), 2);
        // Captions are compared letter for letter, including the two spaces here.
        QCOMPARE(tabs->tabText(0), QStringLiteral("General  Options"));
        QCOMPARE(tabs->tabData(0).toString(), QStringLiteral("general"));
        QCOMPARE(tabs->tabToolTip(0), QStringLiteral("Graphing General Options"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Axis Options"));
        QCOMPARE(tabs->tabData(1).toString(), QStringLiteral("xaxis"));
        QCOMPARE(tabs->tabToolTip(1), QStringLiteral("Axis Options"));
        QVERIFY(get<QFrame>("fraTab0")->isVisible());
        QVERIFY(!get<QFrame>("fraTab1")->isVisible());
        showAxisPage();
        // The pages are two frames that take turns: choosing a tab shows one and hides the other.
        QVERIFY(!get<QFrame>("fraTab0")->isVisible());
        QVERIFY(get<QFrame>("fraTab1")->isVisible());
        QCOMPARE(get<QPushButton>("cmdOK")->text(), QStringLiteral("Accept"));
        QCOMPARE(get<QPushButton>("cmdCancel")->text(), QStringLiteral("Cancel"));
        QVERIFY(!get<QPushButton>("cmdBack")->icon().isNull());
        QVERIFY(!get<QPushButton>("cmdForward")->icon().isNull());
    }

    void showsStoredSettings() {
        writeSettings({{"AutoScaleX", "1"},
                       {"MaxX", "0.8"},
                       {"MaxY", "1.2"},
                       {"XDecPlaces", "2"},
                       {"YDecPlaces", "0"},
                       {"BackOn", "1"},
                       {"EmitterDepth", "0.4"},
                       {"MaxSim", "4"},
                       {"Width", "3"}});
        open();
        QCOMPARE(get("txtWidth")->text(), QStringLiteral("3"));
        QCOMPARE(get("txtEDepth")->text(), QStringLiteral("0.4"));
        QCOMPARE(get("txtMaxX")->text(), QStringLiteral("0.8"));
        QCOMPARE(get("txtMaxY")->text(), QStringLiteral("1.2"));
        QCOMPARE(get("txtXDecPlaces")->text(), QStringLiteral("2"));
        QCOMPARE(get("txtYDecPlaces")->text(), QStringLiteral("0"));
        // The list starts at 1, so the index is one less than the stored number: 4 is at index 3.
        QCOMPARE(get<QComboBox>("cmbMaxSim")->currentIndex(), 3);
        QCOMPARE(get<QComboBox>("cmbMaxSim")->count(), 6);
        QVERIFY(get<QCheckBox>("chkBackGround")->isChecked());
        QVERIFY(get<QCheckBox>("chkAutoScaleX")->isChecked());
        // AutoScaleY is not among the changes and keeps its default "0", which shows that the two
        // axes are read separately.
        QVERIFY(!get<QCheckBox>("ChkAutoScaleY")->isChecked());
        QCOMPARE(timeStepCaption(), QStringLiteral("Time Step 1"));
    }

    // The display options open as stored, are saved on "Accept" and left out of a file that
    // never had them while they stay off.
    void displayOptionsRoundTrip() {
        writeSettings({{"Width", "2"}});
        open();
        showAxisPage();
        QVERIFY(!get<QCheckBox>("chkEqualScale")->isChecked());
        QVERIFY(!get<QCheckBox>("chkAxisTitles")->isChecked());
        auto* units = get<QComboBox>("cmbUnits");
        QCOMPARE(units->currentText(), QStringLiteral("Metric"));
        QCOMPARE(units->count(), 2);
        QCOMPARE(units->itemText(1), QStringLiteral("US customary"));
        QCOMPARE(get<QCheckBox>("chkEqualScale")->text(), QStringLiteral("Equal scale"));
        QCOMPARE(get<QCheckBox>("chkAxisTitles")->text(), QStringLiteral("Axis titles with units"));
        QCOMPARE(accept().text, QString());
        // Both options are off or at their default and were not in the file, so Accept must not
        // add their keys.
        QCOMPARE(storedValue("EqualScale"), QString());
        QCOMPARE(storedValue("Units"), QString());

        open();
        showAxisPage();
        get<QCheckBox>("chkEqualScale")->setChecked(true);
        get<QComboBox>("cmbUnits")->setCurrentIndex(1);
        QCOMPARE(accept().text, QString());
        QCOMPARE(storedValue("EqualScale"), QStringLiteral("1"));
        // Still missing although its neighbours were just written: each option is judged by
        // itself.
        QCOMPARE(storedValue("AxisTitles"), QString());
        QCOMPARE(storedValue("Units"), QStringLiteral("US"));

        open();
        showAxisPage();
        QVERIFY(get<QCheckBox>("chkEqualScale")->isChecked());
        QCOMPARE(get<QComboBox>("cmbUnits")->currentText(), QStringLiteral("US customary"));
        get<QCheckBox>("chkEqualScale")->setChecked(false);
        get<QCheckBox>("chkAxisTitles")->setChecked(true);
        QCOMPARE(accept().text, QString());
        // Once the key is in the file, switching off writes "0". Leaving it out of the save would
        // let the old "1" stand.
        QCOMPARE(storedValue("EqualScale"), QStringLiteral("0"));
        QCOMPARE(storedValue("AxisTitles"), QStringLiteral("1"));
        QCOMPARE(storedValue("Units"), QStringLiteral("US"));
    }

    // In US customary units the lengths show, and are typed, in inches, with the unit beside
    // them and in their tooltips; the file keeps metres, exactly as stored when left alone.
    void lengthsInUsCustomaryUnits() {
        writeSettings({{"Units", "US"}, {"EmitterDepth", "0.25"}, {"MaxX", "1.5"}, {"MaxY", "2"}});
        open();
        // 0.25 m / 0.0254 is 9.8425, shown as 9.84. The limits in the tooltip are converted the
        // same way: 0.1 m gives 3.94 and 1.5 m gives 59.06.
        QCOMPARE(get("txtEDepth")->text(), QStringLiteral("9.84"));
        QCOMPARE(get("txtEDepth")->toolTip(),
                 QStringLiteral("Select Emitter Depth between 3.94 - 59.06 in"));
        QCOMPARE(get<QLabel>("lblEDepthUnit")->text(), QStringLiteral("in"));
        QVERIFY(get<QLabel>("lblEDepthUnit")->isVisible());
        showAxisPage();
        QCOMPARE(get("txtMaxX")->text(), QStringLiteral("59.06"));
        QCOMPARE(get("txtMaxY")->text(), QStringLiteral("78.74"));
        QCOMPARE(get("txtMaxY")->toolTip(),
                 QStringLiteral("Enter the Maximum Y value between 7.87 - 78.74 in"));
        QCOMPARE(accept().text, QString());
        // Converting the shown text back would give 9.84 x 0.0254 = 0.249936, so a field that was
        // not edited has to keep its stored metres.
        QCOMPARE(storedValue("EmitterDepth"), QStringLiteral("0.25"));
        QCOMPARE(storedValue("MaxX"), QStringLiteral("1.5"));
        QCOMPARE(storedValue("MaxY"), QStringLiteral("2"));
    }

    // Typed inches are stored in metres; the bounds hold in inches, rounded to the hundredth
    // shown, and the keystroke rule of the number fields stays.
    void typedInchesStoredInMetres_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // A plain conversion: 10 x 0.0254 = 0.254.
        QTest::newRow("depth") << "txtEDepth"
                               << "10"
                               << "EmitterDepth"
                               << "0.254";
        // 59.06 in is 1.500124 m, a little over the 1.5 m limit. Since 59.06 is the limit the user
        // is shown, it is taken and stored as exactly 1.5.
        QTest::newRow("deepest shown") << "txtEDepth"
                                       << "59.06"
                                       << "EmitterDepth"
                                       << "1.5";
        // 78.74 in is 1.999996 m, which is below the limit of 2, so it is stored as converted.
        QTest::newRow("widest shown") << "txtMaxX"
                                      << "78.74"
                                      << "MaxX"
                                      << "1.999996";
        // The lower limit works the same way: 7.87 in is 0.199898 m, just under 0.2, and is stored
        // as 0.2.
        QTest::newRow("lowest shown") << "txtMaxY"
                                      << "7.87"
                                      << "MaxY"
                                      << "0.2";
        // The key filter drops the "a", leaving 20 in, which is 0.508 m.
        QTest::newRow("letters refused") << "txtMaxX"
                                         << "2a0"
                                         << "MaxX"
                                         << "0.508";
    }
    void typedInchesStoredInMetres() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        writeSettings({{"Units", "US"}});
        open();
        // A field on the hidden page cannot take the focus, so the tab is changed before typing.
        // The depth field is on the first page.
        if (field != QLatin1String("txtEDepth"))
            showAxisPage();
        replaceText(field, typed);
        QCOMPARE(accept().text, QString());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(storedValue(key), stored);
    }

    void inchesOutOfBoundsRefused_data() {
        QTest::addColumn<QString>("typed");
        // One hundredth below the lowest value shown, and the next row one hundredth above the
        // highest, so the limits are tested right at their edges.
        QTest::newRow("below 3.94 in") << "3.93";
        QTest::newRow("above 59.06 in") << "59.07";
        // 1 would be a valid depth in metres, where 0.1 to 1.5 is allowed. In inches it is far
        // below 3.94, so this fails if the check forgets the units.
        QTest::newRow("the metres once shown") << "1";
    }
    void inchesOutOfBoundsRefused() {
        QFETCH(QString, typed);
        writeSettings({{"Units", "US"}});
        const QByteArray before = fileText();
        open();
        get("txtEDepth")->setText(typed);
        QCOMPARE(accept().text, QStringLiteral("First Field must be Entered"));
        // A refused Accept must leave the file as it was, byte for byte.
        QCOMPARE(fileText(), before);
    }

    // Choosing other units shows the lengths in them at once: what is typed, converted, and
    // an untouched length as it was.
    void switchingUnitsConvertsTheLengths() {
        writeSettings({{"EmitterDepth", "0.25"}, {"MaxX", "1.5"}});
        open();
        replaceText("txtEDepth", "0.5");
        showAxisPage();
        auto* units = get<QComboBox>("cmbUnits");
        // The entry is found by its text, so the order of the list does not matter here.
        units->setCurrentIndex(units->findText("US customary"));
        QCOMPARE(get("txtMaxX")->text(), QStringLiteral("59.06"));
        // The typed 0.5 m becomes 19.685 in, shown as 19.69. The field is on the page that is now
        // hidden, so both pages have to be converted.
        QCOMPARE(get("txtEDepth")->text(), QStringLiteral("19.69"));
        QVERIFY(get<QLabel>("lblMaxXUnit")->isVisible());
        units->setCurrentIndex(units->findText("Metric"));
        QCOMPARE(get("txtMaxX")->text(), QStringLiteral("1.5"));
        // Converting the shown 19.69 back would give 0.500126, so the dialog has to remember the
        // metres behind the text.
        QCOMPARE(get("txtEDepth")->text(), QStringLiteral("0.5"));
        QCOMPARE(get("txtMaxX")->toolTip(),
                 QStringLiteral("Enter the Maximum X value between .2 - 2"));
        QVERIFY(!get<QLabel>("lblMaxXUnit")->isVisible());
        units->setCurrentIndex(units->findText("US customary"));
        QCOMPARE(accept().text, QString());
        // Saved while inches are showing, and after two more switches, yet the metres are still
        // exactly what was typed.
        QCOMPARE(storedValue("EmitterDepth"), QStringLiteral("0.5"));
        QCOMPARE(storedValue("MaxX"), QStringLiteral("1.5"));
        QCOMPARE(storedValue("Units"), QStringLiteral("US"));
    }

    void freshFileAsksForLineWidth() {
        // There is no settings file yet, so the dialog has to manage with the program's defaults.
        open();
        QCOMPARE(get("txtWidth")->text(), QString()); // the default 1.5 is no whole number
        QCOMPARE(get("txtEDepth")->text(), QStringLiteral("0.25"));
        const SeenBox seen = accept();
        QCOMPARE(seen.text, QStringLiteral("Second Field must be Entered"));
        QCOMPARE(seen.title, QStringLiteral("Invalid Value"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(dialog->isVisible());
        // The refusal also moves the focus to the field at fault, and the status bar then shows
        // that field's hint.
        QCOMPARE(QApplication::focusWidget(), get("txtWidth"));
        QCOMPARE(status(), QStringLiteral("Select Line Width in Points between 1 and 5"));
        // Nothing has been accepted so far, yet the file now holds the default width: starting
        // without a file writes the defaults out.
        QCOMPARE(storedValue("Width"), QStringLiteral("1.5"));

        // The field is empty and has the focus, so typing "2" makes its whole text "2".
        QTest::keyClicks(get("txtWidth"), "2");
        QCOMPARE(accept().text, QString());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(storedValue("Width"), QStringLiteral("2"));
        open();
        QCOMPARE(get("txtWidth")->text(), QStringLiteral("2"));
    }

    // The fields checked on "Accept" lie on the first page; accepted from the second page, the
    // message shows over the first page and what the user types next goes into the field.
    void acceptChecksDepthThenWidth_data() {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("width");
        QTest::addColumn<bool>("fromAxisPage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        // The limit is 1.5 m, so 5 is too deep while the width is valid.
        QTest::newRow("depth out of range") << "5"
                                            << "2" << false << "First Field must be Entered"
                                            << "txtEDepth";
        // Both fields are wrong here, and the message has to be about the depth, which fixes the
        // order of the two checks.
        QTest::newRow("depth not shown, width not shown")
            << "-1"
            << "1.5" << false << "First Field must be Entered"
            << "txtEDepth";
        // Widths run from 1 to 5, so 6 is one past the end.
        QTest::newRow("width out of range") << "0.25"
                                            << "6" << false << "Second Field must be Entered"
                                            << "txtWidth";
        QTest::newRow("width not shown, from the axis page")
            << "0.25"
            << "1.5" << true << "Second Field must be Entered"
            << "txtWidth";
        QTest::newRow("depth out of range, from the axis page")
            << "5"
            << "2" << true << "First Field must be Entered"
            << "txtEDepth";
    }
    void acceptChecksDepthThenWidth() {
        QFETCH(QString, depth);
        QFETCH(QString, width);
        QFETCH(bool, fromAxisPage);
        QFETCH(QString, message);
        QFETCH(QString, field);
        writeSettings({{"EmitterDepth", depth}, {"Width", width}});
        const QByteArray before = fileText();
        open();
        if (fromAxisPage) {
            showAxisPage();
            get("txtMaxX")->setFocus(Qt::TabFocusReason);
        }
        const SeenBox seen = accept();
        QCOMPARE(seen.text, message);
        // The first page must be in front before the box opens, not just after it closes; accept()
        // recorded the tab while the box was up.
        QCOMPARE(seen.page, 0);
        QCOMPARE(get<QTabBar>("tabOptions")->currentIndex(), 0);
        QVERIFY(get<QFrame>("fraTab0")->isVisible());
        QVERIFY(!get<QFrame>("fraTab1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), get(field));
        QVERIFY(get(field)->isVisible());
        QCOMPARE(fileText(), before);

        // Ctrl+A selects the old content, so the "1" replaces it: "5" becomes "1" and not "51".
        // The keys go to whatever has the focus, as they would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        QCOMPARE(get(field)->text(), QStringLiteral("1"));
        // When accepted from the axis page, this field had the focus before; its unchanged text
        // shows that the typing did not land there.
        QCOMPARE(get("txtMaxX")->text(), QStringLiteral("1.5"));
    }

    void timeScaleOption_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("switchOver");
        QTest::addColumn<bool>("shownOn");
        QTest::addColumn<QString>("written");
        QTest::newRow("LIN kept") << "LIN" << false << false << "LIN";
        QTest::newRow("LIN switched on") << "LIN" << true << false << "LOG";
        // The stored word is matched with regard to case. Anything but "LOG" in these rows opens
        // as linear, and Accept then rewrites "log" as "LIN".
        QTest::newRow("lower-case log is linear") << "log" << false << false << "LIN";
        QTest::newRow("lower-case log switched on") << "log" << true << false << "LOG";
        QTest::newRow("LOG kept") << "LOG" << false << true << "LOG";
        QTest::newRow("LOG switched off") << "LOG" << true << true << "LIN";
    }
    void timeScaleOption() {
        QFETCH(QString, stored);
        QFETCH(bool, switchOver);
        QFETCH(bool, shownOn);
        QFETCH(QString, written);
        writeSettings({{"TimeScale", stored}});
        open();
        QCOMPARE(get<QRadioButton>("radLog")->isChecked(), shownOn);
        // One click turns the option over in either direction, so this radio button can also be
        // switched off by clicking it.
        if (switchOver)
            click("radLog");
        // The two flags combine as exclusive or. "LOG" with a click is true != true, so the option
        // must be off.
        QCOMPARE(get<QRadioButton>("radLog")->isChecked(), shownOn != switchOver);
        accept();
        QCOMPARE(storedValue("TimeScale"), written);
    }

    // Stores eight distinct colours but expects the buttons to walk through six steps, stopping at
    // both ends instead of wrapping round.
    void timeStepChooserCoversSixSteps() {
        Keys colours;
        // Each step gets its own colour, so a swatch showing the wrong step is noticed: step 1 is
        // (30, 180, 7) and step 6 is (180, 80, 42).
        for (int step = 1; step <= 8; ++step)
            colours << qMakePair(QStringLiteral("Color%1").arg(step),
                                 QString::number(rgbValue(30 * step, 200 - 20 * step, 7 * step)));
        writeSettings(colours);
        open();
        // Must use the same formula as the loop above, which wrote the colours into the file.
        auto colourOf = [](int step) { return QColor(30 * step, 200 - 20 * step, 7 * step); };
        QCOMPARE(swatchColor(), colourOf(1));
        for (int step = 2; step <= 6; ++step) {
            click("cmdForward");
            QCOMPARE(timeStepCaption(), QStringLiteral("Time Step %1").arg(step));
            QCOMPARE(swatchColor(), colourOf(step));
        }
        // One click past the last step: caption and colour stay at step 6, although colours 7 and
        // 8 are in the file.
        click("cmdForward");
        QCOMPARE(timeStepCaption(), QStringLiteral("Time Step 6"));
        QCOMPARE(swatchColor(), colourOf(6));
        for (int step = 5; step >= 1; --step) {
            click("cmdBack");
            QCOMPARE(timeStepCaption(), QStringLiteral("Time Step %1").arg(step));
        }
        // One click before the first step changes nothing either.
        click("cmdBack");
        QCOMPARE(timeStepCaption(), QStringLiteral("Time Step 1"));
        QCOMPARE(swatchColor(), colourOf(1));
    }

    // The swatch pen takes the stored width, rounded halves to even, when the dialog opens.
    void swatchPenWidth_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<int>("thickness");
        QTest::newRow("3") << "3" << 3;
        // With halves rounded to even, 2.5 becomes 2 and, in the next row, 3.5 becomes 4. Rounding
        // halves up would give 3 here.
        QTest::newRow("2.5") << "2.5" << 2;
        QTest::newRow("3.5") << "3.5" << 4;
        // 0.2 rounds to 0, yet the line must still be drawn one pixel thick.
        QTest::newRow("0.2") << "0.2" << 1;
    }
    void swatchPenWidth() {
        QFETCH(QString, width);
        QFETCH(int, thickness);
        // Red has the lowest byte of a stored colour and green the next, so 255 is red and 65280,
        // which is 255 x 256, is green.
        writeSettings({{"Width", width}, {"Color1", "255"}, {"Color2", "65280"}});
        open();
        QCOMPARE(swatchLineThickness(), thickness);
        replaceText("txtWidth", "5");
        // Moving to step 2 redraws the swatch after the field was edited. The green pixel proves
        // that the redraw took place before the thickness is measured again.
        click("cmdForward");
        QCOMPARE(swatchColor(), QColor(Qt::green));
        QCOMPARE(swatchLineThickness(), thickness); // editing the field changes no pen
    }

    // Runs the same colour choice twice, ending once with Accept and once with Cancel. In both
    // cases the swatch changes at once, but the file may change on Accept alone.
    void chosenColourWrittenOnAcceptOnly_data() {
        QTest::addColumn<bool>("accepting");
        QTest::newRow("Accept") << true;
        QTest::newRow("Cancel") << false;
    }
    void chosenColourWrittenOnAcceptOnly() {
        QFETCH(bool, accepting);
        writeSettings({});
        open();
        // Two steps forward lead to time step 3, so the choice must end up in Color3 and not in
        // the neighbouring keys.
        click("cmdForward");
        click("cmdForward");
        QCOMPARE(timeStepCaption(), QStringLiteral("Time Step 3"));
        const QColor chosen(12, 34, 56);
        QObject watch;
        // Arranged before the double click, because the colour dialog blocks inside that click
        // until the lambda accepts it.
        whenModal<QColorDialog>(
            [&](QColorDialog* colours) {
                colours->setCurrentColor(chosen);
                colours->accept();
            },
            {.scope = &watch});
        QTest::mouseDClick(get<QWidget>("picColorSelect"), Qt::LeftButton);
        QCOMPARE(swatchColor(), chosen);
        if (accepting)
            accept();
        else
            click("cmdCancel");
        QVERIFY(!dialog->isVisible());
        // After Cancel the default "2" has to be there still, although the swatch already showed
        // the new colour.
        QCOMPARE(storedValue("Color3"),
                 accepting ? QString::number(rgbValue(12, 34, 56)) : QStringLiteral("2"));
        QCOMPARE(storedValue("Color2"), QStringLiteral("1"));
        QCOMPARE(storedValue("Color4"), QStringLiteral("3"));
    }

    void colourDialogStartsFromLastChoice() {
        writeSettings({});
        open();
        QList<QColor> offered;
        // Opens the colour dialog once, notes the colour it starts with, and then picks `colour`.
        // An invalid colour means looking at another one and cancelling.
        auto choose = [&](const QColor& colour) {
            QObject watch;
            // `offered` is shared by reference so the results pile up over several calls, while
            // `colour` is copied into the lambda.
            whenModal<QColorDialog>(
                [&offered, colour](QColorDialog* colours) {
                    offered << colours->currentColor();
                    if (colour.isValid()) {
                        colours->setCurrentColor(colour);
                        colours->accept();
                    } else {
                        colours->setCurrentColor(Qt::green); // browsed, then cancelled
                        colours->reject();
                    }
                },
                {.scope = &watch});
            QTest::mouseDClick(get<QWidget>("picColorSelect"), Qt::LeftButton);
        };
        // The lambdas work on Qt's own dialog window, which a native system dialog would not
        // provide.
        QVERIFY(get<QColorDialog>("CommonDialog1")->testOption(QColorDialog::DontUseNativeDialog));
        choose(Qt::red);
        choose(QColor());
        QCOMPARE(swatchColor(), QColor(Qt::red));
        click("cmdForward");
        choose(QColor());
        QCOMPARE(swatchColor(), QColor(1, 0, 0)); // step 2 keeps its colour, RGB value 1
        // The first dialog starts black, and the second starts red after red was accepted. The
        // third is still red: the cancelled green is forgotten, and moving to step 2, whose colour
        // is (1, 0, 0), does not change the starting colour.
        QCOMPARE(offered, (QList<QColor>{Qt::black, Qt::red, Qt::red}));
    }

    void numberOfTimeSteps_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("written");
        QTest::newRow("listed") << "3"
                                << "" << 2 << "3";
        // 7 is not in the list of six, so nothing is selected and the text is empty. Accept must
        // then write the stored number back, not 0 or a listed one.
        QTest::newRow("above the list") << "7"
                                        << "" << -1 << "7";
        QTest::newRow("last colour") << "8"
                                     << "" << -1 << "8";
        // shownIndex is checked before typing, so 5 belongs to the stored 6. The typed "4" matches
        // an entry and is what gets written.
        QTest::newRow("typed entry") << "6"
                                     << "4" << 5 << "4";
        // "9" is in the box when Accept is clicked but matches no entry, so the stored 5 is kept
        // and no message appears.
        QTest::newRow("typed non-entry keeps the stored number") << "5"
                                                                 << "9" << 4 << "5";
    }
    void numberOfTimeSteps() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(int, shownIndex);
        QFETCH(QString, written);
        writeSettings({{"MaxSim", stored}});
        open();
        auto* steps = get<QComboBox>("cmbMaxSim");
        QCOMPARE(steps->currentIndex(), shownIndex);
        QCOMPARE(steps->currentText(), shownIndex < 0 ? QString() : steps->itemText(shownIndex));
        // An empty `typed` marks the rows in which the box is left alone.
        if (!typed.isEmpty()) {
            replaceText("cmbMaxSim", typed);
            QCOMPARE(steps->currentText(), typed);
        }
        accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(storedValue("MaxSim"), written);
        QCOMPARE(steps->count(), 6); // typed text is never added to the list
    }

    // A stored axis value the field cannot show leaves it empty; "Accept" keeps the value.
    void unshowableAxisValuesKept_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        // The field has no way to show a minus sign, so it stays empty. An empty field that was
        // not edited must not overwrite the stored value.
        QTest::newRow("negative maximum") << "MaxX"
                                          << "-1"
                                          << "txtMaxX"
                                          << "";
        QTest::newRow("maximum in exponent form") << "MaxY"
                                                  << "1e-05"
                                                  << "txtMaxY"
                                                  << "";
        // 5 is outside 0-2 but consists of a digit, so it is shown. As the field is not touched,
        // Accept neither refuses nor changes it, unlike the typed "3" in
        // invalidDecimalPlacesKeepFocus.
        QTest::newRow("too many decimals") << "XDecPlaces"
                                           << "5"
                                           << "txtXDecPlaces"
                                           << "5";
        QTest::newRow("negative decimals") << "YDecPlaces"
                                           << "-1"
                                           << "txtYDecPlaces"
                                           << "";
    }
    void unshowableAxisValuesKept() {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        writeSettings({{key, stored}});
        open();
        QCOMPARE(get(field)->text(), shown);
        accept();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(storedValue(key), stored);
    }

    // Gives the main fields on both pages a value other than the default, so a field that is not
    // saved shows up as an old value.
    void acceptWritesEveryField() {
        writeSettings({});
        open();
        get("txtEDepth")->setText(QStringLiteral("0.5"));
        get("txtWidth")->setText(QStringLiteral("3"));
        get<QCheckBox>("chkBackGround")->setChecked(true);
        // The default file has LOG, so switching off must save "LIN".
        get<QRadioButton>("radLog")->setChecked(false);
        get<QComboBox>("cmbMaxSim")->setCurrentIndex(3);
        showAxisPage();
        get<QCheckBox>("chkAutoScaleX")->setChecked(true);
        get<QCheckBox>("ChkAutoScaleY")->setChecked(true);
        get("txtMaxX")->setText(QStringLiteral("1.2"));
        get("txtMaxY")->setText(QStringLiteral("0.8"));
        get("txtXDecPlaces")->setText(QStringLiteral("2"));
        get("txtYDecPlaces")->setText(QStringLiteral("0"));
        get<QPushButton>("cmdOK")->click();
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        GraphSettings saved;
        // Read back through the program's own loader, not as text, so the numbers are checked as
        // the program will see them. An empty result means that loading succeeded.
        QCOMPARE(LoadGraphSettings(saved), QString());
        QCOMPARE(saved.EmitterDepth, 0.5f);
        QCOMPARE(saved.Width, 3.0f);
        QCOMPARE(saved.BackOn, qint16(1));
        QCOMPARE(saved.TimeScale, QStringLiteral("LIN"));
        QCOMPARE(saved.MaxSim, qint16(4));
        QCOMPARE(saved.AutoScaleX, qint16(1));
        QCOMPARE(saved.AutoScaleY, qint16(1));
        QCOMPARE(saved.MaxX, 1.2f);
        QCOMPARE(saved.MaxY, 0.8f);
        QCOMPARE(saved.XDecPlaces, qint16(2));
        QCOMPARE(saved.YDecPlaces, qint16(0));
        // The array index is the number in the key: Color[5] comes from "Color5", whose default is
        // 4. The colours were not touched, so this also shows that Accept keeps them.
        QCOMPARE(saved.Color[5], 4);
    }

    void closingWithoutAcceptWritesNothing_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Cancel from an invalid field") << "invalid";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void closingWithoutAcceptWritesNothing() {
        QFETCH(QString, how);
        writeSettings({});
        const QByteArray before = fileText();
        open();
        get("txtWidth")->setText(QStringLiteral("4"));
        // Leaves unsaved changes in the dialog, so that closing really has something to discard.
        get<QCheckBox>("chkBackGround")->setChecked(true);
        if (how == QLatin1String("invalid")) {
            // 9 is above the 1.5 m limit. Clicking Cancel takes the focus from the bad field, and
            // that must not keep the dialog from closing.
            replaceText("txtEDepth", "9");
            click("cmdCancel");
            // Asks the dialog and not the application, because a hidden window no longer has the
            // application's focus but still remembers its own focus widget.
            QCOMPARE(dialog->focusWidget(), get("txtEDepth")); // the focus went back first
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(get("txtWidth"), Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            dialog->close();
        } else {
            click("cmdCancel");
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // Holds for each way of closing: the file is unchanged to the byte, with neither the new
        // width nor the background setting in it.
        QCOMPARE(fileText(), before);
    }

    // A number of decimal places outside 0-2 holds the user in its field: Tab, Shift+Tab, Accept
    // and a change of page are all turned down until the value is corrected.
    void invalidDecimalPlacesKeepFocus() {
        writeSettings({});
        open();
        showAxisPage();
        replaceText("txtXDecPlaces", "3");
        QCOMPARE(get("txtXDecPlaces")->text(), QStringLiteral("3")); // passes the keystroke check
        // Tab tries to leave forwards and Backtab below backwards; the range is checked on
        // leaving, whichever way the focus would go.
        QTest::keyClick(get("txtXDecPlaces"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), get("txtXDecPlaces"));
        QTest::keyClick(get("txtXDecPlaces"), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), get("txtXDecPlaces"));
        QCOMPARE(status(), QStringLiteral("Enter the X axis no of Decimal Places betwee 0-2"));
        // An empty text means no message box, so the open dialog and the focus are the signs that
        // Accept was refused.
        QCOMPARE(accept().text, QString()); // refused silently
        QVERIFY(dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), get("txtXDecPlaces"));
        get<QTabBar>("tabOptions")->setCurrentIndex(0); // the page stays while the field is bad
        QVERIFY(get<QFrame>("fraTab1")->isVisible());
        // The tab bar has to go back to the axis page too; otherwise the marked tab and the
        // visible page would disagree.
        QCOMPARE(get<QTabBar>("tabOptions")->currentIndex(), 1);

        replaceText("txtXDecPlaces", "2");
        QTest::keyClick(get("txtXDecPlaces"), Qt::Key_Tab);
        // With a valid 2 in the field the focus moves on to the next control in the tab order, so
        // the hold is released by the correction alone.
        QCOMPARE(QApplication::focusWidget(), get<QWidget>("chkEqualScale"));
    }

    // Lists the texts letter for letter, so a change of wording in the dialog has to be made here
    // as well. Several of them are also compared with the status bar in other tests.
    void controlTooltips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("txtWidth") << "txtWidth"
                                  << "Select Line Width in Points between 1 and 5";
        // The limits are in metres because the file written for this test names no units, and
        // metric is the default.
        QTest::newRow("txtEDepth") << "txtEDepth"
                                   << "Select Emitter Depth between 0.1 - 1.5 m";
        QTest::newRow("cmbMaxSim") << "cmbMaxSim"
                                   << "Insert No. of Time Steps 1 - 6";
        QTest::newRow("radLog") << "radLog"
                                << "Check for Logarithmic Timescale simulation";
        QTest::newRow("chkBackGround") << "chkBackGround"
                                       << "Check if you want the Graph Background to be colored";
        QTest::newRow("chkAutoScaleX") << "chkAutoScaleX"
                                       << "Check to Autoscale the  X Axis";
        QTest::newRow("txtMaxX") << "txtMaxX"
                                 << "Enter the Maximum X value between .2 - 2";
        QTest::newRow("txtXDecPlaces") << "txtXDecPlaces"
                                       << "Enter the X axis no of Decimal Places betwee 0-2";
        QTest::newRow("ChkAutoScaleY") << "ChkAutoScaleY"
                                       << "Check to Autoscale the  Y Axis";
        QTest::newRow("txtMaxY") << "txtMaxY"
                                 << "Enter the Maximum Y value between .2 - 2";
        QTest::newRow("txtYDecPlaces") << "txtYDecPlaces"
                                       << "Enter the Y axis no of Decimal Places betwee 0-2";
        QTest::newRow("cmdBack") << "cmdBack"
                                 << "Click to Go to Previouse Time Step";
        QTest::newRow("picColorSelect") << "picColorSelect"
                                        << "Double Click to Select Color";
        QTest::newRow("cmdForward") << "cmdForward"
                                    << "Click to Go to Next Time Step color";
        QTest::newRow("chkEqualScale") << "chkEqualScale"
                                       << "Check to draw a metre across as long as a metre down";
        QTest::newRow("chkAxisTitles") << "chkAxisTitles"
                                       << "Check to title each axis with its unit";
        QTest::newRow("cmbUnits")
            << "cmbUnits"
            << "Units of the axes, readout, legend, export and design answers";
    }
    void controlTooltips() {
        QFETCH(QString, name);
        QFETCH(QString, tooltip);
        writeSettings({});
        open();
        QCOMPARE(get<QWidget>(name)->toolTip(), tooltip);
    }

    // The stops are listed in tab order for each page. Adding a control or changing the order in
    // the dialog means changing these lists.
    void tabbingShowsEachTooltip_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("stops");
        // The walk starts on the tab bar, so its name comes last: 11 presses go once round this
        // page and end where they began. The axis page takes 12.
        QTest::newRow("general") << 0 << QStringList{"txtWidth",       "txtEDepth",  "cmdBack",
                                                     "picColorSelect", "cmdForward", "radLog",
                                                     "chkBackGround",  "cmbMaxSim",  "cmdOK",
                                                     "cmdCancel",      "tabOptions"};
        QTest::newRow("axis") << 1 << QStringList{"ChkAutoScaleY", "txtMaxY",       "txtYDecPlaces",
                                                  "chkAutoScaleX", "txtMaxX",       "txtXDecPlaces",
                                                  "chkEqualScale", "chkAxisTitles", "cmbUnits",
                                                  "cmdOK",         "cmdCancel",     "tabOptions"};
    }
    void tabbingShowsEachTooltip() {
        QFETCH(int, page);
        QFETCH(QStringList, stops);
        writeSettings({});
        open();
        get<QTabBar>("tabOptions")->setCurrentIndex(page);
        // Focus is given to the tab bar by hand, so the first Tab leads to the first field of the
        // chosen page.
        get<QWidget>("tabOptions")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int i = 0; i < stops.size(); ++i) {
            // Sent to whichever control has the focus now, so the walk follows the dialog's real
            // tab order and not the expected list.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            visited << now->objectName();
            // Each control must show its own tooltip in the status bar as soon as it gets the
            // focus.
            QCOMPARE(status(), now->toolTip());
        }
        // The names are compared as one list after the loop, so a failure concerns the whole route
        // and not a single press.
        QCOMPARE(visited, stops);
    }
};

QTEST_MAIN(TestGraphOptions)
#include "test_graphoptions.moc"
