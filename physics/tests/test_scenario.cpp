// Checks of scenarios: watering schedules, the water balance and the front after the emitter
// stops, pulses, and the water-content fields.
#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

// Runs watering plans through Scenario::run and checks the hourly results, next to table-driven
// checks of WateringSchedule on its own. Qt Test calls a slot once for each row that the slot of
// the same name with _data adds, and QFETCH and QTEST read that row's columns. Plans come from
// loam() and mesh settings from coarse(), while wateredBy() works out the watered time without the
// schedule class, so that the water balance has an independent expectation. The registration here
// lets a list of durations be a column.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Cells twice the database's: the balance and the schedule do not depend on the resolution.
ScenarioPlan loam(EmitterGeometry::Placement placement, const std::vector<double>& onOff,
                  int hours) {
    // The run lasts the given hours however long the durations are: {2} with 5 hours waters for
    // two and follows the soil for three more.
    ScenarioPlan plan;
    plan.emitterCase.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    plan.emitterCase.initialHead = -1000;
    // The balance test writes this flow as a literal 2 in its expected volumes, so the two must
    // change together.
    plan.emitterCase.flowRate = 2;
    plan.emitterCase.placement = placement;
    plan.emitterCase.hours = hours;
    plan.watering = WateringSchedule::pulses(onOff);
    return plan;
}

// Hours of watering up to time t of on/off durations.
double wateredBy(const std::vector<double>& onOff, double t) {
    // Start is the time at which duration k begins; even entries are waterings, odd ones pauses.
    // For {1, 1, 0.5, 1.25, 0.25} at t = 3 the waterings begin at 0, 2 and 3.75 and add 1, 0.5 and
    // 0, which makes 1.5 h. Durations must not be negative, since std::clamp needs its lower bound
    // no higher than its upper one.
    double start = 0, sum = 0;
    for (size_t k = 0; k < onOff.size(); start += onOff[k++])
        if (k % 2 == 0)
            sum += std::clamp(t - start, 0.0, onOff[k]);
    return sum;
}

WetgenSettings coarse() {
    // Tests that compare two runs take both from these settings, so that a difference cannot come
    // from the cell size.
    return WetgenSettings().refined(0.5);
}

} // namespace

// The class is declared in a .cpp file, so its meta-object code comes in through the .moc include
// after the main macro; without that include the program does not link.
class TestScenario : public QObject {
    Q_OBJECT

private slots:
    void schedule_data();
    void schedule();
    void scheduleRefused_data();
    void scheduleRefused();
    void waterConservedAfterWateringStops_data();
    void waterConservedAfterWateringStops();
    void frontKeepsMovingAfterTheEmitterStops();
    void pulsesWithoutPauseEqualOneWatering();
    void lineStartsSmallWithTheSameFronts_data();
    void lineStartsSmallWithTheSameFronts();
};

void TestScenario::schedule_data() {
    QTest::addColumn<std::vector<double>>("onOff");
    QTest::addColumn<double>("t");
    QTest::addColumn<bool>("running");
    QTest::addColumn<double>("next");
    QTest::addColumn<double>("end");
    QTest::addColumn<double>("watered");
    // The pulses water from 0 to 1, 3 to 4 and 6 to 6.5 h: they end at 6.5 h after 2.5 h of
    // watering.
    const std::vector<double> one{2.5}, pulses{1, 2, 1, 2, 0.5}, joined{1, 0, 1.5};
    QTest::newRow("one watering, start") << one << 0.0 << true << 2.5 << 2.5 << 2.5;
    // With no change left ahead, the next change is the time asked about, here 3.
    QTest::newRow("one watering, after") << one << 3.0 << false << 3.0 << 2.5 << 2.5;
    // A watering includes its start but not its stop, so at 2.5 h the emitter is already off.
    QTest::newRow("at its stop") << one << 2.5 << false << 2.5 << 2.5 << 2.5;
    QTest::newRow("pulses, first pause") << pulses << 1.0 << false << 3.0 << 6.5 << 2.5;
    QTest::newRow("pulses, second watering") << pulses << 3.5 << true << 4.0 << 6.5 << 2.5;
    QTest::newRow("pulses, last watering") << pulses << 6.0 << true << 6.5 << 6.5 << 2.5;
    // A pause of zero length is no change: at 1 h the emitter still runs, and the next change is
    // the end at 1 + 1.5 = 2.5 h.
    QTest::newRow("no pause: one watering") << joined << 1.0 << true << 2.5 << 2.5 << 2.5;
}

void TestScenario::schedule() {
    QFETCH(std::vector<double>, onOff);
    QFETCH(double, t);
    const WateringSchedule s = WateringSchedule::pulses(onOff);
    QTEST(s.runningAt(t), "running");
    QTEST(s.nextChange(t), "next");
    QTEST(s.end(), "end");
    QTEST(s.wateredHours(), "watered");
}

void TestScenario::scheduleRefused_data() {
    QTest::addColumn<std::vector<double>>("onOff");
    QTest::addColumn<QString>("problem");
    // The messages count durations from 1, so the third entry of a list is "duration 3". A pause
    // may be zero, a watering may not.
    QTest::newRow("empty") << std::vector<double>{} << "it has no watering";
    QTest::newRow("watering of no length")
        << std::vector<double>{1, 1, 0} << "duration 3 (0) must be above 0 h";
    QTest::newRow("negative pause")
        << std::vector<double>{1, -1, 1} << "duration 2 (-1) must be at least 0 h";
    // NaN compares false with every number, so a test for "zero or less" alone would let it
    // through.
    QTest::newRow("not a number") << std::vector<double>{std::numeric_limits<double>::quiet_NaN()}
                                  << "duration 1 (nan) must be above 0 h";
}

void TestScenario::scheduleRefused() {
    QFETCH(std::vector<double>, onOff);
    // The same list must both be described by problem() and make pulses() throw.
    QTEST(WateringSchedule::problem(onOff), "problem");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, WateringSchedule::pulses(onOff));
}

void TestScenario::waterConservedAfterWateringStops_data() {
    QTest::addColumn<bool>("buried");
    QTest::addColumn<std::vector<double>>("onOff");
    QTest::addColumn<bool>("line");
    // The hours in the row names are the watered time out of the five simulated.
    QTest::newRow("surface, 2 h of 5") << false << std::vector<double>{2} << false;
    QTest::newRow("buried, 1.5 h of 5") << true << std::vector<double>{1.5} << false;
    QTest::newRow("surface, pulses")
        << false << std::vector<double>{1, 1, 0.5, 1.25, 0.25} << false;
    // Drip tape: 2 L/h per metre of line, the water per metre.
    QTest::newRow("line source, surface, 2 h of 5") << false << std::vector<double>{2} << true;
    // The waterings run from 0 to 1 h and from 2 to 3.5 h, so the second stops between two hourly
    // results.
    QTest::newRow("line source, buried, pulses") << true << std::vector<double>{1, 1, 1.5} << true;
}

void TestScenario::waterConservedAfterWateringStops() {
    QFETCH(bool, buried);
    QFETCH(std::vector<double>, onOff);
    QFETCH(bool, line);
    const auto placement =
        buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface;
    ScenarioPlan plan = loam(placement, onOff, 5);
    if (line)
        plan.shape = EmitterGeometry::Shape::Line;
    const ScenarioResult result = Scenario::run(plan, coarse());
    // QCOMPARE leaves the test on failure, so these size checks also keep the index into the
    // fields below within range.
    QCOMPARE(result.summary.hours.size(), size_t(5));
    QCOMPARE(result.fields.size(), size_t(5));
    // All the water of the plan, used to scale the tolerances: the pulses of 1, 0.5 and 0.25 h
    // give 2 * 1.75 = 3.5.
    const double total = 2 * plan.watering.wateredHours();
    for (const HourResult& h : result.summary.hours) {
        const QString at = QString("hour %1").arg(h.hour);
        // The emitter gave its flow while it ran, and nothing since.
        QVERIFY2(std::abs(h.applied - 2 * wateredBy(onOff, h.hour)) <= 1e-9 * total,
                 qPrintable(at));
        // It delivers no more than that, and the balance counts what it delivered.
        QVERIFY2(h.delivered <= h.applied * (1 + 1e-12), qPrintable(at));
        // Water stored plus water drained must match the delivered water, not the applied, to
        // within 0.5 %.
        QVERIFY2(
            std::abs(h.stored + h.drained - h.delivered) <= 0.005 * h.delivered,
            qPrintable(at +
                       QString(": %1 + %2 vs %3").arg(h.stored).arg(h.drained).arg(h.delivered)));
        // The field of the hour holds the stored water, to its single precision.
        const WaterField& f = result.fields[h.hour - 1];
        // Fields are indexed from 0 and hours from 1; this confirms that the two lists run in
        // step.
        QCOMPARE(f.hour, h.hour);
        QVERIFY2(std::abs(f.gainedWater(result.initialTheta) / 1000 - h.stored) <= 1e-5 * total,
                 qPrintable(at));
    }
}

void TestScenario::frontKeepsMovingAfterTheEmitterStops() {
    const ScenarioResult result =
        Scenario::run(loam(EmitterGeometry::Placement::Surface, {1}, 4), coarse());
    // Watering ends with the first hour, so in later hours the applied water must stay as it was
    // while the front goes at least 5 mm deeper each hour.
    const auto& hours = result.summary.hours;
    for (size_t k = 1; k < hours.size(); ++k) {
        QCOMPARE(hours[k].applied, hours[0].applied);
        QVERIFY2(hours[k].zplus > hours[k - 1].zplus + 0.005,
                 qPrintable(QString("hour %1: %2 m after %3 m")
                                .arg(hours[k].hour)
                                .arg(hours[k].zplus)
                                .arg(hours[k - 1].zplus)));
    }
}

void TestScenario::pulsesWithoutPauseEqualOneWatering() {
    const auto surface = EmitterGeometry::Placement::Surface;
    // The waterings 1 + 0.75 + 1.25 add up to the single 3 h.
    const ScenarioResult pulsed = Scenario::run(loam(surface, {1, 0, 0.75, 0, 1.25}, 4), coarse());
    const ScenarioResult single = Scenario::run(loam(surface, {3}, 4), coarse());
    for (size_t k = 0; k < single.summary.hours.size(); ++k) {
        const HourResult &a = pulsed.summary.hours[k], &b = single.summary.hours[k];
        // QCOMPARE allows doubles only a relative difference of about 1e-12, so a zero pause that
        // altered the time steps would be likely to show here.
        QCOMPARE(a.r, b.r);
        QCOMPARE(a.zplus, b.zplus);
        QCOMPARE(a.applied, b.applied);
        QCOMPARE(a.stored, b.stored);
    }
}

void TestScenario::lineStartsSmallWithTheSameFronts_data() {
    QTest::addColumn<bool>("buried");
    QTest::newRow("surface") << false;
    QTest::newRow("buried") << true;
}

// A line source starts on a smaller mesh than a single emitter; grown by the same rule onto the
// same faces, it gives the fronts of the larger start every hour.
void TestScenario::lineStartsSmallWithTheSameFronts() {
    QFETCH(bool, buried);
    ScenarioPlan line = loam(
        buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface, {4}, 4);
    line.shape = EmitterGeometry::Shape::Line;
    WetgenSettings large = coarse();
    // The reference run starts the line on the mesh size of a single emitter; all other settings
    // stay equal.
    large.lineStartRadius = large.initialRadius;
    large.lineStartDepth = large.initialDepth;
    const CaseResult small = Scenario::run(line, coarse()).summary;
    const CaseResult reference = Scenario::run(line, large).summary;
    // More extensions show that the first run really began smaller; without this check the
    // comparison could pass on two equal starts.
    QVERIFY(small.extensions > reference.extensions);
    for (size_t k = 0; k < reference.hours.size(); ++k) {
        const HourResult &a = small.hours[k], &b = reference.hours[k];
        // The tolerance is relative, so where the reference size is zero the other must be exactly
        // zero.
        for (const auto& [size, expected] :
             {std::pair{a.r, b.r}, std::pair{a.zplus, b.zplus}, std::pair{a.zminus, b.zminus}})
            QVERIFY2(
                std::abs(size - expected) <= 1e-4 * expected,
                qPrintable(
                    QString("hour %1: %2 m against %3 m").arg(b.hour).arg(size).arg(expected)));
    }
}

QTEST_GUILESS_MAIN(TestScenario)
#include "test_scenario.moc"
