/*
 * Tests the loading and saving of the graph and soil layout settings in the INI file of the
 * program folder, or of the user's configuration folder when the first cannot be written. Loaders
 * fill a record and return an empty text on success or a message when a save failed; savers take a
 * record and return the same kind of text. Tests prepare the file's bytes, call these functions
 * and check both the record and what the file holds afterwards. Values that load but cannot be
 * drawn are replaced in a separate step that leaves the file alone.
 */
#include "platform/core/ProgramFolder.h"
#include "settings/basIndProfile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GraphSettingsDefaults.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QtTest>

namespace {

// The key order is part of the expectation, since a new file gets its keys in the order they are
// saved. The display options EqualScale, AxisTitles and Units are absent because they have their
// default values.
const QByteArray FreshGraphSection = "[Graph Settings]\r\n"
                                     "AutoScaleX=0\r\n"
                                     "AutoScaleY=0\r\n"
                                     "MaxX=1.5\r\n"
                                     "MaxY=1.5\r\n"
                                     "XDecPlaces=1\r\n"
                                     "YDecPlaces=1\r\n"
                                     "BackOn=0\r\n"
                                     "EmitterDepth=0.25\r\n"
                                     "MaxSim=6\r\n"
                                     "Color1=0\r\n"
                                     "Color2=1\r\n"
                                     "Color3=2\r\n"
                                     "Color4=3\r\n"
                                     "Color5=4\r\n"
                                     "Color6=5\r\n"
                                     "Color7=6\r\n"
                                     "Color8=7\r\n"
                                     "Width=1.5\r\n"
                                     "TimeScale=LOG\r\n";

// These sizes are the ones for a missing section; a section that is present without sizes reads
// other values.
const QByteArray FreshSoilSection = "[LVSoil Settings]\r\n"
                                    "C1=0.25\r\n"
                                    "C2=0.3\r\n"
                                    "C3=0.2\r\n"
                                    "C4=0.12\r\n"
                                    "C5=0.13\r\n"
                                    "Height=4200\r\n"
                                    "Width=6825\r\n";

// Compares every stored field (Color(0) is not stored).
void verifySame(const GraphSettings& actual, const GraphSettings& expected) {
    QCOMPARE(actual.AutoScaleX, expected.AutoScaleX);
    QCOMPARE(actual.AutoScaleY, expected.AutoScaleY);
    QCOMPARE(actual.MaxX, expected.MaxX);
    QCOMPARE(actual.MaxY, expected.MaxY);
    QCOMPARE(actual.XDecPlaces, expected.XDecPlaces);
    QCOMPARE(actual.YDecPlaces, expected.YDecPlaces);
    QCOMPARE(actual.BackOn, expected.BackOn);
    QCOMPARE(actual.EmitterDepth, expected.EmitterDepth);
    QCOMPARE(actual.MaxSim, expected.MaxSim);
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(actual.Color[i], expected.Color[i]);
    QCOMPARE(actual.Width, expected.Width);
    QCOMPARE(actual.TimeScale, expected.TimeScale);
    QCOMPARE(actual.EqualScale, expected.EqualScale);
    QCOMPARE(actual.AxisTitles, expected.AxisTitles);
    QCOMPARE(actual.Units, expected.Units);
}

// The loaded field a fallback case looks at.
QVariant field(const GraphSettings& s, const QString& key) {
    const QHash<QString, QVariant> fields{{"MaxX", s.MaxX},
                                          {"EmitterDepth", s.EmitterDepth},
                                          {"Width", s.Width},
                                          {"XDecPlaces", s.XDecPlaces},
                                          {"YDecPlaces", s.YDecPlaces},
                                          {"BackOn", s.BackOn},
                                          {"MaxY", s.MaxY},
                                          {"MaxSim", s.MaxSim},
                                          {"Color3", s.Color[3]},
                                          {"TimeScale", s.TimeScale}};
    return fields.value(key);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_file;

private slots:
    // The program folder is process-wide and some tests point it elsewhere, so it is set again
    // before each test and each data row.
    void init() {
        QVERIFY(m_dir.isValid());
        setProgramFolder(m_dir.path());
        m_file = m_dir.filePath("Quellan.ini");
        QFile::remove(m_file);
    }

    void pathIsBuiltOnEachCall() {
        QCOMPARE(SettingsPath(), m_file);
        QTemporaryDir elsewhere;
        // The path must follow the folder at once, which a path remembered from the first call
        // would not do.
        setProgramFolder(elsewhere.path());
        QCOMPARE(SettingsPath(), elsewhere.filePath("Quellan.ini"));
    }

    void firstLoadWritesTheDefaults() {
        GraphSettings settings;
        // A marker value: loading must leave Color(0) alone, because the file has no key for it.
        settings.Color[0] = 123;
        // With no file at all, loading also writes the defaults; the empty text says that this
        // save worked.
        QCOMPARE(LoadGraphSettings(settings), QString());
        QCOMPARE(linesOf(readAll(m_file)), linesOf(FreshGraphSection));
        verifySame(settings, defaultGraphSettings());
        QCOMPARE(settings.Color[0], 123);
    }

    // A program folder it may not write: the same file, in the same format, in the user's
    // configuration folder; the folder beside the program stays as it was.
    void anUnwritableProgramFolderKeepsTheSettingsInTheUsersFolder() {
        QTemporaryDir user;
        // Points the user's configuration folder at a temporary one, so the test leaves the real
        // settings of whoever runs it alone.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.path()));
        const QString userFile = user.filePath("ombrix/Quellan.ini");
        {
            ReadOnlyFolder readOnly(m_dir.path());
            QVERIFY2(readOnly.active(), ReadOnlyFolder::Refused);
            // The path switches while the program folder is read-only; the load and save calls
            // below then use the same fallback.
            QCOMPARE(SettingsPath(), userFile);
            GraphSettings settings;
            QCOMPARE(LoadGraphSettings(settings), QString());
            // This load finds a file that already holds the graph section and adds its own after
            // it, which gives the order expected below.
            LVSoilSettings layout;
            QCOMPARE(LoadLVSoilSettings(layout), QString());
            settings.MaxSim = 3;
            QCOMPARE(SaveGraphSettings(settings), QString());
            // A fresh record shows that the 3 was read back from the user's file and not left over
            // in memory.
            GraphSettings again;
            QCOMPARE(LoadGraphSettings(again), QString());
            QCOMPARE(again.MaxSim, qint16(3));
        }
        QByteArray expected = FreshGraphSection + FreshSoilSection;
        expected.replace("MaxSim=6", "MaxSim=3");
        QCOMPARE(linesOf(readAll(userFile)), linesOf(expected));
        // The failed choice of the program folder must not leave an empty file behind there.
        QVERIFY(!QFileInfo::exists(m_file));
        // The variable belongs to the whole process and would otherwise name a deleted folder in
        // later tests.
        qunsetenv("XDG_CONFIG_HOME");
    }

    // Each save's outcome reaches the observer; a failed one is told by its status text too,
    // naming the file, while the record is still filled.
    void aFailedSaveIsToldNamingTheFile() {
        QList<std::pair<QString, bool>> saves;
        // The observer holds a reference to the local list, so it has to be removed before the
        // function returns.
        setSettingsSaveObserver([&](const QString& file, bool saved) {
            saves.append({file, saved});
        });
        QVERIFY(QDir(m_dir.path()).mkdir("Quellan.ini")); // a folder where the file should be
        const QString failed = "The settings could not be saved to " + m_file;
        GraphSettings settings;
        // No settings file is found, so loading tries to write the defaults. That save fails and
        // the message comes back, but the record holds the defaults all the same.
        QCOMPARE(LoadGraphSettings(settings), failed);
        verifySame(settings, defaultGraphSettings());
        QCOMPARE(SaveGraphSettings(settings), failed);
        // Braces zero the record, because it is saved here without having been loaded.
        LVSoilSettings layout{};
        QCOMPARE(SaveLVSoilSettings(layout), failed);
        // With the folder out of the way the same call succeeds, which shows that a failure is not
        // remembered.
        QVERIFY(QDir(m_dir.path()).rmdir("Quellan.ini"));
        QCOMPARE(SaveLVSoilSettings(layout), QString());
        setSettingsSaveObserver({});
        // In order: the defaults written by the load, the graph save, the soil save that fails and
        // the one that works. Loading reports its save to the observer as well.
        const QList<std::pair<QString, bool>> expected{
            {m_file, false}, {m_file, false}, {m_file, false}, {m_file, true}};
        QCOMPARE(saves, expected);
    }

    void fileWithoutTheSectionGivesDefaultsAndIsLeftAlone() {
        // The file exists but lacks the graph section. Unlike the case without a file, the
        // defaults are then used without being written; the soil loader does write its missing
        // section.
        writeAll(m_file, FreshSoilSection);
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        verifySame(settings, defaultGraphSettings());
        QCOMPARE(readAll(m_file), FreshSoilSection);
    }

    void readsStoredValuesAndDefaultsForMissingKeys() {
        // Two keys are left out on purpose, MaxSim and Color5, and must come from the defaults.
        // The section name and the first key are in lower case to check that case does not matter.
        const QByteArray stored = "[graph settings]\r\n"
                                  "autoscalex=1\r\nAutoScaleY=1\r\nMaxX=0.8\r\nMaxY=1.2\r\n"
                                  "XDecPlaces=2\r\nYDecPlaces=0\r\nBackOn=1\r\n"
                                  "EmitterDepth=0.4\r\nColor1=255\r\nColor2=65280\r\n"
                                  "Color3=16711680\r\nColor4=10\r\nColor6=12\r\nColor7=13\r\n"
                                  "Color8=14\r\nWidth=3\r\nTimeScale=lin\r\n";
        writeAll(m_file, stored);
        GraphSettings expected = defaultGraphSettings();
        expected.AutoScaleX = expected.AutoScaleY = expected.BackOn = 1;
        expected.MaxX = 0.8f;
        expected.MaxY = 1.2f;
        expected.XDecPlaces = 2;
        expected.YDecPlaces = 0;
        expected.EmitterDepth = 0.4f;
        // Index 0 is not compared. Index 5 is the missing Color5, whose default is 4; the others
        // are the stored values.
        expected.Color = {0, 255, 65280, 16711680, 10, 4, 12, 13, 14};
        expected.Width = 3.0f;
        // The text keeps the case it has in the file; loading does not turn it into "LIN".
        expected.TimeScale = "lin";
        GraphSettings loaded;
        QCOMPARE(LoadGraphSettings(loaded), QString());
        verifySame(loaded, expected);
        // Defaults used for missing keys are not written back by a load.
        QCOMPARE(readAll(m_file), stored);
    }

    // Files edited by hand in other editors read as the program's own: quoted values, bare-CR
    // line ends, a byte-order mark before the first section.
    void readsHandEditedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("quoted values") << QByteArray("[Graph Settings]\r\nMaxX=\"0.5\"\r\n"
                                                     "MaxSim=\"3\"\r\nTimeScale=\"LIN\"\r\n");
        QTest::newRow("bare CR") << QByteArray("[Graph Settings]\rMaxX=0.5\rMaxSim=3\r"
                                               "TimeScale=LIN\r");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Graph Settings]\nMaxX=0.5\n"
                                                       "MaxSim=3\nTimeScale=LIN\n");
    }
    void readsHandEditedFiles() {
        QFETCH(QByteArray, bytes);
        writeAll(m_file, bytes);
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        QCOMPARE(settings.MaxX, 0.5f);
        QCOMPARE(settings.MaxSim, qint16(3));
        QCOMPARE(settings.TimeScale, QString("LIN"));
        // MaxY is in none of the rows, so its default shows that a partial section is completed in
        // memory.
        QCOMPARE(settings.MaxY, 1.5f);
        QCOMPARE(readAll(m_file), bytes);
    }

    // Saving such a file updates its section in place and keeps its form.
    void saveKeepsTheFormOfAHandEditedFile() {
        // The sections stand directly after one another and the lines end in bare CRs, so a writer
        // that missed these ends would see a single line.
        writeAll(m_file, "\xEF\xBB\xBF[Graph Settings]\rMaxX=\"0.5\"\r[LVSoil Settings]\rC1=0.5\r");
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.MaxY = 0.8f;
        QCOMPARE(SaveGraphSettings(settings), QString());
        const QByteArray saved = readAll(m_file);
        // The value loses its quotes when it is rewritten. The missing keys follow MaxX, the last
        // line of the section, starting with AutoScaleX.
        QVERIFY(saved.startsWith("\xEF\xBB\xBF[Graph Settings]\rMaxX=0.5\rAutoScaleX=0\r"));
        // The added keys end before the soil section, whose lines stay as they were.
        QVERIFY(saved.endsWith("\rTimeScale=LOG\r[LVSoil Settings]\rC1=0.5\r"));
        QCOMPARE(saved.count("[Graph Settings]"), 1);
        // No line feed may appear, as new lines take the bare CR that the file already uses.
        QVERIFY(!saved.contains('\n'));
        GraphSettings loaded;
        QCOMPARE(LoadGraphSettings(loaded), QString());
        verifySame(loaded, settings);
    }

    void unusableValuesFallBackToTheDefault_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("integer with a fraction")
            << "XDecPlaces" << QByteArray("1.5") << QVariant(qint16(1));
        QTest::newRow("integer of letters") << "BackOn" << QByteArray("on") << QVariant(qint16(0));
        QTest::newRow("16-bit maximum")
            << "XDecPlaces" << QByteArray("32767") << QVariant(qint16(32767));
        // The default is used instead of the low 16 bits: 70000 would otherwise wrap to 4464.
        QTest::newRow("above 16 bits")
            << "XDecPlaces" << QByteArray("70000") << QVariant(qint16(1));
        // One below the smallest qint16; wrapping would give 32767.
        QTest::newRow("below 16 bits")
            << "YDecPlaces" << QByteArray("-32769") << QVariant(qint16(1));
        // MaxSim is usable from 1 to 8. The rows try both ends and the values just outside them.
        QTest::newRow("MaxSim 0") << "MaxSim" << QByteArray("0") << QVariant(qint16(6));
        QTest::newRow("MaxSim 9") << "MaxSim" << QByteArray("9") << QVariant(qint16(6));
        QTest::newRow("MaxSim -1") << "MaxSim" << QByteArray("-1") << QVariant(qint16(6));
        QTest::newRow("MaxSim 1") << "MaxSim" << QByteArray("1") << QVariant(qint16(1));
        QTest::newRow("MaxSim 8") << "MaxSim" << QByteArray("8") << QVariant(qint16(8));
        // The profile reader returns the full 64-bit number, so the range check for a 32-bit
        // colour is left to the loader.
        QTest::newRow("colour beyond 32 bits")
            << "Color3" << QByteArray("99999999999") << QVariant(qint32(2));
        QTest::newRow("colour white")
            << "Color3" << QByteArray("16777215") << QVariant(qint32(16777215));
        QTest::newRow("float of 8 characters")
            << "MaxX" << QByteArray("12345678") << QVariant(12345678.0f);
        // Nine characters already count as a filled buffer, which cannot be told from a cut value,
        // so the default is taken. The eight characters of the row above are still read.
        QTest::newRow("float filling the buffer")
            << "MaxX" << QByteArray("1.5000001") << QVariant(1.5f);
        QTest::newRow("float of letters") << "MaxX" << QByteArray("abc") << QVariant(1.5f);
        QTest::newRow("empty float") << "EmitterDepth" << QByteArray("") << QVariant(0.25f);
        QTest::newRow("float with a comma")
            << "EmitterDepth" << QByteArray("0,5") << QVariant(0.25f);
        // 1e39 is a valid number but exceeds the largest float, about 3.4e38.
        QTest::newRow("float too large") << "Width" << QByteArray("1e39") << QVariant(1.5f);
        QTest::newRow("text filling the buffer")
            << "TimeScale" << QByteArray("LOGARITHM") << QVariant(QString("LOG"));
        // Loading checks the length of the text, not its meaning: "LINEARLY" is neither LOG nor
        // LIN and is still kept.
        QTest::newRow("text of 8 characters")
            << "TimeScale" << QByteArray("LINEARLY") << QVariant(QString("LINEARLY"));
    }
    void unusableValuesFallBackToTheDefault() {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QVariant, expected);
        writeAll(m_file, "[Graph Settings]\r\n" + key.toLatin1() + "=" + stored + "\r\n");
        GraphSettings settings;
        // An unusable value is not an error: the status text stays empty and the default takes its
        // place.
        QCOMPARE(LoadGraphSettings(settings), QString());
        QCOMPARE(field(settings, key), expected);
    }

    // Values the graph can draw are drawn as stored, also beyond the ranges the options dialog
    // offers; values it cannot draw are drawn with their defaults.
    void drawsWhatTheGraphCanDraw_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QVariant>("drawn");
        QTest::newRow("MaxX 3") << "MaxX" << QByteArray("3") << QVariant(3.0f);
        QTest::newRow("MaxY 3") << "MaxY" << QByteArray("3") << QVariant(3.0f);
        QTest::newRow("MaxX 0.2") << "MaxX" << QByteArray("0.2") << QVariant(0.2f);
        QTest::newRow("MaxX a millimetre") << "MaxX" << QByteArray("0.001") << QVariant(0.001f);
        QTest::newRow("MaxY a kilometre") << "MaxY" << QByteArray("1000") << QVariant(1000.0f);
        QTest::newRow("MaxX 0") << "MaxX" << QByteArray("0") << QVariant(1.5f);
        QTest::newRow("MaxX negative") << "MaxX" << QByteArray("-0.5") << QVariant(1.5f);
        // A positive number is not enough: 1e-30 and 3e38 fit a float but fall back to the
        // default, while 0.001 and 1000 are drawn.
        QTest::newRow("MaxX 1e-30") << "MaxX" << QByteArray("1e-30") << QVariant(1.5f);
        QTest::newRow("MaxY 3e38") << "MaxY" << QByteArray("3e38") << QVariant(1.5f);
        QTest::newRow("Width 8") << "Width" << QByteArray("8") << QVariant(8.0f);
        QTest::newRow("Width 20") << "Width" << QByteArray("20") << QVariant(20.0f);
        QTest::newRow("Width 0.7") << "Width" << QByteArray("0.7") << QVariant(0.7f);
        // The rows put the upper limit between 20 and 21 and the lower one between 0.5 and 0.7.
        QTest::newRow("Width 21") << "Width" << QByteArray("21") << QVariant(1.5f);
        QTest::newRow("Width 500") << "Width" << QByteArray("500") << QVariant(1.5f);
        QTest::newRow("Width 0.5, no pixel") << "Width" << QByteArray("0.5") << QVariant(1.5f);
        QTest::newRow("Width 0") << "Width" << QByteArray("0") << QVariant(1.5f);
        QTest::newRow("decimal places 3") << "XDecPlaces" << QByteArray("3") << QVariant(qint16(3));
        QTest::newRow("decimal places 99")
            << "XDecPlaces" << QByteArray("99") << QVariant(qint16(99));
        QTest::newRow("decimal places 0") << "YDecPlaces" << QByteArray("0") << QVariant(qint16(0));
        // For decimal places 0 and even 99 are drawn as stored; a negative count gives the
        // default.
        QTest::newRow("decimal places -1")
            << "YDecPlaces" << QByteArray("-1") << QVariant(qint16(1));
        QTest::newRow("colour -1") << "Color3" << QByteArray("-1") << QVariant(qint32(2));
        // Drawable colours run from 0 to 16777215, which is 2^24 - 1, so this is the first value
        // above them.
        QTest::newRow("colour 16777216")
            << "Color3" << QByteArray("16777216") << QVariant(qint32(2));
        QTest::newRow("colour white")
            << "Color3" << QByteArray("16777215") << QVariant(qint32(16777215));
        QTest::newRow("emitter depth 3") << "EmitterDepth" << QByteArray("3") << QVariant(3.0f);
        QTest::newRow("emitter depth 0") << "EmitterDepth" << QByteArray("0") << QVariant(0.0f);
        // A depth of 0 is at the surface and allowed; a negative one would lie above it.
        QTest::newRow("emitter above the ground")
            << "EmitterDepth" << QByteArray("-0.1") << QVariant(0.25f);
    }
    void drawsWhatTheGraphCanDraw() {
        QFETCH(QString, key);
        QFETCH(QByteArray, stored);
        QFETCH(QVariant, drawn);
        const QByteArray file = "[Graph Settings]\r\n" + key.toLatin1() + "=" + stored + "\r\n";
        writeAll(m_file, file);
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        // The record as loaded still has the stored value; the replacement appears in the result
        // of DrawableGraphSettings.
        QCOMPARE(field(DrawableGraphSettings(settings), key), drawn);
        // Neither the load nor the replacement may change the file, so the user's own value stays
        // there.
        QCOMPARE(readAll(m_file), file);
    }

    void saveKeepsOtherLinesAndUpdatesInPlace() {
        // The section has its keys in another order, a key the program does not know, one in lower
        // case, and a blank line before the next header.
        writeAll(m_file, "; written by hand\r\n"
                         "[Graph Settings]\r\n"
                         "MaxSim=4\r\n"
                         "Owner=lab\r\n"
                         "maxx=1\r\n"
                         "\r\n"
                         "[LVSoil Settings]\r\n"
                         "C1=0.5\r\n");
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.MaxX = 0.2f;
        settings.Width = 2.0f;
        settings.TimeScale = "LIN";
        QCOMPARE(SaveGraphSettings(settings), QString());
        // MaxSim and maxx are updated where they stand, the latter in its own spelling. The
        // missing keys follow in saving order after the section's last line, and Owner, the
        // comment and the other section stay.
        const QByteArray expected = "; written by hand\r\n"
                                    "[Graph Settings]\r\n"
                                    "MaxSim=4\r\n"
                                    "Owner=lab\r\n"
                                    "maxx=0.2\r\n"
                                    "AutoScaleX=0\r\n"
                                    "AutoScaleY=0\r\n"
                                    "MaxY=1.5\r\n"
                                    "XDecPlaces=1\r\n"
                                    "YDecPlaces=1\r\n"
                                    "BackOn=0\r\n"
                                    "EmitterDepth=0.25\r\n"
                                    "Color1=0\r\n"
                                    "Color2=1\r\n"
                                    "Color3=2\r\n"
                                    "Color4=3\r\n"
                                    "Color5=4\r\n"
                                    "Color6=5\r\n"
                                    "Color7=6\r\n"
                                    "Color8=7\r\n"
                                    "Width=2\r\n"
                                    "TimeScale=LIN\r\n"
                                    "\r\n"
                                    "[LVSoil Settings]\r\n"
                                    "C1=0.5\r\n";
        QCOMPARE(linesOf(readAll(m_file)), linesOf(expected));
    }

    // The display options' keys come after the others, only once an option differs from its
    // default or the file holds its key: a file of default settings stays as it was.
    void displayOptionsAreSavedOnceChanged() {
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        // Saving unchanged defaults must not add the keys of the display options.
        QCOMPARE(SaveGraphSettings(settings), QString());
        QCOMPARE(linesOf(readAll(m_file)), linesOf(FreshGraphSection));

        settings.EqualScale = 1;
        settings.Units = UnitSystem::UsCustomary;
        QCOMPARE(SaveGraphSettings(settings), QString());
        // AxisTitles still has its default and no key in the file, so it is not written.
        QCOMPARE(linesOf(readAll(m_file)),
                 linesOf(FreshGraphSection + "EqualScale=1\r\nUnits=US\r\n"));
        GraphSettings loaded;
        QCOMPARE(LoadGraphSettings(loaded), QString());
        verifySame(loaded, settings);

        // EqualScale is back at its default but its key is in the file, so 0 has to be written;
        // leaving the line alone would bring the old 1 back at the next load.
        settings.EqualScale = 0;
        settings.AxisTitles = 1;
        QCOMPARE(SaveGraphSettings(settings), QString());
        // AxisTitles goes last because it is new, while the two keys already there keep their
        // places.
        QCOMPARE(linesOf(readAll(m_file)),
                 linesOf(FreshGraphSection + "EqualScale=0\r\nUnits=US\r\nAxisTitles=1\r\n"));
        // The record is used a second time, so the load must overwrite the earlier EqualScale and
        // AxisTitles.
        QCOMPARE(LoadGraphSettings(loaded), QString());
        verifySame(loaded, settings);
    }

    void readsTheUnitsByName_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("us");
        QTest::newRow("US") << QByteArray("US") << true;
        QTest::newRow("lower case") << QByteArray("us") << true;
        QTest::newRow("Metric") << QByteArray("Metric") << false;
        QTest::newRow("unknown") << QByteArray("Imperial") << false;
        // Ten characters fill the buffer, so the text counts as unreadable and the default,
        // metric, is taken, although it starts with "US".
        QTest::newRow("too long") << QByteArray("USUSUSUSUS") << false;
    }
    void readsTheUnitsByName() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, us);
        writeAll(m_file, "[Graph Settings]\r\nUnits=" + stored + "\r\n");
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        QCOMPARE(settings.Units, us ? UnitSystem::UsCustomary : UnitSystem::Metric);
    }

    void savedSettingsReadBackUnchangedWhateverTheLocale() {
        // German is kept for both saving and loading, so a decimal comma on either side would show
        // up in the comparison.
        QLocale::setDefault(QLocale(QLocale::German));
        GraphSettings saved;
        QCOMPARE(LoadGraphSettings(saved), QString());
        saved.AutoScaleX = 1;
        saved.MaxX = 0.35f;
        saved.MaxY = 1.95f;
        saved.EmitterDepth = 1.15f;
        saved.MaxSim = 3;
        saved.Color = {0, 255, 65280, 16711680, 8421504, 65535, 16711935, 1, 2};
        saved.Width = 4.5f;
        QCOMPARE(SaveGraphSettings(saved), QString());
        GraphSettings loaded;
        QCOMPARE(LoadGraphSettings(loaded), QString());
        QLocale::setDefault(QLocale::c());
        // Checks the text in the file itself: a comma written and read back consistently would
        // pass the comparison of the records.
        QVERIFY(readAll(m_file).contains("\r\nEmitterDepth=1.15\r\n"));
        verifySame(loaded, saved);
    }

    void missingSoilSectionIsWrittenWithItsDefaults() {
        writeAll(m_file, FreshGraphSection);
        LVSoilSettings settings;
        QCOMPARE(LoadLVSoilSettings(settings), QString());
        // The section is appended although the file already exists, and the graph section before
        // it stays the same.
        QCOMPARE(linesOf(readAll(m_file)), linesOf(FreshGraphSection + FreshSoilSection));
        const std::array<float, 5> columns{0.25f, 0.3f, 0.2f, 0.12f, 0.13f};
        QCOMPARE(settings.C, columns);
        QCOMPARE(settings.Height, qint16(4200));
        QCOMPARE(settings.Width, qint16(6825));

        // Without any file the same defaults are written to a new one, which then holds the soil
        // section alone.
        QFile::remove(m_file);
        QCOMPARE(LoadLVSoilSettings(settings), QString());
        QCOMPARE(readAll(m_file), FreshSoilSection);
    }

    void soilSectionWithoutSizesReadsOtherDefaults() {
        // C2, C5 and both sizes are missing. The text of C4 is too long for the buffer and counts
        // as unreadable, so it gives the default 0.12.
        const QByteArray stored = "[LVSoil Settings]\r\nC1=0.1\r\nC3=0.4\r\n"
                                  "C4=0.1234567890123456789\r\n";
        writeAll(m_file, stored);
        LVSoilSettings settings;
        QCOMPARE(LoadLVSoilSettings(settings), QString());
        const std::array<float, 5> columns{0.1f, 0.3f, 0.4f, 0.12f, 0.13f};
        QCOMPARE(settings.C, columns);
        // A section without sizes gives 2535 by 6495, not the 4200 by 6825 written for a missing
        // section. The two sets of defaults must be kept apart.
        QCOMPARE(settings.Height, qint16(2535));
        QCOMPARE(settings.Width, qint16(6495));
        QCOMPARE(readAll(m_file), stored);
    }

    void savedSoilSettingsReadBack() {
        // The record takes its width before its height, so 7000 is the Width; the file lists
        // Height first.
        const LVSoilSettings saved{{0.2f, 0.2f, 0.2f, 0.15f, 0.25f}, 7000, 5000};
        QCOMPARE(SaveLVSoilSettings(saved), QString());
        QCOMPARE(readAll(m_file),
                 QByteArray("[LVSoil Settings]\r\nC1=0.2\r\nC2=0.2\r\nC3=0.2\r\n"
                            "C4=0.15\r\nC5=0.25\r\nHeight=5000\r\nWidth=7000\r\n"));
        LVSoilSettings loaded;
        QCOMPARE(LoadLVSoilSettings(loaded), QString());
        QCOMPARE(loaded.C, saved.C);
        QCOMPARE(loaded.Width, saved.Width);
        QCOMPARE(loaded.Height, saved.Height);
    }

    void readersGiveTheFailureMarkerForFilledBuffers() {
        // One entry of 997 characters plus its NUL fills a 1000-character section buffer.
        const QByteArray longValue(995 - 1, 'x');
        // In [S], "k=" and 994 characters make 996, or 997 with the NUL, one below the 998 (1000 -
        // 2) that means filled. The extra character in [T] reaches 998.
        writeAll(m_file, "[S]\r\nk=" + longValue + "\r\n[T]\r\nk=" + longValue + "x\r\n");
        const QVariant fits = ReadProfileSection("S", 1000, m_file);
        // The NUL that ends the entry is part of the returned text, so the expected text has one
        // too.
        QCOMPARE(fits.toString(), QString::fromLatin1("k=" + longValue + QByteArray(1, 0)));
        QVERIFY(IsProfileError(ReadProfileSection("T", 1000, m_file)));
        // A missing section is an empty text and not the failure marker, so callers can tell it
        // from one that did not fit.
        QCOMPARE(ReadProfileSection("missing", 1000, m_file), QVariant(QString()));

        // The value has 994 characters and the buffer 20, so the reader gives the marker instead
        // of a shortened text.
        QVERIFY(IsProfileError(ReadProfileString("S", "k", 20, "", m_file)));
        QCOMPARE(ReadProfileString("S", "none", 20, "dflt", m_file), QVariant(QString("dflt")));
        // The marker carries an error number, which is 1 here.
        QCOMPARE(
            qvariant_cast<ProfileErrorValue>(ReadProfileString("S", "k", 20, "", m_file)).Number,
            1);
    }

    void fileExistenceIsAboutFiles() {
        QVERIFY(!SettingsFileExists(m_file));
        // An empty file still counts as existing; the content is not looked at.
        writeAll(m_file, "");
        QVERIFY(SettingsFileExists(m_file));
        // A folder at the path does not count as a settings file.
        QVERIFY(!SettingsFileExists(m_dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
