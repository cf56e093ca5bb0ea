/*
 * Runs the design program as a separate process on a fixture folder and checks what a caller of
 * the command line sees: exit status, standard output and standard error. Each test builds its own
 * folder from the same rows, passes it with --folder and compares the answer with values worked
 * out from those rows. Successful cases must exit with 0 and print key-value lines; refused ones
 * must exit with 1 or 2, explain themselves on standard error and leave standard output empty.
 */
#include "tests/support/FixtureFolder.h"

#include <QProcess>
#include <QtTest>

namespace {
// The loam's first six hours at 2 L/h in dry soil from the bundled database, surface and
// buried, and an own soil with the surface rows.
const QString Rows = QStringLiteral(R"sql(
INSERT INTO SoilTypeData VALUES (1, 'Loam', 'Medium', 22, 'Loam');
INSERT INTO FlowRateData VALUES (1, 0.5), (2, 2);
INSERT INTO TimeData VALUES (1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (6, 6);
INSERT INTO [SurfaceData-c] (SoilType, FlowRate, Time, z, r) VALUES
    (1, 2, 1, 0.0953, 0.2118), (1, 2, 2, 0.1356, 0.2549), (1, 2, 3, 0.1669, 0.2819),
    (1, 2, 4, 0.1981, 0.2992), (1, 2, 5, 0.2224, 0.3180), (1, 2, 6, 0.2455, 0.3305);
INSERT INTO [BuriedData-c] (SoilType, FlowRate, Time, r, zplus, zminus) VALUES
    (1, 2, 1, 0.1306, 0.1422, 0.1233), (1, 2, 2, 0.1662, 0.1835, 0.1551),
    (1, 2, 3, 0.1918, 0.2175, 0.1734), (1, 2, 4, 0.2116, 0.2441, 0.1902);
)sql");

// The braced return in design() fills these fields by position, so their order must stay status,
// errors, output. A status of -1 stands for a crash, which no test here expects.
struct Run {
    int status;
    QString errors;
    QString output;
};

// Blocks for up to 120000 ms, since the output is read only after the wait. The exit code means
// something only after a normal exit, hence the check before it is used.
Run design(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(OMBRIX_DESIGN), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}
} // namespace

class TestDesignTool : public QObject {
    Q_OBJECT
private slots:
    // In the surface row, 0.3 m between emitters is less than the 0.535 m diameter, so the bulbs
    // meet. The diameter over the 1 m lateral spacing gives 53.5 %, 2 L/h for 2.46 h gives 4.92 L,
    // and 4.92 L over 0.3 m2 gives 16.4 mm.
    void answersWithKeysAndValues_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        // Worked by hand in the design tests: t = 2 + 0.0144 / 0.0313 h, r = 0.267322 m.
        QTest::newRow("surface, both spacings")
            << QStringList{"--soil",
                           "loam",
                           "--flow",
                           "2",
                           "--placement",
                           "surface",
                           "--water",
                           "dry",
                           "--depth",
                           "0.15",
                           "--emitter-spacing",
                           "0.3",
                           "--lateral-spacing",
                           "1"}
            << "hours_to_depth: 2.46\nwetted_diameter_m: 0.535\nbulbs_meet: yes\n"
               "spacing_to_meet_m: 0.535\nwetted_percent: 53.5\nwater_per_emitter_L: 4.92\n"
               "water_depth_mm: 16.4\n";
        // The emitter sits at 0.25 m, so 0.45 m is 0.2 m below it: t = 2 + 0.0165 / 0.034 = 2.49 h
        // and r = 0.1786 m by the zplus and r columns. Without a lateral spacing there is no area,
        // so the percentage and the water depth are left out. The row also covers a soil given by
        // number, a flow written 2.0 and a capitalised placement.
        QTest::newRow("buried, emitter spacing only")
            << QStringList{"--soil",  "1",   "--flow",  "2.0",  "--placement",       "Buried",
                           "--water", "dry", "--depth", "0.45", "--emitter-spacing", "0.5"}
            << "hours_to_depth: 2.49\nwetted_diameter_m: 0.357\nbulbs_meet: no\n"
               "spacing_to_meet_m: 0.357\nwater_per_emitter_L: 4.97\n";
    }
    void answersWithKeysAndValues() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        FixtureFolder fixture(Rows);
        QCOMPARE(fixture.error(), QString());
        const Run run = design(QStringList{"--folder", fixture.path()} + arguments);
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QCOMPARE(run.output, output);
    }

    // An own soil of the folder is answered like a bundled one.
    void answersForAnOwnSoil() {
        FixtureFolder fixture(Rows);
        const QString own = fixture.path() + "/own-soils.db";
        QVERIFY(QFile::copy(fixture.databasePath(), own));
        // The copy keeps its flow rates, times and surface figures but moves them to soil 1001, so
        // the answer must equal the loam's 2.46 h.
        QCOMPARE(runSql(own, "DELETE FROM SoilTypeData; INSERT INTO SoilTypeData VALUES (1001, "
                             "'Field 7', 'Medium', 20, 'own'); UPDATE [SurfaceData-c] SET "
                             "SoilType = 1001; DELETE FROM [BuriedData-c];"),
                 QString());
        const Run run = design({"--folder", fixture.path(), "--soil", "Field 7", "--flow", "2",
                                "--placement", "surface", "--water", "dry", "--depth", "0.15"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY(run.output.startsWith("hours_to_depth: 2.46\n"));
    }

    // Status 1 is for a valid question whose depth the wetted zone does not reach; status 2 is for
    // arguments or a case that cannot be answered.
    void refusesWithItsExitStatus_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QStringList loam{"--soil", "Loam", "--flow", "2", "--water", "dry"};
        // The last surface row, hour 6, has z = 0.2455, short of the 0.3 m asked for.
        QTest::newRow("not reached")
            << loam + QStringList{"--placement", "surface", "--depth", "0.3"} << 1
            << "ombrix-design: Root-zone depth D: 0.300 m is not reached within 6 hours (the "
               "wetted zone reaches 0.245 m).\n";
        QTest::newRow("no depth") << loam + QStringList{"--placement", "surface", "--depth", "0"}
                                  << 2 << "--depth takes a length in m greater than 0, not '0'";
        QTest::newRow("bad spacing")
            << loam + QStringList{"--placement", "surface",           "--depth",
                                  "0.1",         "--emitter-spacing", "-1"}
            << 2 << "--emitter-spacing takes a length in m greater than 0, not '-1'";
        QTest::newRow("lateral alone")
            << loam +
                   QStringList{"--placement", "surface", "--depth", "0.1", "--lateral-spacing", "1"}
            << 2 << "--lateral-spacing needs --emitter-spacing";
        // Depth counts from the soil surface, so 0.2 m lies above the emitter at 0.25 m.
        QTest::newRow("above the buried emitter")
            << loam + QStringList{"--placement", "buried", "--depth", "0.2"} << 2
            << "enter a depth below the buried emitter (0.250 m)";
        QTest::newRow("missing placement")
            << loam + QStringList{"--depth", "0.1"} << 2 << "--placement is required";
        QTest::newRow("unknown flow")
            << QStringList{"--soil", "Loam",        "--flow",  "3",       "--water",
                           "dry",    "--placement", "surface", "--depth", "0.1"}
            << 2 << "the flow rate '3' is not in the database (flow rates: 0.5, 2)";
        // Soil and flow rate are both listed, so the lookups succeed; only the data rows for this
        // combination are absent.
        QTest::newRow("no rows") << QStringList{"--soil",  "Loam", "--flow",      "0.5",
                                                "--water", "wet",  "--placement", "surface",
                                                "--depth", "0.1"}
                                 << 2 << "the database holds no rows for this case";
    }
    void refusesWithItsExitStatus() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        FixtureFolder fixture(Rows);
        const Run run = design(QStringList{"--folder", fixture.path()} + arguments);
        QCOMPARE(run.status, status);
        // Matches part of the text, so the program may print more around the message.
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QCOMPARE(run.output, QString());
    }
};

QTEST_GUILESS_MAIN(TestDesignTool)
#include "test_design_tool.moc"
