// Checks of the emitter row in three dimensions: with its emitters far apart it gives the
// single emitter's bulb, close together the line source of the same flow per metre, and it
// keeps its water; spacings beyond its limits are refused.
#include "physics/RowScenario.h"
#include "physics/WetgenSettings.h"

#include <QTest>

#include <cmath>
#include <stdexcept>

namespace {

// Cells twice the database's (and the row's twice those): the comparisons are between
// meshes of the same cell sizes.
WetgenSettings coarse() {
    return WetgenSettings().refined(0.5);
}

// The plane's settings with the cells of the row of `settings`.
WetgenSettings rowCells(const WetgenSettings& settings) {
    return settings.refined(1 / RowScenario::rowCoarsening);
}

ScenarioPlan loam(EmitterGeometry::Placement placement, double flow, int hours) {
    ScenarioPlan plan;
    plan.emitterCase.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    plan.emitterCase.initialHead = -1000;
    plan.emitterCase.flowRate = flow;
    plan.emitterCase.placement = placement;
    plan.emitterCase.hours = hours;
    plan.watering = WateringSchedule::single(hours);
    return plan;
}

void near(double value, double expected, double tolerance, const char* what) {
    QVERIFY2(std::abs(value - expected) <= tolerance * expected,
             qPrintable(QString("%1: %2 m against %3 m").arg(what).arg(value).arg(expected)));
}

void keepsItsWater(const RowResult& row, double flow) {
    QVERIFY2(row.worstMassBalance < 0.005, qPrintable(QString::number(row.worstMassBalance)));
    for (const RowHour& h : row.hours)
        QCOMPARE(h.applied, flow * h.hour);
}

} // namespace

class TestRow : public QObject {
    Q_OBJECT

private slots:
    void farApartIsTheSingleEmitter_data();
    void farApartIsTheSingleEmitter();
    void closeTogetherIsTheLineSource();
    void followedAndStopped();
    void spacingRefused_data();
    void spacingRefused();
};

void TestRow::farApartIsTheSingleEmitter_data() {
    QTest::addColumn<bool>("buried");
    QTest::newRow("surface") << false;
    QTest::newRow("buried") << true;
}

// Four times the single emitter's radius apart, the bulbs never meet, and each is the single
// emitter's: as far along the row as across it, as deep and as high.
void TestRow::farApartIsTheSingleEmitter() {
    QFETCH(bool, buried);
    const ScenarioPlan plan = loam(
        buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface, 1, 1);
    const HourResult single = Scenario::run(plan, rowCells(coarse())).summary.hours.back();
    const RowResult row = RowScenario::run(plan, 4 * single.r * 100, coarse());
    keepsItsWater(row, 1);
    QCOMPARE(row.mergedHour, 0);
    const RowHour& h = row.hours.back();
    near(h.along, single.r, 0.03, "along the row");
    near(h.across, single.r, 0.03, "across the row");
    near(h.zplus, single.zplus, 0.03, "below the emitter");
    if (buried)
        near(h.zminus, single.zminus, 0.03, "above the emitter");
    QCOMPARE(h.acrossMidpoint, 0.0);
}

// 0.2 m apart, 1 L/h each, the bulbs meet in the first hour, and the cross-sections through
// an emitter and through the midpoint both become the line source's of 5 L/h per metre. At
// the committed cells (the row's cells of 1 cm and more): coarser ones place the front of the
// surface's ponded zone, which spreads cell by cell, too roughly for the comparison.
void TestRow::closeTogetherIsTheLineSource() {
    const int hours = 4;
    const ScenarioPlan plan = loam(EmitterGeometry::Placement::Surface, 1, hours);
    ScenarioPlan line = loam(EmitterGeometry::Placement::Surface, 5, hours);
    line.shape = EmitterGeometry::Shape::Line;
    const WetgenSettings committed;
    const HourResult tape = Scenario::run(line, rowCells(committed)).summary.hours.back();
    const RowResult row = RowScenario::run(plan, 20, committed);
    keepsItsWater(row, 1);
    QCOMPARE(row.mergedHour, 1);
    const RowHour& h = row.hours.back();
    QCOMPARE(h.along, 0.1);
    near(h.across, tape.r, 0.05, "across the row at the emitter");
    near(h.acrossMidpoint, tape.r, 0.05, "across the row at the midpoint");
    near(h.zplus, tape.zplus, 0.05, "below the emitter");
    near(h.zplusMidpoint, tape.zplus, 0.05, "below the midpoint");
}

// The observer of a case follows the row as it follows the plane: told of every step's time,
// and able to stop it between two steps.
void TestRow::followedAndStopped() {
    struct Follower : CaseObserver {
        double followed = 0, stopAt = 1e9;
        void advanced(double hours) override { followed += hours; }
        bool stopRequested() const override { return followed >= stopAt; }
    } follower;
    const ScenarioPlan plan = loam(EmitterGeometry::Placement::Surface, 1, 1);
    RowScenario::run(plan, 30, coarse(), &follower);
    QCOMPARE(follower.followed, 1.0);
    follower.followed = 0;
    follower.stopAt = 0.2;
    QVERIFY_THROWS_EXCEPTION(CaseStopped, RowScenario::run(plan, 30, coarse(), &follower));
    QVERIFY(follower.followed >= 0.2 && follower.followed < 1);
}

void TestRow::spacingRefused_data() {
    QTest::addColumn<double>("spacing");
    QTest::newRow("none") << 0.0;
    QTest::newRow("negative") << -30.0;
    QTest::newRow("above 10 m") << 1000.5;
    QTest::newRow("not a number") << std::nan("");
}

void TestRow::spacingRefused() {
    QFETCH(double, spacing);
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        RowScenario::run(loam(EmitterGeometry::Placement::Surface, 1, 1), spacing, coarse()));
}

QTEST_GUILESS_MAIN(TestRow)
#include "test_row.moc"
