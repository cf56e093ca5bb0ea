// Checks of scenarios on the command line and against the database: a scenario of a listed
// case gives the database's rows, the field file holds the stored water, a line source prints
// its table and its field holds the water per metre, an emitter row prints its table and the
// hour its bulbs meet, and bad scenario options are refused before computing, leaving no file.
#include "frontdb/DatabaseLayout.h"
#include "frontdb/SoilCatalogue.h"
#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"
#include "tests/support/BuildFixtures.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

using namespace fixtures;

namespace {

const QString program = QStringLiteral(OMBRIX_WETGEN_PROGRAM);
// The database the build ships, whichever build of it that is.
const QString databasePath = QStringLiteral(OMBRIX_PROGRAM_DIR "/trickle.mdb");

// An exit code of -1 stands for a run that did not start, crashed or took too long. It fails both
// the check for 0 in the tests of good scenarios and the check for a code above 0 in the test of
// refused ones.
struct Run {
    int exitCode = -1;
    QString out, errors;
};

Run wetgen(const QStringList& arguments) {
    QProcess p;
    // The arguments go to the program as a list, without a shell, so paths and values need no
    // quoting.
    p.start(program, arguments);
    Run run;
    // A run may take 60 seconds. On a timeout, a failed start or a crash the caller gets the
    // default Run, with empty output texts.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// The stored water of each hour and the initial water content, from the printed table.
struct Printed {
    // If the line with the initial water content is missing, this NaN spreads into every sum of
    // fieldWater, and the comparisons with the stored water then fail.
    double initialTheta = NAN;
    std::map<int, double> stored;
};

// The tables of a single emitter and of a line source are read by the same code because the stored
// water is found by its column name. Rows met before a header are ignored, since the column is
// still -1.
Printed printed(const QString& out) {
    Printed p;
    qsizetype storedColumn = -1;
    for (const QString& line : out.split('\n')) {
        // The split is at single spaces, so a doubled space would shift the columns. An empty line
        // yields one empty field and falls through the tests below.
        const QStringList f = line.split(' ');
        if (line.startsWith("initial water content "))
            p.initialTheta = f.last().toDouble();
        // In the line source's header stored_L is field 6, counted from 0, so its rows are read at
        // that position. A header without the name sets -1, which turns reading off again.
        if (line.startsWith("hour "))
            storedColumn = f.indexOf("stored_L");
        bool whole = false;
        // Only lines whose first field is a whole number are rows. Text such as "merged_hour 0"
        // leaves the flag false.
        const int hour = f.value(0).toInt(&whole);
        // The size test keeps a row that is cut short from being read past its end.
        if (whole && storedColumn > 0 && f.size() > storedColumn)
            p.stored[hour] = f[storedColumn].toDouble();
    }
    return p;
}

// The water gained in a field file (L) and its cells, hour by hour: its header line and the
// rows of each hour, with the volume of a cell (m3) from its centre and sizes (m). Empty when
// the file has another header or a short row.
struct FieldWater {
    std::map<int, double> gained;
    std::map<int, int> cells;
};
// The volume of a cell is passed in because the geometry differs: rings for a single emitter, a
// mirrored slice for a line source. A header mismatch, an unreadable file or a malformed row all
// give an empty or partial-free result, which the callers detect by counting the hours.
FieldWater fieldWater(const QString& path, const QByteArray& header, double initialTheta,
                      const std::function<double(double, double, double)>& volume) {
    QFile file(path);
    FieldWater water;
    // The expected header includes its newline, as readLine keeps it. The file is opened without
    // text translation, so it must end its lines with a bare newline to match.
    if (!file.open(QIODevice::ReadOnly) || file.readLine() != header)
        return water;
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        // One bad row discards the sums collected so far, so a damaged file cannot pass as a
        // smaller one.
        if (f.size() != 7)
            return {};
        const int hour = f[0].toInt();
        // Fields 1, 3 and 4 are the centre and the two sizes of the cell, and field 5 its water
        // content. The gain in water content times the volume in m3, times 1000, gives litres:
        // from 0.10 to 0.30 in a cell of 0.000001 m3 is 0.0002 L.
        water.gained[hour] += (f[5].toDouble() - initialTheta) *
                              volume(f[1].toDouble(), f[3].toDouble(), f[4].toDouble()) * 1000;
        ++water.cells[hour];
    }
    return water;
}

// One row of the database: the hour, r, the extent below and above the emitter (m).
struct Row {
    // The sizes follow the order r, zplus, zminus for both placements, so callers compare them
    // without asking which one it is.
    int hour = 0;
    double sizes[3] = {};
};

// The case is looked up by soil name and flow value rather than by number, through the two list
// tables. A combination that is not listed gives no rows, and the caller's check of the count
// catches it.
std::vector<Row> databaseRows(const QString& soil, double flow, const QString& state, bool buried,
                              int hours) {
    std::vector<Row> rows;
    {
        // This name is shared with recordedFaceConductivity, so each function must remove its
        // connection before the other opens one. The inner block destroys the handle and the query
        // first, because Qt warns when a connection is removed while in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped");
        db.setDatabaseName(databasePath);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        // QVERIFY returns without a value and so cannot be used in a function that returns rows.
        // qFatal ends the whole test program instead.
        if (!db.open())
            qFatal("cannot open %s", qPrintable(databasePath));
        const QString table = DatabaseLayout::tableName(buried, state);
        // A surface table has no extent above the emitter, so a constant 0 fills the third size
        // and z takes the place of zplus.
        const QString sizes = buried ? "d.r, d.zplus, d.zminus" : "d.r, d.z, 0";
        QSqlQuery q(db);
        // Table and column names cannot be bound in SQL and are joined into the text. The soil,
        // flow and hours are bound, in the order of their question marks.
        q.prepare("SELECT d.Time, " + sizes + " FROM [" + table +
                  "] d JOIN SoilTypeData s ON s.SoilTypeNo = d.SoilType JOIN FlowRateData f ON "
                  "f.FlowRateNo = d.FlowRate WHERE s.Name = ? AND f.FlowRate = ? AND d.Time <= ? "
                  "ORDER BY d.Time");
        q.addBindValue(soil);
        q.addBindValue(flow);
        q.addBindValue(hours);
        if (!q.exec())
            qFatal("%s", qPrintable(q.lastError().text()));
        while (q.next())
            rows.push_back({q.value(0).toInt(),
                            {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()}});
    }
    // By now the block above has closed and both the handle and the query are gone, which
    // removeDatabase requires.
    QSqlDatabase::removeDatabase("shipped");
    return rows;
}

// The face conductivity the shipped database records in its Provenance ("" when none).
QString recordedFaceConductivity() {
    QString recorded;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped");
        db.setDatabaseName(databasePath);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open())
            qFatal("cannot open %s", qPrintable(databasePath));
        QSqlQuery q(db);
        // A query that fails, for instance because the table is absent, counts as nothing
        // recorded. Only a database that cannot be opened is fatal here.
        if (q.exec("SELECT Value FROM Provenance WHERE Key = 'FaceConductivity'") && q.next())
            recorded = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("shipped");
    return recorded;
}

} // namespace

class TestWetgenScenario : public QObject {
    Q_OBJECT

private slots:
    void scenarioOfAListedCaseGivesTheDatabaseRows_data();
    void scenarioOfAListedCaseGivesTheDatabaseRows();
    void fieldFileHoldsTheStoredWater();
    void lineSourceTableAndField();
    void emitterRowTable_data();
    void emitterRowTable();
    void rowAndLineDocuments_data();
    void rowAndLineDocuments();
    void rowSpacingsShared_data();
    void rowSpacingsShared();
    void badScenarioRefusedBeforeComputing_data();
    void badScenarioRefusedBeforeComputing();
};

// The state column holds the suffix of the table name, which the test matches against the layout
// to find the initial head.
void TestWetgenScenario::scenarioOfAListedCaseGivesTheDatabaseRows_data() {
    QTest::addColumn<QString>("soil");
    QTest::addColumn<double>("flow");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("buried");
    QTest::addColumn<int>("hours");
    QTest::newRow("loam, 2 L/h, dry, surface, 6 h") << "Loam" << 2.0 << "c" << false << 6;
    QTest::newRow("sand, 1 L/h, wet, buried, 3 h") << "Sand" << 1.0 << "c3" << true << 3;
}

void TestWetgenScenario::scenarioOfAListedCaseGivesTheDatabaseRows() {
    QFETCH(QString, soil);
    QFETCH(double, flow);
    QFETCH(QString, state);
    QFETCH(bool, buried);
    QFETCH(int, hours);
    // Computed as the database was (see WetgenSettings::discretiseAs).
    WetgenSettings settings;
    // This comes before airEntryFor and Scenario::run, so both work with the discretisation that
    // the database records.
    settings.discretiseAs(recordedFaceConductivity());
    ScenarioPlan plan;
    const SoilCatalogue catalogue = SoilCatalogue::load(SoilCatalogue::defaultPath());
    const SoilRecord* record = catalogue.find(soil); // lives as long as the catalogue
    QVERIFY(record);
    plan.emitterCase.soil = record->parameters;
    // The air entry is taken from the settings for the soil's n and overrides whatever the copied
    // record held.
    plan.emitterCase.soil.airEntry = settings.airEntryFor(record->parameters.n);
    // The suffix picks the initial head, so the scenario starts from the same state as the table
    // that databaseRows reads.
    for (const InitialState& s : DatabaseLayout().states)
        if (s.suffix == state)
            plan.emitterCase.initialHead = s.head;
    plan.emitterCase.flowRate = flow;
    plan.emitterCase.placement =
        buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface;
    plan.emitterCase.hours = hours;
    // One watering as long as the whole run means the emitter never stops, as the case of a listed
    // flow requires for the comparison.
    plan.watering = WateringSchedule::single(hours);
    plan.emitterDepth = settings.emitterDepth;
    const ScenarioResult result = Scenario::run(plan, settings);

    const std::vector<Row> stored = databaseRows(soil, flow, state, buried, hours);
    // An empty result would make the loop below pass without comparing anything, so the count is
    // checked first.
    QCOMPARE(stored.size(), size_t(hours));
    for (const Row& row : stored) {
        // Hour 1 is at index 0. The at() throws if the run returned fewer hours than the database
        // has.
        const HourResult& h = result.summary.hours.at(row.hour - 1);
        QCOMPARE(h.hour, row.hour);
        // The database keeps a tenth of a millimetre; the solver has changed within its
        // tolerances since it was computed (as in test_wetgen_database).
        const double computed[] = {h.r, h.zplus, h.zminus};
        // All three sizes are compared for a surface case too, where the stored third size is 0,
        // so the computed zminus must also be 0 within the tolerance.
        for (int k = 0; k < 3; ++k)
            QVERIFY2(std::abs(row.sizes[k] - computed[k]) <= 2e-4,
                     qPrintable(QString("hour %1, size %2: %3 in the database, %4 computed")
                                    .arg(h.hour)
                                    .arg(k)
                                    .arg(row.sizes[k])
                                    .arg(computed[k])));
    }
}

void TestWetgenScenario::fieldFileHoldsTheStoredWater() {
    QTemporaryDir folder;
    const QString csv = folder.filePath("field.csv"), saved = folder.filePath("loam.ombrix");
    // The watering ends halfway through the run, so hour 1 is wholly watered, hour 2 partly, and
    // hour 3 only redistributes the water. The field has to match the stored water in each of
    // these phases.
    const Run run = wetgen({"case", "--soil", "Loam", "--flow", "2", "--hours", "3", "--watering",
                            "1.5", "--refine", "0.5", "--field", csv, "--save", saved,
                            "--inlet-head", "5", "--emitter-exponent", "0.3"});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const Printed table = printed(run.out);
    QCOMPARE(table.stored.size(), size_t(3));
    // A cell is a ring around the emitter's axis. With r at the centre of the cell, 2 * pi * r *
    // dr * dz is its exact volume: 0.05 m, 0.01 m and 0.01 m give about 0.0000314 m3, or 0.031 L.
    auto [gained, cells] = fieldWater(
        csv, "hour,r_m,z_m,dr_m,dz_m,theta,head_cm\n", table.initialTheta,
        [](double r, double dr, double dz) { return 2 * std::numbers::pi * r * dr * dz; });
    QCOMPARE(gained.size(), size_t(3));
    // The document keeps the scenario as computed.
    const ScenarioDocument document = ScenarioDocument::open(saved);
    // The inputs are compared with the values given on the command line, the inlet head and
    // emitter exponent included, which shows that options other than the defaults reach the
    // document.
    QCOMPARE(document.inputs.soilName, QString("Loam"));
    QCOMPARE(document.inputs.watering, std::vector<double>{1.5});
    QCOMPARE(document.inputs.hours, 3);
    QCOMPARE(document.inputs.inletHead, 5.0);
    QCOMPARE(document.inputs.emitterExponent, 0.3);
    QCOMPARE(document.result.fields.size(), size_t(3));
    // The document's hours count from index 0 and the table's from 1. The small margin allows for
    // the digits lost in printing.
    for (const auto& [hour, stored] : table.stored)
        QVERIFY(std::abs(document.result.summary.hours[size_t(hour - 1)].stored - stored) <= 1e-5);
    for (const auto& [hour, stored] : table.stored) {
        // The sum could agree by chance with very few cells, so every hour must also have more
        // than 100 of them.
        QVERIFY2(cells[hour] > 100, qPrintable(QString::number(cells[hour])));
        // The margin is 1e-5 of the water applied: 2 L/h for 1.5 h is 3 L, which allows 0.00003 L.
        QVERIFY2(std::abs(gained[hour] - stored) <= 1e-5 * 3,
                 qPrintable(QString("hour %1: %2 L in the field, %3 L stored")
                                .arg(hour)
                                .arg(gained[hour])
                                .arg(stored)));
    }
}

void TestWetgenScenario::lineSourceTableAndField() {
    QTemporaryDir folder;
    const QString csv = folder.filePath("tape.csv");
    const Run run = wetgen({"case", "--line", "--soil", "Loam", "--flow", "2", "--hours", "3",
                            "--refine", "0.5", "--placement", "buried", "--field", csv});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // Trimming removes the final newline, so last() is the last printed line and not an empty
    // string.
    const QStringList lines = run.out.trimmed().split('\n');
    QVERIFY(lines.contains("hour x_along_m y_across_m zplus_m zminus_m applied_L stored_L "
                           "drained_L mass_balance_error delivered_L emitter_head_m"));
    // The strip runs along the whole line and is one from the start.
    QCOMPARE(lines.last(), QString("merged_hour 0"));
    const Printed table = printed(run.out);
    QCOMPARE(table.stored.size(), size_t(3));
    // The strip has no end along the line, so its extent there prints as "inf". Across the line
    // the front must have passed 2 cm in every hour.
    for (const QString& line : lines.filter(QRegularExpression("^[123] ")))
        QVERIFY2(line.split(' ').value(1) == "inf" && line.split(' ').value(2).toDouble() > 0.02,
                 qPrintable(line));
    // The field is the cross-section of one metre of line, both sides of its plane.
    const FieldWater field =
        fieldWater(csv, "hour,x_m,z_m,dx_m,dz_m,theta,head_cm\n", table.initialTheta,
                   [](double, double dx, double dz) { return 2 * dx * 1 * dz; });
    const std::map<int, double>& gained = field.gained;
    QCOMPARE(gained.size(), size_t(3));
    for (const auto& [hour, stored] : table.stored) {
        // No watering time is given and the line runs for all 3 hours, so the stored water follows
        // 2 L per metre and hour. Half a percent is allowed: 6 L within 0.03 L at hour 3.
        QVERIFY(std::abs(stored - 2.0 * hour) <= 0.005 * 2 * hour);
        // As for the single emitter the margin is 1e-5 of the water applied, here 2 L/h * 3 h = 6
        // L per metre.
        QVERIFY2(std::abs(gained.at(hour) - stored) <= 1e-5 * 6,
                 qPrintable(QString("hour %1: %2 L per metre in the field, %3 L stored")
                                .arg(hour)
                                .arg(gained.at(hour))
                                .arg(stored)));
    }
}

// An emitter row: the table of the sections through an emitter and the midpoint, and the hour
// at which the bulbs meet, or none.
void TestWetgenScenario::emitterRowTable_data() {
    // The two spacings give the two possible endings of the table. The bulbs of emitters 0.2 m
    // apart meet within the first hour, those 2 m apart do not meet in it.
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("merged");
    QTest::newRow("0.2 m apart") << "0.2"
                                 << "merged_hour 1";
    QTest::newRow("2 m apart") << "2"
                               << "merged_hour none";
}

void TestWetgenScenario::emitterRowTable() {
    QFETCH(QString, spacing);
    const Run run = wetgen({"case", "--soil", "Loam", "--flow", "1", "--hours", "1", "--refine",
                            "0.5", "--spacing", spacing});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QStringList lines = run.out.trimmed().split('\n');
    QVERIFY(lines.contains("hour x_along_m y_across_m zplus_m zminus_m y_across_mid_m "
                           "zplus_mid_m applied_L stored_L drained_L mass_balance_error"));
    // QTEST compares with the data column of that name, so the expected last line comes from the
    // row being run.
    QTEST(lines.last(), "merged");
    // If there is no line for hour 1, value(0) is empty and splits into a single field. The size
    // check below then fails before any field is read by index.
    const QStringList hour = lines.filter(QRegularExpression("^1 ")).value(0).split(' ');
    QCOMPARE(hour.size(), 11);
    // The section is symmetric about the midpoint between two emitters, so the front along the row
    // cannot go beyond half the spacing: 0.1 m for emitters 0.2 m apart.
    const double along = hour[1].toDouble(), half = spacing.toDouble() / 2;
    QVERIFY2(along > 0.05 && along <= half, qPrintable(hour.join(' ')));
    // Field 7 is applied_L: 1 L/h for one hour, printed without decimals.
    QCOMPARE(hour[7], QString("1"));
}

// The document of a row and of a line keeps its emitters, and draws as the table printed.
void TestWetgenScenario::rowAndLineDocuments_data() {
    QTest::addColumn<QStringList>("emitters");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("spacing");
    QTest::newRow("row") << QStringList{"--spacing", "0.2"} << int(ScenarioInputs::Emitters::Row)
                         << 0.2;
    // A line source has no spacing of its own, so the document should hold the value that fresh
    // inputs start with.
    QTest::newRow("line") << QStringList{"--line"} << int(ScenarioInputs::Emitters::Line)
                          << ScenarioInputs().spacing;
}

void TestWetgenScenario::rowAndLineDocuments() {
    QFETCH(QStringList, emitters);
    QTemporaryDir folder;
    const QString saved = folder.filePath("strip.ombrix");
    // The emitter options are appended to a common command, so a row and a line differ in nothing
    // else.
    const Run run = wetgen(QStringList{"case", "--soil", "Loam", "--flow", "1", "--hours", "2",
                                       "--refine", "0.5", "--save", saved} +
                           emitters);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const ScenarioDocument document = ScenarioDocument::open(saved);
    // The data column holds an int, so the enumeration is cast before QTEST compares the two.
    QTEST(int(document.inputs.emitters), "kind");
    QTEST(document.inputs.spacing, "spacing");
    QCOMPARE(document.inputs.hours, 2);
    QCOMPARE(document.result.summary.hours.size(), size_t(2));
    const bool row = document.inputs.emitters == ScenarioInputs::Emitters::Row;
    // A row keeps its own hours and fields in document.row and leaves the fields of
    // document.result empty. A line does the reverse. The summary's hours are filled for both, as
    // checked above, and the comparison below relies on that.
    QCOMPARE(document.row.hours.size(), size_t(row ? 2 : 0));
    QCOMPARE(document.row.fields.size(), size_t(row ? 2 : 0));
    QCOMPARE(document.result.fields.size(), size_t(row ? 0 : 2));
    // The printed hour 2 is the document's: y across at the emitter, 3 decimals or better.
    const QStringList hour2 =
        run.out.split('\n').filter(QRegularExpression("^2 ")).value(0).split(' ');
    // Field 2 is y_across_m in the tables of both a row and a line. Hour 2 of the document is at
    // index 1, which exists because the number of hours was checked before.
    QVERIFY2(std::abs(hour2.value(2).toDouble() - document.result.summary.hours[1].r) < 1e-3,
             qPrintable(hour2.join(' ')));
}

// Several spacings give a table each, headed by its spacing; the shards of a list share its
// spacings out, every N-th from the K-th, as the database build shares out its cases.
void TestWetgenScenario::rowSpacingsShared_data() {
    QTest::addColumn<QStringList>("shard");
    QTest::addColumn<QStringList>("spacings");
    // Shard K of N takes the K-th spacing and every N-th after it, so with two shards the first
    // gets entries 1 and 3 and the second gets entry 2. Together they cover the list once, in its
    // original order.
    QTest::newRow("whole list") << QStringList() << QStringList{"0.2", "2", "0.3"};
    QTest::newRow("shard 1/2") << QStringList{"--shard", "1/2"} << QStringList{"0.2", "0.3"};
    QTest::newRow("shard 2/2") << QStringList{"--shard", "2/2"} << QStringList{"2"};
}

void TestWetgenScenario::rowSpacingsShared() {
    QFETCH(QStringList, shard);
    QFETCH(QStringList, spacings);
    const Run run = wetgen(QStringList{"case", "--soil", "Loam", "--flow", "1", "--hours", "1",
                                       "--refine", "0.5", "--spacing", "0.2,2,0.3"} +
                           shard);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QStringList lines = run.out.trimmed().split('\n');
    QStringList headed;
    // Only the value after the "spacing " heading is kept, and it must be spelled as in the
    // option, so "2" is expected and not "2.0".
    for (const QString& line : lines.filter(QRegularExpression("^spacing ")))
        headed << line.mid(QString("spacing ").size());
    QCOMPARE(headed, spacings);
    // Each table ends with one merged_hour line, so their number equals the number of spacings
    // this shard computes.
    QCOMPARE(lines.filter(QRegularExpression("^merged_hour ")).size(), spacings.size());
    // Of the three spacings only 2 m is too wide for the bulbs to meet within the hour, so "none"
    // must appear exactly when this shard holds that spacing.
    QCOMPARE(lines.contains("merged_hour none"), spacings.contains("2"));
}

// In both columns %D stands for the temporary folder, which is known only when the test runs. Each
// message is a part of the expected error text, so it need not be the whole line.
void TestWetgenScenario::badScenarioRefusedBeforeComputing_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("message");
    // Most of these commands ask for a field file, so the check for an empty folder also shows
    // that a refused scenario does not leave one behind.
    const QString loam = "case --soil Loam --hours 6 --field %D/f.csv ";
    QTest::newRow("watering beyond the hours")
        << loam + "--watering 6.5"
        << "the watering lasts until hour 6.5, beyond --hours 6";
    // The durations add up to 2 + 2 + 3 = 7 hours, one more than the run has.
    QTest::newRow("pulses beyond the hours") << loam + "--pulses 2,2,3"
                                             << "the watering lasts until hour 7, beyond --hours 6";
    QTest::newRow("no watering") << loam + "--watering 0"
                                 << "--watering needs hours above 0, not 0";
    QTest::newRow("watering and pulses") << loam + "--watering 1 --pulses 1,1"
                                         << "give --watering or --pulses, not both";
    QTest::newRow("a word in the pulses")
        << loam + "--pulses 1,x,1"
        << "--pulses needs hours separated by commas, not \"1,x,1\"";
    // The message counts durations from 1, so the zero at the end of the list is number 3.
    QTest::newRow("a pulse of no length") << loam + "--pulses 1,1,0"
                                          << "--pulses: duration 3 (0) must be above 0 h";
    QTest::newRow("over 96 hours") << "case --soil Loam --hours 97"
                                   << "--hours needs a number from 1 to 96, not 97";
    QTest::newRow("depth of a surface emitter") << loam + "--emitter-depth 0.3"
                                                << "--emitter-depth needs --placement buried";
    QTest::newRow("too deep") << loam + "--placement buried --emitter-depth 1.5"
                              << "--emitter-depth needs a depth from 0.05 to 1 m, not 1.5";
    QTest::newRow("too shallow") << loam + "--placement buried --emitter-depth 0.01"
                                 << "--emitter-depth needs a depth from 0.05 to 1 m, not 0.01";
    QTest::newRow("head and water content") << loam + "--h0 -300 --theta0 0.2"
                                            << "give --h0 or --theta0, not both";
    // The value equals the upper limit named in the message and is still refused, so a start at
    // saturation is not allowed.
    QTest::newRow("water content above saturation")
        << loam + "--theta0 0.43"
        << "--theta0 needs a water content between the soil's 0.078 "
           "and 0.43, not 0.43";
    QTest::newRow("document in a missing folder")
        << loam + "--save %D/none/x.ombrix"
        << "--save: cannot write %D/none/x.ombrix: its folder does not exist";
    QTest::newRow("document of a flow beyond the program's")
        << loam + "--flow 60 --save %D/x.ombrix"
        << "--flow needs a number from 0.1 to 50, not 60";
    QTest::newRow("line source below what the domain holds")
        << loam + "--line --placement buried --emitter-depth 1.5"
        << "--emitter-depth needs a depth from 0.05 to 1 m, not 1.5";
    const QString row = "case --soil Loam --hours 1 --spacing ";
    QTest::newRow("no spacing") << row + "0"
                                << "--spacing needs a spacing above 0 and at most 10 m, not 0";
    QTest::newRow("negative spacing")
        << row + "-0.3"
        << "--spacing needs a spacing above 0 and at most 10 m, not -0.3";
    QTest::newRow("spacing above 10 m")
        << row + "10.5"
        << "--spacing needs a spacing above 0 and at most 10 m, not 10.5";
    // Only the option's name is expected here, so the wording for text that is not a number is
    // left open.
    QTest::newRow("a word for the spacing") << row + "wide"
                                            << "--spacing";
    QTest::newRow("spacing of a line source")
        << row + "0.3 --line"
        << "give --spacing (an emitter row) or --line (a line source), not both";
    QTest::newRow("field file of a row")
        << row + "0.3 --field %D/f.csv"
        << "--field keeps a single emitter or a line source, not a row (--spacing)";
    QTest::newRow("document of a list of spacings")
        << row + "0.2,0.3 --save %D/x.ombrix"
        << "--save keeps the scenario of one spacing, not of a list (--spacing)";
    QTest::newRow("document of a row in a missing folder")
        << row + "0.3 --save %D/none/x.ombrix"
        << "--save: cannot write %D/none/x.ombrix: its folder does not exist";
    // The first spacing is valid and the second is not. As the test requires an empty output, the
    // whole list has to be checked before the first table is computed.
    QTest::newRow("a bad spacing in a list")
        << row + "0.2,0,0.4"
        << "--spacing needs a spacing above 0 and at most 10 m, not 0";
    // With two spacings the third shard would have nothing to compute, and this is an error rather
    // than an empty success.
    QTest::newRow("more shards than spacings") << row + "0.2,0.3 --shard 3/3"
                                               << "--shard 3/3: --spacing lists only 2 spacings";
    QTest::newRow("malformed shard") << row + "0.2,0.3 --shard 2"
                                     << "--shard needs K/N with whole numbers 1 <= K <= N";
    QTest::newRow("shard of no row") << "case --soil Loam --hours 1 --shard 1/2"
                                     << "--shard shares out the spacings of --spacing";
    // The folder itself is missing, so this must be noticed before the run and not when the file
    // is written at the end.
    QTest::newRow("field file in a missing folder")
        << "case --soil Loam --hours 1 --field %D/none/f.csv"
        << "cannot write %D/none/f.csv";
}

void TestWetgenScenario::badScenarioRefusedBeforeComputing() {
    QFETCH(QString, arguments);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // The placeholder is filled in first and the line is then split at spaces, so no argument in
    // these rows can contain one.
    const Run run = wetgen(arguments.replace("%D", folder.path()).split(' ', Qt::SkipEmptyParts));
    // A code above 0 means the program itself refused the scenario. A crash or a timeout gives -1
    // and fails here.
    QVERIFY2(run.exitCode > 0, qPrintable(run.out));
    QVERIFY2(run.errors.contains(message.replace("%D", folder.path())), qPrintable(run.errors));
    // An empty standard output shows that not even the start of a table was printed, and the empty
    // folder below that neither a field file nor a document was created.
    QCOMPARE(run.out, QString());
    QCOMPARE(filesIn(folder.path()), QStringList());
}

// As there is no GUI application, the test runs without a display. The application object it
// creates serves QProcess and the SQL driver.
QTEST_GUILESS_MAIN(TestWetgenScenario)
#include "test_wetgen_scenario.moc"
