// Damaged and hostile files beside the program: the program tells the user what is wrong,
// naming the file or value, and goes on working; nothing is lost.
#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "graph/GraphEllipse.h"
#include "shell/basGlobals.h"
#include "shell/basMain.h"
#include "shell/frmAbout.h"
#include "shell/frmMDIMain.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/shell/SimulationDatabase.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/WhenModal.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QRandomGenerator>
#include <QtTest>
#include <memory>

namespace {
const QString AccessFixture = samplePath(QStringLiteral("access/V2000-test.mdb"));
// The brackets are needed because SQL would read the hyphen in a bare name as a minus. The list is
// split at its commas, so a space after one would end up in the statements.
const QString DataTables = QStringLiteral(
    "[SurfaceData-c],[SurfaceData-c6],[SurfaceData-c3],[BuriedData-c],[BuriedData-c6],"
    "[BuriedData-c3]");

// The same statement run on each of the six data tables.
QString onEachDataTable(const QString& statement) {
    // Each statement gets its own semicolon, so the result runs as one script: "DELETE FROM %1"
    // becomes "DELETE FROM [SurfaceData-c];DELETE FROM [SurfaceData-c6];" and so on. The statement
    // passed in must not end in one itself.
    QString sql;
    for (const QString& table : DataTables.split(QLatin1Char(',')))
        sql += statement.arg(table) + QLatin1Char(';');
    return sql;
}

// Opened for reading and writing because write-only would empty the file on opening, and the bytes
// before the cut have to stay as they were.
void truncateFile(const QString& path, qint64 size) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(size));
}

// The fixed seed gives the same bytes on every run, so a failing row can be repeated.
QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(20261218);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Looks at the first message only, so callers that care about the number of messages check it
// separately. With no message, any phrase counts as missing.
bool allContain(const QStringList& messages, const QStringList& phrases) {
    for (const QString& phrase : phrases)
        if (messages.isEmpty() || !messages.first().contains(phrase))
            return false;
    return true;
}
} // namespace

// Each data row runs between init and cleanup with a folder and database of its own. A test first
// damages something in that folder, then sets up a MessageRecorder and opens the frame, so that
// messages told during start-up are caught as well.
class TestDamagedInputs : public QObject {
    Q_OBJECT
private slots:
    // The frames and dialogs here are often the only window; closing one would otherwise ask the
    // application to quit while more tests are to come.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        m_folder = std::make_unique<FixtureFolder>();
        writeSimulationDatabase(database());
    }
    void cleanup() {
        // The frame goes before the folder whose files it was opened on. The window count is
        // shared by the whole process, so it must be back at 0 or the next row would start with a
        // leftover window.
        m_frame.reset();
        m_folder.reset();
        QCOMPARE(colSimWindows.Count(), 0);
    }

    // Damage that leaves no simulation data to show: one message naming the file or what is
    // missing in it, and the program ends without a frame.
    void unreadableDatabaseEndsTheProgramWithOneMessage_data() {
        // "damage" names what damageDatabase does to the file's bytes, with an empty text leaving
        // them alone; "sql" then runs on the file; "named" lists the phrases the single message
        // must contain.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("named");
        const QStringList file{"trickle.mdb"};
        QTest::newRow("0 bytes") << "empty" << QString() << QStringList{"trickle.mdb", "empty"};
        QTest::newRow("random bytes") << "random" << QString() << file;
        QTest::newRow("truncated SQLite") << "truncate" << QString() << file;
        QTest::newRow("truncated Access") << "access" << QString() << file;
        QTest::newRow("Access table pointing past its usage map")
            << "access usage map" << QString() << file;
        QTest::newRow("no tables")
            << ""
            << "DROP TABLE SoilTypeData; DROP TABLE FlowRateData; DROP TABLE TimeData;"
            << QStringList{"trickle.mdb", "SoilTypeData"};
        QTest::newRow("soils without their name")
            << ""
            << "ALTER TABLE SoilTypeData DROP COLUMN Name;" << QStringList{"Name"};
        // The quotes belong to the phrase: a bare r would be found in almost any message, so the
        // row would prove nothing.
        QTest::newRow("data without their radius")
            << "" << onEachDataTable("ALTER TABLE %1 DROP COLUMN r") << QStringList{"'r'"};
        QTest::newRow("null soil name shown")
            << ""
            << "UPDATE SoilTypeData SET Name = NULL;" << QStringList{"Name"};
        QTest::newRow("null flow rate shown")
            << ""
            << "UPDATE FlowRateData SET FlowRate = NULL WHERE FlowRateNo = 1;"
            << QStringList{"FlowRate"};
        QTest::newRow("null radius drawn")
            << "" << onEachDataTable("UPDATE %1 SET r = NULL WHERE Time = 1") << QStringList{"'r'"};
        // SQLite keeps 'two' as text even in an INTEGER column, since it cannot be converted, so
        // the program does meet a text where it expects a number.
        QTest::newRow("time entry not a number")
            << ""
            << "UPDATE TimeData SET Time = 'two' WHERE ID = 2;" << QStringList{"Time"};
        // A view that recurses without end under a table's name would hang the query.
        QTest::newRow("endless view")
            << ""
            << "DROP TABLE TimeData; CREATE VIEW TimeData AS WITH RECURSIVE n(x) AS"
               " (SELECT 1 UNION ALL SELECT x + 1 FROM n) SELECT x AS ID, x AS Time FROM n;"
            << QStringList{"trickle.mdb", "TimeData"};
    }
    void unreadableDatabaseEndsTheProgramWithOneMessage() {
        QFETCH(QString, damage);
        QFETCH(QString, sql);
        QFETCH(QStringList, named);
        damageDatabase(damage, sql);
        MessageRecorder recorder;
        StartUp startUp = OpenMainFrame();
        QVERIFY(!startUp.frame);
        QCOMPARE(startUp.exitCode, 1);
        // The count is checked before the next line takes the first message, which needs a list
        // that is not empty.
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(allContain(recorder.messages(), named), qPrintable(recorder.messages().first()));
        // No event loop runs after the refused start, so objects left to deleteLater would linger.
        // This deletes them now, before cleanup counts the windows and removes the folder.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Damage the program can live with: it starts without a message, shows what it has
    // and draws the first case.
    void oddButReadableDataIsShown_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("soil");
        QTest::newRow("duplicate soil names") << "UPDATE SoilTypeData SET Name = 'Sand';"
                                              << "Sand";
        QTest::newRow("empty soil names") << "UPDATE SoilTypeData SET Name = '';"
                                          << "";
    }
    void oddButReadableDataIsShown() {
        QFETCH(QString, sql);
        QFETCH(QString, soil);
        // runSql answers with an error text; an empty one means the damage was really done, so the
        // test cannot pass on an intact database.
        QCOMPARE(runSql(database(), sql), QString());
        MessageRecorder recorder;
        QVERIFY(start());
        QCOMPARE(recorder.messages(), QList<QString>());
        frmMain* window = firstWindow();
        QCOMPARE(WindowControls::find(window, SimulationControls::SoilLabel)->text(), soil);
        QVERIFY(window->graph()->EllipseCount() > 0);
    }

    // A time step without its row: the window says which row is missing, keeps working and
    // draws the other cases.
    void aMissingHourRowIsReportedAndTheWindowStaysUsable() {
        // The row goes from all six tables, so it is missing whichever of them the window draws
        // from. Soil 1 and flow 1 are the first case, the one shown at the start.
        QCOMPARE(runSql(database(), onEachDataTable("DELETE FROM %1 WHERE SoilType = 1 AND "
                                                    "FlowRate = 1 AND Time = 2")),
                 QString());
        QVERIFY(start());
        frmMain* window = firstWindow();
        MessageRecorder recorder;
        // Index 3 is the fourth time, so the drawing has to pass the missing second hour. The
        // recorder was set up after the start and counts only what this choice and UpdateGraph
        // tell: one message between them, while UpdateGraph still returns an empty text.
        WindowControls::find(window, SimulationControls::TimeList)->setCurrentIndex(3);
        QCOMPARE(window->UpdateGraph(), QString());
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages().first().contains("Time"),
                 qPrintable(recorder.messages().first()));
        // The second flow rate has all its rows, so the message count stays at 1 and the four time
        // steps give four ellipses.
        WindowControls::find(window, SimulationControls::FlowList)->setCurrentIndex(1);
        QCOMPARE(window->UpdateGraph(), QString());
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(window->graph()->EllipseCount(), qint16(4));
    }

    // A settings file of any content, or none that can be read or written: the program
    // starts with its defaults, draws, and leaves the file as it found it.
    void damagedSettingsFileLeavesTheProgramUsable_data() {
        // "bytes" is the file's content; "obstacle" names what stands in the way of reading or
        // writing it, empty for an ordinary file. Rows with null bytes write no file.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("obstacle");
        const QByteArray section = "[Graph Settings]\r\n";
        QTest::newRow("garbage") << QByteArray("=]]x[[=\r\n;;\r\n[\r\nMaxSim\r\n==3") << "";
        QTest::newRow("binary bytes") << randomBytes(4096) << "";
        // The filler is 20 bytes repeated 500,000 times, which makes 10 MB, and the section the
        // program looks for comes only after it.
        QTest::newRow("10 MB") << QByteArray("[Other]\r\nKey=Value\r\n").repeated(500'000) +
                                      section + "MaxSim=3\r\n"
                               << "";
        QTest::newRow("very long line") << section + QByteArray(1'000'000, 'M') + "\r\nMaxSim=3\r\n"
                                        << "";
        QTest::newRow("very long values")
            << section + "MaxSim=" + QByteArray(100'000, '7') +
                   "\r\nMaxX=" + QByteArray(100'000, '1') +
                   "\r\nTimeScale=" + QByteArray(100'000, 'L') + "\r\n"
            << "";
        QTest::newRow("unreadable") << section + "MaxSim=3\r\n"
                                    << "unreadable";
        QTest::newRow("folder in its place") << QByteArray() << "folder";
        // Unreadable even for the super-user.
        QTest::newRow("link to itself") << QByteArray() << "loop";
        QTest::newRow("read-only program folder") << QByteArray() << "read-only";
    }
    void damagedSettingsFileLeavesTheProgramUsable() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, obstacle);
        const QString ini = m_folder->filePath("Quellan.ini");
        // A link that is its own target can never be resolved, so opening it fails whatever the
        // user's rights.
        if (obstacle == "folder")
            QVERIFY(QDir(m_folder->path()).mkdir("Quellan.ini"));
        else if (obstacle == "loop")
            QVERIFY(QFile::link(ini, ini));
        else if (!bytes.isEmpty())
            writeAll(ini, bytes);
        // Declared outside the branch so that the folder stays read-only during the start and the
        // drawing, until the reset below.
        std::unique_ptr<ReadOnlyFolder> locked;
        // Permissions do not keep the super-user from reading: for it the file is read as any
        // other, and the program must start as soundly.
        if (obstacle == "unreadable") {
            QFile::setPermissions(ini, QFile::WriteOwner);
        } else if (obstacle == "read-only") {
            locked = std::make_unique<ReadOnlyFolder>(m_folder->path());
            QVERIFY2(locked->active(), ReadOnlyFolder::Refused);
        }
        MessageRecorder recorder;
        QVERIFY(start());
        QCOMPARE(recorder.messages(), QList<QString>());
        QVERIFY(firstWindow()->graph()->EllipseCount() > 0);
        QVERIFY(isSound(firstWindow()->graph()));
        // The lock is released and the read right given back before the checks: readAll could not
        // read an "unreadable" file otherwise, and cleanup has to be able to remove the folder.
        locked.reset();
        QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
        if (obstacle == "folder")
            QVERIFY(QFileInfo(ini).isDir());
        else if (obstacle == "loop")
            QCOMPARE(QFileInfo(ini).symLinkTarget(), ini);
        else
            QCOMPARE(readAll(ini), bytes);
    }

    // Stored values outside their ranges: the graph draws within its picture, and the stored
    // values stay as the user left them.
    void outOfRangeSettingsDrawASoundGraph_data() {
        QTest::addColumn<QByteArray>("entries");
        QTest::newRow("MaxSim 0") << QByteArray("MaxSim=0");
        QTest::newRow("MaxSim 9") << QByteArray("MaxSim=9");
        QTest::newRow("MaxSim -1") << QByteArray("MaxSim=-1");
        QTest::newRow("MaxX 0") << QByteArray("MaxX=0\r\nMaxY=0");
        QTest::newRow("MaxX negative") << QByteArray("MaxX=-2\r\nMaxY=-1e30");
        // 3e38 is just below the largest float, about 3.4e38, so merely doubling it in single
        // precision would overflow.
        QTest::newRow("MaxX huge") << QByteArray("MaxX=3e38\r\nMaxY=3e38");
        QTest::newRow("Width 500") << QByteArray("Width=500");
        QTest::newRow("Width negative") << QByteArray("Width=-5");
        QTest::newRow("decimal places 99") << QByteArray("XDecPlaces=99\r\nYDecPlaces=99");
        QTest::newRow("decimal places negative")
            << QByteArray("XDecPlaces=-3\r\nYDecPlaces=-32768");
        // One below the range, one above it, and both ends of a 32-bit integer.
        QTest::newRow("colours outside 0 to 16777215")
            << QByteArray("Color1=-1\r\nColor2=16777216\r\nColor3=2147483647\r\n"
                          "Color4=-2147483648");
        QTest::newRow("emitter depth huge") << QByteArray("EmitterDepth=1e30\r\nBackOn=1");
    }
    void outOfRangeSettingsDrawASoundGraph() {
        QFETCH(QByteArray, entries);
        const QByteArray file = "[Graph Settings]\r\n" + entries + "\r\n";
        writeAll(m_folder->filePath("Quellan.ini"), file);
        MessageRecorder recorder;
        QVERIFY(start());
        QCOMPARE(recorder.messages(), QList<QString>());
        GraphEllipse* graph = firstWindow()->graph();
        QVERIFY(isSound(graph));

        // The whole file is compared, so a corrected value would fail the test, and so would an
        // entry added to the file.
        QCOMPARE(readAll(m_folder->filePath("Quellan.ini")), file);
    }

    // The optional text files hold anything: the dialog that shows one opens at its own size
    // and closes with its keys; the disclaimer shows no more than the start of a huge file.
    void optionalTextFilesOfAnyContentKeepTheirDialogsUsable_data() {
        // Null bytes stand for a folder in the file's place. QByteArray("") is empty but not null,
        // so the "empty" rows still write a file of 0 bytes.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray huge = QByteArray("A long line of text without an end ").repeated(300'000);
        for (const char* file : {"Splash.txt", "About.txt", "disclaimer.txt"}) {
            QTest::addRow("%s empty", file) << file << QByteArray("");
            QTest::addRow("%s binary", file) << file << randomBytes(64 * 1024);
            // The length 12 is given because the constructor would otherwise stop at the NUL and
            // keep only "before".
            QTest::addRow("%s with NULs", file) << file << QByteArray("before\0after", 12);
            QTest::addRow("%s 10 MB", file) << file << huge;
            QTest::addRow("%s folder", file) << file << QByteArray();
        }
        // Cut inside a character if it were cut by bytes alone.
        QTest::newRow("Splash.txt 10 MB of UTF-8")
            << "Splash.txt"
            << "x" + QByteArray("Caf\xc3\xa9 ").repeated(2'000'000);
    }
    void optionalTextFilesOfAnyContentKeepTheirDialogsUsable() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        if (bytes.isNull())
            QVERIFY(QDir(m_folder->path()).mkdir(file));
        else
            writeAll(m_folder->filePath(file), bytes);
        std::unique_ptr<QDialog> dialog;
        if (file == "Splash.txt")
            dialog = std::make_unique<frmSplash>();
        else
            dialog = std::make_unique<frmAbout>();
        // Set up before exec, which does not return until the dialog closes; the Escape key is
        // what ends it.
        whenModal<QWidget>([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        dialog->exec();
        QVERIFY(dialog->width() < 1000 && dialog->height() < 1000);
        // Only the splash dialog's text is looked at, and not for an empty file or a folder, which
        // have no content to show.
        if (auto* splash = qobject_cast<frmSplash*>(dialog.get()); splash && bytes.size() > 1) {
            const QString shown = splash->disclaimerText();
            QVERIFY(!shown.isEmpty() && shown.size() <= 256 * 1024);
            // Holds for the UTF-8 row alone. Its é is the bytes C3 A9; read one byte at a time
            // they would show up as the character U+00C3, which must not appear.
            if (bytes.startsWith("xCaf"))
                QVERIFY(shown.startsWith(QString::fromUtf8("xCafé Café")) &&
                        !shown.contains(QChar(0xC3)));
        }
    }

private:
    QString database() const { return m_folder->filePath("trickle.mdb"); }

    // Damages the bytes first and runs the SQL afterwards. The rows use one or the other, since
    // SQL needs a database that still opens.
    void damageDatabase(const QString& damage, const QString& sql) {
        if (damage == "empty")
            truncateFile(database(), 0);
        else if (damage == "random")
            writeAll(database(), randomBytes(64 * 1024));
        else if (damage == "truncate")
            truncateFile(database(), QFileInfo(database()).size() / 3);
        else if (damage == "access") {
            // QFile::copy does not overwrite, so the SQLite file has to go first. The copy takes
            // over the sample's permissions, which may be read-only, so writing is allowed before
            // the cut.
            QFile::remove(database());
            QVERIFY(QFile::copy(AccessFixture, database()));
            QFile::setPermissions(database(), QFile::ReadOwner | QFile::WriteOwner);
            truncateFile(database(), QFileInfo(database()).size() / 2);
        } else if (damage == "access usage map") {
            // The row of Table1's usage map, at byte 55 of its definition on page 24, set past
            // the rows of the map's page.
            QByteArray bytes = readAll(AccessFixture);
            // Page 24 of 4096 bytes starts at 98304, so this changes byte 98359 and leaves the
            // rest of the file intact.
            bytes[24 * 4096 + 55] = 10;
            writeAll(database(), bytes);
        }
        if (!sql.isEmpty())
            QCOMPARE(runSql(database(), sql), QString());
    }
    // The graph's recorded picture lies within its surface and shows a drawing: some dark
    // lines and text (axes, labels, outlines), but not a surface filled with them.
    static bool isSound(const GraphEllipse* graph) {
        QPicture picture = graph->Image();
        const QSize surface = graph->findChild<QWidget*>()->size();
        // Allows 50 pixels beyond each edge: on a surface of 400 by 300 the picture may reach from
        // -50 to 449 across and from -50 to 349 down.
        if (!QRect(QPoint(-50, -50), surface + QSize(100, 100)).contains(picture.boundingRect()))
            return false;
        // Replayed on white, so that any dark pixel comes from the drawing. The painter is ended
        // before the pixels are read.
        QImage image(surface, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.play(&painter);
        painter.end();
        qint64 dark = 0;
        // Dark goes by weighted brightness, not by black alone: pure red has a qGray of 87 and
        // counts, pure green has 127 and does not.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 96 ? 1 : 0;
        const double share = double(dark) / (image.width() * image.height());
        // Setting this variable keeps each row's picture for viewing, named after the row with its
        // spaces replaced; it has no effect on the result.
        if (qEnvironmentVariableIsSet("CATALOGUE_PNG"))
            image.save("/tmp/catalogue-" + QString(QTest::currentDataTag()).replace(' ', '_') +
                       ".png");
        qInfo() << share;
        // On 400 by 300 pixels this asks for more than 1200 dark ones and fewer than 36000: a
        // blank surface fails, and so does a flooded one.
        return share > 0.01 && share < 0.3;
    }
    // Keeps the frame for the later checks and drops the exit code. The folder must be prepared
    // before, as the frame opens on what is in it.
    bool start() {
        m_frame = OpenMainFrame().frame;
        return m_frame != nullptr;
    }
    // Call only after start has returned true; m_frame is null until then.
    frmMain* firstWindow() const { return m_frame->activeSimulationWindow(); }

    // Members are destroyed in reverse order, so the frame goes before the folder here too, as in
    // cleanup.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<frmMDIMain> m_frame;
};

QTEST_MAIN(TestDamagedInputs)
#include "test_damaged_inputs.moc"
