// Checks of the committed trickle.mdb: its schema and lists, completeness, the physical
// consistency of all its fronts, its case log, and a recomputation of a few of its rows.
#include "frontdb/BuildPlan.h"
#include "frontdb/DatabaseLayout.h"
#include "frontdb/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <map>
#include <tuple>

namespace {

// This is the copy kept in the source tree. The scenario tests open another one, under the program
// directory.
const QString databasePath = QStringLiteral(OMBRIX_SOURCE_DIR "/tools/wetgen/trickle.mdb");
// Each zone table therefore holds 12 * 5 * 48 = 2880 rows. The SQL in
// oneRowPerSoilFlowAndHourWithoutNulls writes the same limits out as literals, so the two must
// change together.
constexpr int soilCount = 12, flowCount = 5, hourCount = 48;

// Sizes of one row: r, then z (surface) or zplus and zminus (buried).
using Sizes = std::vector<double>;
// (state index, buried, soil, flow, hour) -> sizes
using Key = std::tuple<int, bool, int, int, int>;

QStringList columnsOf(const QSqlDatabase& db, const QString& table, QStringList* types = nullptr) {
    QSqlQuery q(db);
    q.exec("PRAGMA table_info([" + table + "])");
    QStringList names;
    while (q.next()) {
        names << q.value("name").toString();
        if (types)
            *types << q.value("type").toString();
    }
    return names;
}

// The zone as the graph draws it: two half-ellipses of radius r, below and above the emitter.
double area(const Sizes& s) {
    // A half-ellipse covers pi/2 * r * z. The factor pi/2 is left out because areas are only
    // compared with each other: r 0.2, zplus 0.3 and zminus 0.1 give 0.2 * 0.4 = 0.08. A surface
    // row has no third size and counts only the half below.
    return s[0] * (s[1] + (s.size() > 2 ? s[2] : 0.0));
}

// The checks over all rows run in one loop without data tags, so the failure message has to name
// the case itself.
QString describe(const Key& key) {
    const auto [state, buried, soil, flow, hour] = key;
    return QString("state %1, %2, soil %3, flow %4, hour %5")
        .arg(state)
        .arg(buried ? "buried" : "surface")
        .arg(soil)
        .arg(flow)
        .arg(hour);
}

// Counts and lengths are never negative, so -1 for a failed query or an empty result cannot pass
// for a real answer.
double scalar(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toDouble();
}

} // namespace

class TestWetgenDatabase : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, and runs none of them if it fails. They can
    // therefore rely on an open database and filled rows.
    void initTestCase();
    void cleanupTestCase();
    void schema();
    void lists();
    void oneRowPerSoilFlowAndHourWithoutNulls();
    void frontsNeverShrinkWithTime();
    void zonesGrowWithFlowAndWetness();
    void extentAboveTheEmitter();
    void everyCaseBalancedAndInsideItsDomain();
    void recomputedRowsMatch_data();
    void recomputedRowsMatch();

private:
    // The state counts from 0, as in layout.states, while soil, flow and hour count from 1, as in
    // the tables. A missing row throws std::out_of_range instead of passing as an empty size list.
    const Sizes& at(int state, bool buried, int soil, int flow, int hour) const {
        return rows.at({state, buried, soil, flow, hour});
    }
    QSqlDatabase db;
    WetgenSettings settings;
    DatabaseLayout layout;
    std::map<Key, Sizes> rows;
};

void TestWetgenDatabase::initTestCase() {
    QVERIFY2(QFile::exists(databasePath), qPrintable(databasePath));
    db = QSqlDatabase::addDatabase("QSQLITE", "committed");
    db.setDatabaseName(databasePath);
    // The option must be set before open(). With it SQLite neither changes the committed file nor
    // creates a new one.
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY(db.open());
    // The dripper of the buried emitters as the database records it. One computed before the
    // dripper's discharge was modelled records none: its buried emitters delivered their
    // rated flow at any head, as a compensating dripper of an unbounded inlet head does.
    // Its discretisation as it records it: one computed before Kirchhoff's mean records no
    // FaceConductivity.
    QSqlQuery dripper(db);
    QVERIFY(dripper.exec("SELECT Key, Value FROM Provenance WHERE Key IN ('InletHeadM', "
                         "'EmitterExponent', 'FaceConductivity')"));
    // This comes before the loop so that recorded values replace it; a database without either key
    // keeps it.
    settings.deliverRatedFlowAtAnyHead();
    QString faceConductivity;
    while (dripper.next()) {
        const double value = dripper.value(1).toDouble();
        // Provenance holds the head in metres and the settings in centimetres: 5 m becomes 500.
        if (dripper.value(0).toString() == "InletHeadM")
            settings.inletHead = 100 * value;
        else if (dripper.value(0).toString() == "EmitterExponent")
            settings.emitterExponent = value;
        else
            faceConductivity = dripper.value(1).toString();
    }
    settings.discretiseAs(faceConductivity);
    for (int st = 0; st < int(layout.states.size()); ++st)
        for (bool buried : {false, true}) {
            QSqlQuery q(db);
            const QString table = DatabaseLayout::tableName(buried, layout.states[st].suffix);
            QVERIFY(q.exec("SELECT * FROM [" + table + "]"));
            while (q.next()) {
                Sizes sizes;
                // Columns 0 to 3 are ID, SoilType, FlowRate and Time, an order schema() checks.
                // What follows is two sizes for a surface row and three for a buried one.
                for (int c = 4; c < q.record().count(); ++c)
                    sizes.push_back(q.value(c).toDouble());
                if (!buried) // surface rows hold z, r: keep r first
                    std::swap(sizes[0], sizes[1]);
                // The key takes the state's position in layout.states, and
                // zonesGrowWithFlowAndWetness depends on that order.
                rows[{st, buried, q.value("SoilType").toInt(), q.value("FlowRate").toInt(),
                      q.value("Time").toInt()}] = sizes;
            }
        }
}

// The member must let go of the connection before removeDatabase, because Qt warns about removing
// a connection that is still in use.
void TestWetgenDatabase::cleanupTestCase() {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("committed");
}

void TestWetgenDatabase::schema() {
    QStringList types;
    // Only the first five columns are fixed. More may follow them without failing the check.
    QCOMPARE(columnsOf(db, "SoilTypeData", &types).mid(0, 5),
             QStringList({"SoilTypeNo", "Name", "Texture", "Clay (%)", "Soil Classification"}));
    QCOMPARE(types.mid(0, 5), QStringList({"INTEGER", "TEXT", "TEXT", "INTEGER", "TEXT"}));
    QCOMPARE(columnsOf(db, "FlowRateData"), QStringList({"FlowRateNo", "FlowRate"}));
    QCOMPARE(columnsOf(db, "TimeData"), QStringList({"ID", "Time"}));
    for (const InitialState& state : layout.states)
        for (bool buried : {false, true}) {
            const QString table = DatabaseLayout::tableName(buried, state.suffix);
            // columnsOf appends, so without this the types of the previous table would stay at the
            // front of the list.
            types.clear();
            const QStringList leading{"ID", "SoilType", "FlowRate", "Time"};
            QCOMPARE(columnsOf(db, table, &types),
                     leading +
                         (buried ? QStringList{"r", "zplus", "zminus"} : QStringList{"z", "r"}));
            QCOMPARE(types.mid(0, 4), QStringList({"INTEGER", "INTEGER", "INTEGER", "INTEGER"}));
            // Whatever follows the four integer columns must be REAL: two of six types for a
            // surface table, three of seven for a buried one.
            QVERIFY(types.mid(4).count("REAL") == types.size() - 4);
            QSqlQuery index(db);
            QVERIFY(index.exec("PRAGMA index_info([" + table + " case])"));
            QStringList indexed;
            while (index.next())
                indexed << index.value("name").toString();
            QCOMPARE(indexed, QStringList({"SoilType", "FlowRate", "Time"}));
        }
    // A missing key gives -1 from scalar and an empty value gives 0, so both fail the test for a
    // length above 0.
    for (const char* key : {"Generator", "Date", "SoilDataSource", "Threshold", "Grid",
                            "Tolerances", "MassBalance", "Build"})
        QVERIFY2(
            scalar(db, QString("SELECT length(Value) FROM Provenance WHERE Key = '%1'").arg(key)) >
                0,
            key);
}

void TestWetgenDatabase::lists() {
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT SoilTypeNo, Name FROM SoilTypeData ORDER BY SoilTypeNo"));
    QStringList names;
    while (q.next()) {
        // The list has not yet grown by this row, so its size plus one is the number expected: the
        // numbering starts at 1 and has no gaps.
        QCOMPARE(q.value(0).toInt(), names.size() + 1);
        QVERIFY(!q.value(1).toString().trimmed().isEmpty());
        names << q.value(1).toString();
    }
    QCOMPARE(names.size(), soilCount);
    QCOMPARE(names.first(), QString("Sand"));
    // removeDuplicates returns how many entries it took out, so 0 means that all names differ.
    QCOMPARE(names.removeDuplicates(), 0);
    // The order has to match too, because recomputedRowsMatch uses the soil number less one as an
    // index into the catalogue's soils.
    QCOMPARE(names, [] {
        QStringList catalogue;
        for (const SoilRecord& s : SoilCatalogue::load(SoilCatalogue::defaultPath()).soils)
            catalogue << s.name;
        return catalogue;
    }());

    QVERIFY(q.exec("SELECT FlowRateNo, FlowRate FROM FlowRateData ORDER BY FlowRateNo"));
    // These flows are powers of two and exact in binary. The next() after the loop must fail,
    // which rules out a sixth flow.
    for (double expected : {0.5, 1.0, 2.0, 4.0, 8.0}) {
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toDouble(), expected);
    }
    QVERIFY(!q.next());
    QVERIFY(q.exec("SELECT ID, Time FROM TimeData ORDER BY ID"));
    for (int hour = 1; hour <= hourCount; ++hour) {
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), hour);
        QCOMPARE(q.value(1).toInt(), hour);
    }
    QVERIFY(!q.next());
}

void TestWetgenDatabase::oneRowPerSoilFlowAndHourWithoutNulls() {
    for (const InitialState& state : layout.states)
        for (bool buried : {false, true}) {
            const QString table = "[" + DatabaseLayout::tableName(buried, state.suffix) + "]";
            const QString nulls =
                buried ? "r IS NULL OR zplus IS NULL OR zminus IS NULL" : "z IS NULL OR r IS NULL";
            QCOMPARE(scalar(db, "SELECT count(*) FROM " + table),
                     double(soilCount * flowCount * hourCount));
            // The total alone would allow a duplicate to hide a gap. With 2880 rows in all and
            // 2880 distinct combinations inside the ranges, each combination occurs exactly once.
            QCOMPARE(
                scalar(db, "SELECT count(*) FROM (SELECT DISTINCT SoilType, FlowRate, Time FROM " +
                               table +
                               " WHERE SoilType BETWEEN 1 AND 12 AND FlowRate BETWEEN 1 "
                               "AND 5 AND Time BETWEEN 1 AND 48)"),
                double(soilCount * flowCount * hourCount));
            QCOMPARE(scalar(db, "SELECT count(*) FROM " + table +
                                    " WHERE SoilType IS NULL OR "
                                    "FlowRate IS NULL OR Time IS NULL OR " +
                                    nulls),
                     0.0);
        }
}

void TestWetgenDatabase::frontsNeverShrinkWithTime() {
    for (const auto& [key, sizes] : rows) {
        const auto [state, buried, soil, flow, hour] = key;
        // Hour 1 has no earlier row and is compared with zeros. The conditional yields a temporary
        // vector, which the const reference keeps alive for the rest of the loop body.
        const Sizes& before =
            hour > 1 ? at(state, buried, soil, flow, hour - 1) : Sizes(sizes.size());
        // The condition is negated as a whole so that a NaN, for which every comparison is false,
        // fails as well. Equal sizes in successive hours pass.
        for (size_t i = 0; i < sizes.size(); ++i)
            if (!(sizes[i] > 0 && sizes[i] >= before[i]))
                QFAIL(qPrintable(describe(key) + ": a front shrank or is not positive"));
    }
}

void TestWetgenDatabase::zonesGrowWithFlowAndWetness() {
    for (const auto& [key, sizes] : rows) {
        const auto [state, buried, soil, flow, hour] = key;
        // The smallest flow is compared with itself, which always passes, so the loop below needs
        // no special case.
        const Sizes& smallerFlow = flow > 1 ? at(state, buried, soil, flow - 1, hour) : sizes;
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] < smallerFlow[i])
                QFAIL(qPrintable(describe(key) + ": a front smaller than with the smaller flow"));
        // A wetter start conducts more: the zone may reach a little less far sideways while it
        // goes deeper, but it is never smaller.
        if (state > 0 && area(sizes) < area(at(state - 1, buried, soil, flow, hour)))
            QFAIL(qPrintable(describe(key) + ": a zone smaller than from the drier start"));
    }
}

void TestWetgenDatabase::extentAboveTheEmitter() {
    for (const auto& [key, sizes] : rows) {
        // Surface rows hold two sizes only, so sizes[2] exists just for the buried ones.
        if (!std::get<1>(key))
            continue;
        // The emitter depth is in centimetres and the sizes are in metres. A front above the
        // emitter cannot rise past the soil surface.
        QVERIFY(sizes[2] <= settings.emitterDepth / 100);
        QVERIFY(sizes[2] <= sizes[1]);
    }
}

void TestWetgenDatabase::everyCaseBalancedAndInsideItsDomain() {
    QSqlQuery q(db);
    QVERIFY(q.exec("SELECT Placement, InitialState, SoilType, FlowRate, MassBalanceError, "
                   "DomainRadius, DomainDepth FROM CaseLog"));
    int cases = 0;
    while (q.next()) {
        ++cases;
        const bool buried = q.value(0).toString() == "Buried";
        int state = 0;
        while (layout.states[state].name != q.value(1).toString())
            ++state;
        const Sizes& last = at(state, buried, q.value(2).toInt(), q.value(3).toInt(), hourCount);
        // The row's depth counts from the emitter, so a buried case adds the emitter's depth to
        // reach the surface: zplus 0.25 m under an emitter at 30 cm gives 0.55 m.
        const double below = last[1] + (buried ? settings.emitterDepth / 100 : 0);
        QVERIFY(std::abs(q.value(4).toDouble()) <= settings.massBalanceLimit);
        // Water beyond the edge fraction grows the mesh, so fronts stay well inside it.
        QVERIFY(last[0] < 0.9 * q.value(5).toDouble());
        QVERIFY(below < 0.9 * q.value(6).toDouble());
    }
    // Each initial state contributes 12 * 5 * 2 = 120 logged cases. Together with the loop this
    // ensures that an empty or partial log does not pass.
    QCOMPARE(cases, soilCount * flowCount * int(layout.states.size()) * 2);
}

// Soil and flow use the numbers of the database: flow 3 is the third entry of the flow list, 2
// L/h. The state is the index into layout.states.
void TestWetgenDatabase::recomputedRowsMatch_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("buried");
    QTest::addColumn<int>("soil");
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("hours");
    QTest::newRow("silt, 0.5 L/h, moist, surface") << 1 << false << 5 << 1 << 2;
    QTest::newRow("loam, 2 L/h, dry, surface (standard functions)") << 0 << false << 4 << 3 << 2;
    QTest::newRow("clay, 0.5 L/h, wet, buried") << 2 << true << 12 << 1 << 2;
}

void TestWetgenDatabase::recomputedRowsMatch() {
    QFETCH(int, state);
    QFETCH(bool, buried);
    QFETCH(int, soil);
    QFETCH(int, flow);
    QFETCH(int, hours);
    BuildPlan plan;
    // These are the settings initTestCase completed from Provenance, so the rows are recomputed
    // with the dripper and discretisation the database records.
    plan.settings = settings;
    plan.soils = SoilCatalogue::load(SoilCatalogue::defaultPath()).soils;
    // The plan counts soils and flows from 0, the database from 1.
    CaseSpec request = plan.request({state, buried, soil - 1, flow - 1});
    // This replaces the duration set by the plan, so only the first hours are computed and
    // compared with the stored ones.
    request.hours = hours;
    const CaseResult result = WettingCase::run(request, settings);
    for (const HourResult& h : result.hours) {
        const Sizes& stored = at(state, buried, soil, flow, h.hour);
        const Sizes computed = buried ? Sizes{h.r, h.zplus, h.zminus} : Sizes{h.r, h.zplus};
        // The tolerance is 0.2 mm, since sizes are in metres: 0.1234 stored against 0.1233
        // computed passes, against 0.1230 it fails.
        for (size_t i = 0; i < stored.size(); ++i)
            QVERIFY2(std::abs(stored[i] - computed[i]) <= 2e-4,
                     qPrintable(
                         QString("hour %1: %2 vs %3").arg(h.hour).arg(stored[i]).arg(computed[i])));
    }
}

// This main creates a QCoreApplication, which Qt's SQL drivers need, but no GUI application. The
// moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWetgenDatabase)
#include "test_wetgen_database.moc"
