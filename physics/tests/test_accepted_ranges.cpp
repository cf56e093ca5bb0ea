// Checks that every soil and case inside the accepted ranges computes: a table of extreme
// soils at the corners of the ranges and a seeded random sweep over them, each a short case
// on coarse cells that must keep its water balance and give a front.
#include "physics/AcceptedRanges.h"
#include "physics/Conductivity.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

// Coarser cells than the database's, a single hour: the checks are of soundness, not accuracy.
WetgenSettings quickSettings() {
    WetgenSettings s;
    s.spacing = {1.0, 0.1, 10.0};
    return s;
}

struct Extreme {
    const char* name;
    double thetaR, thetaS, alpha, n, ksCmPerDay, initialHead, flow;
};

// The corners that broke or strain the solver: very uniform sands (steep retention, a start
// at the residual water content), the finest and slowest soils at the largest flow, the
// smallest pore water, the driest and wettest starts.
const Extreme extremes[] = {
    {"uniform sand, n 4 (crashed)", 0.045, 0.43, 0.145, 4, 712.8, -1000, 0.5},
    {"uniform sand, n 8, wilting point", 0.045, 0.43, 0.145, 8, 712.8, -15000, 0.5},
    {"coarsest: alpha 0.5, n 8, Ks 5000", 0, 0.7, 0.5, 8, 5000, -15000, 50},
    {"finest: alpha 0.001, n 1.05, Ks 0.1", 0.25, 0.7, 0.001, 1.05, 0.1, -1000, 50},
    {"slow clay at the largest flow", 0.068, 0.38, 0.008, 1.09, 0.1, -15000, 50},
    {"least pore water", 0.25, 0.35, 0.05, 2, 100, -1000, 4},
    {"wettest start", 0.045, 0.43, 0.145, 2.68, 712.8, -50, 0.1},
    {"wet start, fine soil", 0.07, 0.36, 0.005, 1.09, 0.48, -50, 2},
};

// A soil and a case drawn uniformly inside the accepted ranges (alpha, Ks and the initial
// head in their logarithms, as they spread over decades).
CaseSpec randomCase(QRandomGenerator& random) {
    const auto uniform = [&](const ParameterLimit& limit) {
        return limit.low + random.generateDouble() * (limit.high - limit.low);
    };
    const auto logUniform = [&](const ParameterLimit& limit) {
        return std::exp(std::log(limit.low) +
                        random.generateDouble() * std::log(limit.high / limit.low));
    };
    const auto& soil = AcceptedRanges::soilParameters();
    CaseSpec request;
    request.soil.thetaS = uniform(soil[1]);
    request.soil.thetaR =
        std::min(uniform(soil[0]), request.soil.thetaS - AcceptedRanges::minimumPoreWater);
    request.soil.alpha = logUniform(soil[2]);
    request.soil.n = uniform(soil[3]);
    request.soil.Ks = Conductivity::cmPerHourFromCmPerDay(logUniform(soil[4]));
    request.soil.airEntry = WetgenSettings().airEntryFor(request.soil.n);
    const ParameterLimit& h0 = AcceptedRanges::initialHead();
    request.initialHead =
        -std::exp(std::log(-h0.high) + random.generateDouble() * std::log(h0.low / h0.high));
    request.flowRate = logUniform(AcceptedRanges::flowRate());
    request.placement = random.bounded(2) ? EmitterGeometry::Placement::Buried
                                          : EmitterGeometry::Placement::Surface;
    request.hours = 1;
    return request;
}

QString describe(const CaseSpec& c) {
    return QString("thetaR %1 thetaS %2 alpha %3 n %4 Ks %5 cm/day, h0 %6 cm, %7 L/h, %8")
        .arg(c.soil.thetaR)
        .arg(c.soil.thetaS)
        .arg(c.soil.alpha)
        .arg(c.soil.n)
        .arg(Conductivity::cmPerDayFromCmPerHour(c.soil.Ks))
        .arg(c.initialHead)
        .arg(c.flowRate)
        .arg(c.placement == EmitterGeometry::Placement::Buried ? "buried" : "surface");
}

// Runs the case: it computes, keeps its water balance and gives finite sizes. (A soil that
// starts wet and conducts well may take a small flow with no rise of water content as large
// as the threshold: no wetted zone, and sizes of 0.)
void checkComputes(const CaseSpec& request) {
    const QString what = describe(request);
    QVERIFY2(AcceptedRanges::soilProblem(request.soil).isEmpty(), qPrintable(what));
    const WetgenSettings settings = quickSettings();
    CaseResult result;
    try {
        result = WettingCase::run(request, settings);
    } catch (const std::exception& e) {
        QFAIL(qPrintable(what + ": " + e.what()));
    }
    const HourResult& h = result.hours.back();
    QVERIFY2(result.worstMassBalance <= settings.massBalanceLimit,
             qPrintable(what + QString(": mass balance %1").arg(result.worstMassBalance)));
    QVERIFY2(h.r >= 0 && h.zplus >= 0 && std::isfinite(h.r) && std::isfinite(h.zplus),
             qPrintable(what + QString(": r %1, depth %2").arg(h.r).arg(h.zplus)));
}

} // namespace

class TestAcceptedRanges : public QObject {
    Q_OBJECT

private slots:
    void extremeSoilsCompute_data();
    void extremeSoilsCompute();
    void randomSoilsCompute_data();
    void randomSoilsCompute();
    void boundsAreRefusedJustOutside();
};

void TestAcceptedRanges::extremeSoilsCompute_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("placement");
    for (int i = 0; i < int(std::size(extremes)); ++i)
        for (auto [place, name] : {std::pair{EmitterGeometry::Placement::Surface, "surface"},
                                   std::pair{EmitterGeometry::Placement::Buried, "buried"}})
            QTest::addRow("%s, %s", extremes[i].name, name) << i << int(place);
}

void TestAcceptedRanges::extremeSoilsCompute() {
    QFETCH(int, row);
    QFETCH(int, placement);
    const Extreme& e = extremes[row];
    CaseSpec request;
    request.soil = {e.thetaR,
                    e.thetaS,
                    e.alpha,
                    e.n,
                    Conductivity::cmPerHourFromCmPerDay(e.ksCmPerDay),
                    WetgenSettings().airEntryFor(e.n)};
    request.initialHead = e.initialHead;
    request.flowRate = e.flow;
    request.placement = EmitterGeometry::Placement(placement);
    request.hours = 1;
    checkComputes(request);
}

void TestAcceptedRanges::randomSoilsCompute_data() {
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 24; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void TestAcceptedRanges::randomSoilsCompute() {
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    checkComputes(randomCase(random));
}

void TestAcceptedRanges::boundsAreRefusedJustOutside() {
    // Each bound admits its own value and refuses a value just beyond it, and the
    // refusal names the parameter and its range.
    const VanGenuchtenParameters loam{0.078, 0.43, 0.036, 1.56, 1.04, 0};
    const std::vector<double> values = AcceptedRanges::soilValues(loam);
    for (size_t i = 0; i < values.size(); ++i) {
        const ParameterLimit& limit = AcceptedRanges::soilParameters()[i];
        QVERIFY(limit.admits(limit.low) && limit.admits(limit.high));
        // Just outside, by more than the rounding of Ks' conversion to cm/h and back.
        const double step = 1e-9 * (limit.high - limit.low);
        for (double outside : {limit.low - step, limit.high + step}) {
            QVERIFY(!limit.admits(outside));
            std::vector<double> changed = values;
            changed[i] = outside;
            const VanGenuchtenParameters p{changed[0], changed[1], changed[2], changed[3],
                                           Conductivity::cmPerHourFromCmPerDay(changed[4])};
            const QString problem = AcceptedRanges::soilProblem(p);
            QVERIFY2(problem.startsWith(limit.field) && problem.contains(limit.range()),
                     qPrintable(problem));
        }
    }
    QVERIFY(AcceptedRanges::soilProblem(loam).isEmpty());
    QVERIFY(!AcceptedRanges::soilProblem({0.2, 0.29, 0.036, 1.56, 1.04, 0}).isEmpty());
    QVERIFY(!AcceptedRanges::soilProblem({0.078, 0.43, NAN, 1.56, 1.04, 0}).isEmpty());
}

QTEST_GUILESS_MAIN(TestAcceptedRanges)
#include "test_accepted_ranges.moc"
