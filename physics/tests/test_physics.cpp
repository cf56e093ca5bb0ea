// Checks of the wetting-front generator's physics: hydraulic functions, the solver against
// exact solutions, the water balance and the growing mesh; the Newton systems' solver.
#include "physics/EmitterDischarge.h"
#include "physics/GardnerExponential.h"
#include "physics/HydraulicTable.h"
#include "physics/JacobianSolver.h"
#include "physics/KirchhoffPotential.h"
#include "physics/RichardsSolver.h"
#include "physics/VanGenuchtenMualem.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"
#include "physics/WettingFront.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Water-content rise of one-dimensional infiltration at a constant flux q into a Gardner soil
// (constant diffusivity D, constant dK/dtheta c): the advection-dispersion solution with a
// flux inlet on a semi-infinite column (van Genuchten and Alves 1982).
double exactRise(double z, double t, double D, double c, double inflow) {
    const double root = 2 * std::sqrt(D * t);
    const double a =
        0.5 * std::erfc((z - c * t) / root) +
        std::sqrt(c * c * t / (std::numbers::pi * D)) *
            std::exp(-(z - c * t) * (z - c * t) / (4 * D * t)) -
        0.5 * (1 + c * z / D + c * c * t / D) * std::exp(c * z / D) * std::erfc((z + c * t) / root);
    return inflow / c * a;
}

// Pressure head of the steady quasi-linear source in a Gardner soil, z downward, over a
// uniform background head h0 (the equation in the matric flux potential is linear): a point
// source of Q cm3/h (Philip 1968), or a line source of Q cm3/h per metre of line, whose
// potential is (q / 2 pi) exp(alpha z / 2) K0(alpha R / 2) with q its flow per cm (Raats 1970).
double exactHead(EmitterGeometry::Shape shape, double r, double z, double Q, double alpha,
                 double Ks, double h0) {
    const double R = std::hypot(r, z);
    const double source = shape == EmitterGeometry::Shape::Point
                              ? Q / (4 * std::numbers::pi * R) * std::exp(alpha * (z - R) / 2)
                              : Q / 100 / (2 * std::numbers::pi) * std::exp(alpha * z / 2) *
                                    std::cyl_bessel_k(0.0, alpha * R / 2);
    const double phi = source + Ks / alpha * std::exp(alpha * h0);
    return std::log(alpha * phi / Ks) / alpha;
}

int nearestCell(const AxisGrid& axis, double x) {
    int best = 0;
    for (int k = 1; k < axis.cells(); ++k)
        if (std::abs(axis.centre(k) - x) < std::abs(axis.centre(best) - x))
            best = k;
    return best;
}

// Coarser cells than the database's: these checks do not depend on the resolution.
WetgenSettings quickSettings() {
    WetgenSettings s;
    s.spacing = {1.0, 0.1, 10.0};
    return s;
}

CaseSpec loamCase(EmitterGeometry::Placement placement, int hours) {
    CaseSpec request;
    request.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, -2};
    request.initialHead = -300;
    request.flowRate = 1;
    request.placement = placement;
    request.hours = hours;
    return request;
}

} // namespace

class TestWetgenPhysics : public QObject {
    Q_OBJECT

private slots:
    void hydraulicFunctions_data();
    void hydraulicFunctions();
    void slopesOfTheHydraulicFunctions();
    void tableFollowsTheClosedForms_data();
    void tableFollowsTheClosedForms();
    void kirchhoffPotentialOfAGardnerSoil();
    void kirchhoffMeanOfFaces_data();
    void kirchhoffMeanOfFaces();
    void newtonSystemsSolvedWithOlderFactors();
    void oneDimensionalInfiltration();
    void steadySourceInGardnerSoil_data();
    void steadySourceInGardnerSoil();
    void waterBalanceAndGrowingFronts_data();
    void waterBalanceAndGrowingFronts();
    void growingMeshMatchesALargeOne();
    void dripperDischargeAgainstItsOutletHead();
    void emitterDeliversWhatItsDripperDischarges_data();
    void emitterDeliversWhatItsDripperDischarges();
    void pondedWaterAtTheEdgeIsReported();
};

void TestWetgenPhysics::hydraulicFunctions_data() {
    QTest::addColumn<double>("thetaR");
    QTest::addColumn<double>("thetaS");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("Ks");
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("airEntry");
    QTest::addColumn<double>("theta");
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("C");
    // Expected values from the closed forms evaluated separately at 40 digits, C by numerical
    // differentiation of theta(h).
    QTest::newRow("loam, near saturation") << 0.078 << 0.43 << 0.036 << 1.56 << 1.04 << -10.0 << 0.0
                                           << 0.407388937912 << 0.224058884851 << 0.00311463111123;
    QTest::newRow("loam, dry") << 0.078 << 0.43 << 0.036 << 1.56 << 1.04 << -1000.0 << 0.0
                               << 0.125253308623 << 6.811473686e-7 << 2.63634132523e-5;
    QTest::newRow("sand") << 0.045 << 0.43 << 0.145 << 2.68 << 29.7 << -20.0 << 0.0
                          << 0.107140369573 << 0.0142213517669 << 0.00493528865094;
    QTest::newRow("clay") << 0.068 << 0.38 << 0.008 << 1.09 << 0.2 << -50.0 << 0.0 << 0.372024997547
                          << 0.00208211997262 << 0.00014731063682;
    QTest::newRow("clay, air entry -2 cm") << 0.068 << 0.38 << 0.008 << 1.09 << 0.2 << -50.0 << -2.0
                                           << 0.372300438814 << 0.0214838243811 << 0.00014744409765;
    QTest::newRow("clay, above air entry")
        << 0.068 << 0.38 << 0.008 << 1.09 << 0.2 << -1.0 << -2.0 << 0.38 << 0.2 << 0.0;
    QTest::newRow("silt, air entry -2 cm")
        << 0.034 << 0.46 << 0.016 << 1.37 << 0.25 << -300.0 << -2.0 << 0.265985106163
        << 0.000305782283969 << 0.000256237595031;
    QTest::newRow("saturated") << 0.078 << 0.43 << 0.036 << 1.56 << 1.04 << 5.0 << 0.0 << 0.43
                               << 1.04 << 0.0;
}

void TestWetgenPhysics::hydraulicFunctions() {
    QFETCH(double, thetaR);
    QFETCH(double, thetaS);
    QFETCH(double, alpha);
    QFETCH(double, n);
    QFETCH(double, Ks);
    QFETCH(double, h);
    QFETCH(double, airEntry);
    QFETCH(double, theta);
    QFETCH(double, K);
    QFETCH(double, C);
    const HydraulicState s =
        VanGenuchtenMualem({thetaR, thetaS, alpha, n, Ks, airEntry}).evaluate(h);
    QVERIFY2(std::abs(s.theta - theta) <= 1e-9, qPrintable(QString::number(s.theta, 'g', 12)));
    QVERIFY2(std::abs(s.K - K) <= 1e-8 * K + 1e-15, qPrintable(QString::number(s.K, 'g', 12)));
    QVERIFY2(std::abs(s.capacity - C) <= 1e-7 * C + 1e-15,
             qPrintable(QString::number(s.capacity, 'g', 12)));
}

void TestWetgenPhysics::slopesOfTheHydraulicFunctions() {
    // C and dK/dh against central differences of theta and K (Newton's Jacobian uses both).
    const GardnerExponential gardner(0.05, 0.4, 0.05, 1.0);
    const VanGenuchtenMualem silt({0.034, 0.46, 0.016, 1.37, 0.25, -2});
    const VanGenuchtenMualem clay({0.068, 0.38, 0.008, 1.09, 0.2, 0});
    for (const HydraulicModel* model :
         {static_cast<const HydraulicModel*>(&gardner), static_cast<const HydraulicModel*>(&silt),
          static_cast<const HydraulicModel*>(&clay)})
        for (double h : {-0.5, -3.0, -40.0, -150.0}) {
            const double e = 1e-5 * std::abs(h);
            const HydraulicState below = model->evaluate(h - e), above = model->evaluate(h + e);
            const HydraulicState s = model->evaluate(h);
            const QString where = QString("h = %1").arg(h);
            QVERIFY2(std::abs(s.capacity - (above.theta - below.theta) / (2 * e)) <=
                         1e-6 * s.capacity,
                     qPrintable(where));
            QVERIFY2(std::abs(s.dK - (above.K - below.K) / (2 * e)) <= 1e-6 * s.dK,
                     qPrintable(where));
            if (h < -1)
                QVERIFY2(std::abs(model->head(s.theta) - h) <= 1e-8 * std::abs(h),
                         qPrintable(where));
        }
}

void TestWetgenPhysics::tableFollowsTheClosedForms_data() {
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("airEntry");
    QTest::newRow("sand") << 0.145 << 2.68 << 0.0;
    QTest::newRow("loam, air entry -2 cm") << 0.036 << 1.56 << -2.0;
    QTest::newRow("clay") << 0.008 << 1.09 << 0.0;
}

void TestWetgenPhysics::tableFollowsTheClosedForms() {
    QFETCH(double, alpha);
    QFETCH(double, n);
    QFETCH(double, airEntry);
    const VanGenuchtenMualem soil({0.05, 0.4, alpha, n, 1.0, airEntry});
    const HydraulicTable table(soil);
    for (double h = -1e-2; h > -HydraulicTable::lastHead; h *= 1.37) {
        const HydraulicState exact = soil.evaluate(h), tabled = table.evaluate(h);
        const QString where = QString("h = %1").arg(h);
        if (h > airEntry) {
            QCOMPARE(tabled.theta, 0.4);
            continue;
        }
        if (h > -HydraulicTable::firstHead)
            continue; // the linear stretch to saturation
        QVERIFY2(std::abs(tabled.theta - exact.theta) <= 1e-7, qPrintable(where));
        QVERIFY2(std::abs(tabled.K - exact.K) <= 1e-6 * exact.K, qPrintable(where));
        QVERIFY2(std::abs(tabled.capacity - exact.capacity) <= 1e-4 * exact.capacity,
                 qPrintable(where));
        QVERIFY2(std::abs(tabled.dK - exact.dK) <= 1e-4 * exact.dK, qPrintable(where));
    }
    // Wetter than the first node the functions run linearly to saturation, and continuously.
    const double first = -HydraulicTable::firstHead;
    if (airEntry == 0) {
        QVERIFY(std::abs(table.evaluate(first * 0.999999).K - soil.evaluate(first).K) <=
                1e-5 * soil.evaluate(first).K);
        QCOMPARE(table.evaluate(0.5 * first).theta, 0.5 * (0.4 + table.evaluate(first).theta));
    }
}

void TestWetgenPhysics::kirchhoffPotentialOfAGardnerSoil() {
    // Φ = Ks exp(alpha h) / alpha exactly, above saturation too (K keeps growing there).
    const double alpha = 0.05, Ks = 1.5;
    const GardnerExponential soil(0.05, 0.4, alpha, Ks);
    const KirchhoffPotential potential(soil);
    for (double h : {-2000.0, -500.0, -150.0, -20.0, -1.0, -1e-4, 0.0, 3.0}) {
        const KirchhoffPotential::Value v = potential.evaluate(h);
        const double exact = Ks * std::exp(alpha * h) / alpha;
        const QString where = QString("h = %1: %2 vs %3").arg(h).arg(v.phi).arg(exact);
        QVERIFY2(std::abs(v.phi - exact) <= 1e-6 * exact, qPrintable(where));
        QVERIFY2(std::abs(v.K - alpha * exact) <= 1e-5 * alpha * exact, qPrintable(where));
    }
}

void TestWetgenPhysics::kirchhoffMeanOfFaces_data() {
    QTest::addColumn<double>("alpha");
    QTest::addColumn<double>("n");
    QTest::addColumn<double>("airEntry");
    QTest::newRow("sand") << 0.145 << 2.68 << 0.0;
    QTest::newRow("loam") << 0.036 << 1.56 << 0.0;
    QTest::newRow("clay, air entry -2 cm") << 0.008 << 1.09 << -2.0;
}

void TestWetgenPhysics::kirchhoffMeanOfFaces() {
    // The face conductivity is the mean of K over the two heads: against Simpson's rule on a
    // fine grid in log |h| of the tabulated K, with its slopes against differences.
    QFETCH(double, alpha);
    QFETCH(double, n);
    QFETCH(double, airEntry);
    const VanGenuchtenMualem closedForm({0.05, 0.4, alpha, n, 1.0, airEntry});
    const HydraulicTable soil(closedForm);
    const KirchhoffPotential potential(soil);
    auto integral = [&](double wet, double dry) { // ∫ K dh from dry to wet, both below 0
        const int steps = 20000;
        const double u0 = std::log(-wet), u1 = std::log(-dry), du = (u1 - u0) / steps;
        double sum = 0;
        for (int i = 0; i <= steps; ++i) {
            const double u = u0 + i * du;
            const double w = i == 0 || i == steps ? 1 : (i % 2 ? 4 : 2);
            sum += w * soil.evaluate(-std::exp(u)).K * std::exp(u);
        }
        return sum * du / 3;
    };
    auto mean = [&](double ha, double hb) {
        const HydraulicState a = soil.evaluate(ha), b = soil.evaluate(hb);
        return KirchhoffPotential::mean(ha, potential.evaluate(ha), a.dK, hb,
                                        potential.evaluate(hb), b.dK);
    };
    const struct { double wet, dry; } pairs[] = {{-1, -1000}, {-10, -50}, {-3, -3.5}, {-2.5, -200}};
    for (const auto& p : pairs) {
        const KirchhoffPotential::Mean m = mean(p.wet, p.dry);
        const double exact = integral(p.wet, p.dry) / (p.wet - p.dry);
        const QString where =
            QString("%1 to %2 cm: %3 vs %4").arg(p.wet).arg(p.dry).arg(m.K).arg(exact);
        QVERIFY2(std::abs(m.K - exact) <= 1e-5 * exact, qPrintable(where));
        // It lies between the two cells' K, and far below their arithmetic mean across a front.
        QVERIFY(m.K > soil.evaluate(p.dry).K && m.K < soil.evaluate(p.wet).K);
        const double e = 1e-6;
        QVERIFY2(std::abs(m.dA - (mean(p.wet + e, p.dry).K - mean(p.wet - e, p.dry).K) / (2 * e)) <=
                     1e-4 * std::abs(m.dA) + 1e-9,
                 qPrintable(where));
        QVERIFY2(std::abs(m.dB - (mean(p.wet, p.dry + e).K - mean(p.wet, p.dry - e).K) / (2 * e)) <=
                     1e-4 * std::abs(m.dB) + 1e-9,
                 qPrintable(where));
    }
    const double across = mean(-1, -1000).K;
    QVERIFY(across < 0.5 * 0.5 * (soil.evaluate(-1).K + soil.evaluate(-1000).K));
    // Heads all but equal give K itself (to the tables' accuracy), without the rounding of
    // the difference.
    for (double h : {-700.0, -5.0, -0.01}) {
        const double k = soil.evaluate(h).K;
        QVERIFY(std::abs(mean(h, h * (1 + 1e-12)).K - k) <= 1e-4 * k);
        QVERIFY(std::abs(mean(h, h * (1 + 1e-5)).K - k) <= 1e-4 * k);
    }
}

void TestWetgenPhysics::newtonSystemsSolvedWithOlderFactors() {
    // A nonsymmetric system with a symmetric pattern (a 2D advection-diffusion stencil), then
    // the same system changed: the older factor preconditions it, and x solves both.
    const int side = 30, size = side * side;
    auto system = [&](double drift) {
        std::vector<Eigen::Triplet<double>> entries;
        for (int j = 0; j < side; ++j)
            for (int i = 0; i < side; ++i) {
                const int k = j * side + i;
                entries.emplace_back(k, k, 4.2 + 0.1 * drift * (i % 3));
                for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (i + di >= 0 && i + di < side && j + dj >= 0 && j + dj < side)
                        entries.emplace_back(k, k + di + dj * side, -1.0 + drift * (di + 2 * dj));
            }
        Eigen::SparseMatrix<double> m(size, size);
        m.setFromTriplets(entries.begin(), entries.end());
        m.makeCompressed();
        return m;
    };
    const Eigen::VectorXd rhs = Eigen::VectorXd::LinSpaced(size, -1.0, 2.0);
    JacobianSolver solver(1e-10);
    const Eigen::SparseMatrix<double> first = system(0.2);
    solver.analyzePattern(first);
    Eigen::VectorXd x;
    QVERIFY(solver.solve(first, rhs, x));
    QVERIFY((first * x - rhs).norm() <= 1e-10 * rhs.norm());
    QCOMPARE(solver.factorizations(), 1L);
    const Eigen::SparseMatrix<double> changed = system(0.25);
    QVERIFY(solver.solve(changed, rhs, x));
    QVERIFY((changed * x - rhs).norm() <= 1e-9 * rhs.norm());
    QCOMPARE(solver.factorizations(), 1L);
    // Far from the factor GMRES gives up and a new factor is made.
    const Eigen::SparseMatrix<double> far = system(-0.6);
    QVERIFY(solver.solve(far, rhs, x));
    QVERIFY((far * x - rhs).norm() <= 1e-9 * rhs.norm());
    QCOMPARE(solver.factorizations(), 2L);
}

void TestWetgenPhysics::oneDimensionalInfiltration() {
    // A constant flux over the whole surface of a wide cylinder is one-dimensional.
    const double thetaR = 0.05, thetaS = 0.45, alpha = 0.04, Ks = 1.0, h0 = -200, q = 0.5;
    const GardnerExponential soil(thetaR, thetaS, alpha, Ks);
    const AxisGrid r({0.0, 5.0, 10.0});
    const AxisGrid z = AxisGrid::outward({0.25, 0.05, 2.0}, 0, 250);
    EmitterGeometry emitter;
    emitter.flow = q * std::numbers::pi * 100.0;
    emitter.wholeSurface = true;
    SolverControls controls;
    controls.maximumStep = 0.02;
    RichardsSolver solver(soil, r, z, emitter, h0, controls);
    const double t = 10;
    solver.advanceTo(t);

    const double D = Ks / (alpha * (thetaS - thetaR)), c = Ks / (thetaS - thetaR);
    const double inflow = q - Ks * std::exp(alpha * h0);
    for (double depth : {1.0, 10.0, 25.0, 40.0, 55.0}) {
        const int j = nearestCell(z, depth);
        const double exact = exactRise(z.centre(j), t, D, c, inflow);
        const double computed = solver.theta()[solver.mesh().cell(0, j)] - soil.theta(h0);
        QVERIFY2(
            std::abs(computed - exact) < 0.002,
            qPrintable(
                QString("depth %1: %2 vs exact %3").arg(z.centre(j)).arg(computed).arg(exact)));
    }
    // The measured front lies where the exact rise falls to the threshold.
    const double threshold = 0.01;
    double lo = 0, hi = 200;
    while (hi - lo > 1e-3)
        (exactRise(0.5 * (lo + hi), t, D, c, inflow) > threshold ? lo : hi) = 0.5 * (lo + hi);
    const WettingFront front = WettingFront::measure(solver, threshold);
    QVERIFY2(std::abs(front.deepest - lo) < 0.5,
             qPrintable(QString("front %1 cm vs exact %2 cm").arg(front.deepest).arg(lo)));
    QCOMPARE(front.radius, r.end());
}

void TestWetgenPhysics::steadySourceInGardnerSoil_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("Q");
    QTest::newRow("point source, 200 cm3/h") << int(EmitterGeometry::Shape::Point) << 200.0;
    QTest::newRow("line source, 1 L/h per metre") << int(EmitterGeometry::Shape::Line) << 1000.0;
}

void TestWetgenPhysics::steadySourceInGardnerSoil() {
    QFETCH(int, shape);
    QFETCH(double, Q);
    const auto source = EmitterGeometry::Shape(shape);
    const double alpha = 0.05, Ks = 1.0, depth = 50, h0 = -150;
    const GardnerExponential soil(0.05, 0.4, alpha, Ks);
    const GradedSpacing spacing{0.5, 0.1, 5.0};
    EmitterGeometry emitter;
    emitter.placement = EmitterGeometry::Placement::Buried;
    emitter.shape = source;
    emitter.depth = depth;
    emitter.cavityRadius = 1.0;
    emitter.flow = Q;
    SolverControls controls;
    controls.maximumStep = 20;
    const AxisGrid r = AxisGrid::outward(spacing, 0, 80);
    const AxisGrid z = AxisGrid::around(spacing, depth, 150);
    RichardsSolver solver(soil, r, z, emitter, h0, controls);
    solver.advanceTo(250);
    const std::vector<double> earlier = solver.head();
    solver.advanceTo(350);

    const struct {
        double r, dz;
    } points[] = {{0.25, -10}, {5, -5},  {10, 0},    {5, 5},
                  {0.25, 10},  {15, 10}, {0.25, 25}, {20, -5}};
    for (const auto& p : points) {
        const int i = nearestCell(r, p.r), j = nearestCell(z, depth + p.dz);
        const int k = solver.mesh().cell(i, j);
        const double exact = exactHead(source, r.centre(i), z.centre(j) - depth, Q, alpha, Ks, h0);
        const QString where = QString("r %1, z %2: %3 vs exact %4")
                                  .arg(r.centre(i))
                                  .arg(z.centre(j) - depth)
                                  .arg(solver.head()[k])
                                  .arg(exact);
        QVERIFY2(std::abs(solver.head()[k] - earlier[k]) < 0.05,
                 qPrintable("not steady at " + where));
        QVERIFY2(std::abs(solver.head()[k] - exact) < 0.01 * std::abs(exact), qPrintable(where));
    }
}

void TestWetgenPhysics::waterBalanceAndGrowingFronts_data() {
    QTest::addColumn<int>("placement");
    QTest::addColumn<bool>("standard");
    const int surface = int(EmitterGeometry::Placement::Surface);
    const int buried = int(EmitterGeometry::Placement::Buried);
    QTest::newRow("loam, air entry -2 cm, surface") << surface << false;
    QTest::newRow("loam, air entry -2 cm, buried") << buried << false;
    // A fine soil with the standard functions: K bends sharply at saturation (n = 1.23) under
    // the wide ponded disk and around the pressurised cavity.
    QTest::newRow("silty clay loam, standard, surface") << surface << true;
    QTest::newRow("silty clay loam, standard, buried") << buried << true;
}

void TestWetgenPhysics::waterBalanceAndGrowingFronts() {
    QFETCH(int, placement);
    QFETCH(bool, standard);
    CaseSpec request = loamCase(EmitterGeometry::Placement(placement), 3);
    if (standard)
        request.soil = {0.089, 0.43, 0.010, 1.23, 1.68 / 24, 0};
    const CaseResult result = WettingCase::run(request, quickSettings());
    QCOMPARE(result.hours.size(), size_t(3));
    const HourResult* previous = nullptr;
    for (const HourResult& h : result.hours) {
        QVERIFY(std::abs(h.massBalanceError) < 1e-4);
        QCOMPARE(h.applied, 1.0 * h.hour);
        QVERIFY(h.r > 0 && h.zplus > 0);
        QVERIFY(h.zminus <= 0.25);
        if (previous)
            QVERIFY(h.r > previous->r && h.zplus > previous->zplus && h.zminus >= previous->zminus);
        previous = &h;
    }
    if (placement == int(EmitterGeometry::Placement::Surface))
        QCOMPARE(result.hours.back().zminus, 0.0);
    else
        QVERIFY(result.hours.back().zminus > 0.05);
}

void TestWetgenPhysics::growingMeshMatchesALargeOne() {
    WetgenSettings large = quickSettings();
    large.initialRadius = 80;
    large.initialDepth = 80;
    const CaseSpec request = loamCase(EmitterGeometry::Placement::Surface, 2);
    const CaseResult grown = WettingCase::run(request, quickSettings());
    const CaseResult whole = WettingCase::run(request, large);
    QVERIFY(grown.extensions > 0);
    QCOMPARE(whole.extensions, 0);
    const HourResult& a = grown.hours.back();
    const HourResult& b = whole.hours.back();
    QVERIFY2(std::abs(a.r - b.r) < 0.002 && std::abs(a.zplus - b.zplus) < 0.002,
             qPrintable(QString("%1 %2 vs %3 %4").arg(a.r).arg(a.zplus).arg(b.r).arg(b.zplus)));
}

// The dripper of Lazarovitch, Simunek and Shani (2005): q = q_rated ((h_in - h)/h_in)^x.
void TestWetgenPhysics::dripperDischargeAgainstItsOutletHead() {
    EmitterGeometry emitter;
    emitter.flow = 8000;
    emitter.inletHead = 1000;
    emitter.dischargeExponent = 0.5;
    const EmitterDischarge q(emitter);
    QCOMPARE(q.at(-50), 8000.0); // under suction: the rated flow
    QCOMPARE(q.at(0), 8000.0);
    QCOMPARE(q.at(750), 4000.0); // (250/1000)^0.5 = 0.5
    QCOMPARE(q.at(1000), 0.0);
    QCOMPARE(q.at(1500), 0.0);
    const double slope = (q.at(400.001) - q.at(399.999)) / 0.002;
    QVERIFY(std::abs(q.slope(400) - slope) < 1e-6 * std::abs(slope));
    QCOMPARE(q.slope(-10), 0.0);
    // A soil that takes 10 h + 1000 cm3/h meets the discharge between 0 and the inlet head.
    const double met = q.balancingHead(10, 1000);
    QVERIFY(met > 0 && met < 700);
    QVERIFY2(std::abs(10 * met + 1000 - q.at(met)) < 1e-3, qPrintable(QString::number(met)));
    // A compensating dripper gives its rated flow up to the inlet head, and no more than the
    // soil takes there.
    emitter.dischargeExponent = 0;
    const EmitterDischarge compensating(emitter);
    QVERIFY(std::abs(compensating.balancingHead(10, 0) - 800) < 1e-6);
    QVERIFY(std::abs(compensating.balancingHead(1, 0) - 1000) < 1e-6);
}

void TestWetgenPhysics::emitterDeliversWhatItsDripperDischarges_data() {
    QTest::addColumn<bool>("silty");
    QTest::addColumn<int>("placement");
    QTest::addColumn<double>("exponent");
    QTest::addColumn<double>("inletHead"); // cm
    QTest::addColumn<bool>("falls");
    const int surface = int(EmitterGeometry::Placement::Surface);
    const int buried = int(EmitterGeometry::Placement::Buried);
    // Silty clay (Ks 0.48 cm/day) takes a fraction of 8 L/h at any head a dripper has.
    QTest::newRow("silty clay, 8 L/h, buried") << true << buried << 0.5 << 1000.0 << true;
    QTest::newRow("silty clay, 8 L/h, buried, compensating at 2 m")
        << true << buried << 0.0 << 200.0 << true;
    QTest::newRow("silty clay, 8 L/h, surface") << true << surface << 0.5 << 1000.0 << false;
    QTest::newRow("sand, 0.5 L/h, buried") << false << buried << 0.5 << 1000.0 << false;
}

void TestWetgenPhysics::emitterDeliversWhatItsDripperDischarges() {
    QFETCH(bool, silty);
    QFETCH(int, placement);
    QFETCH(double, exponent);
    QFETCH(double, inletHead);
    QFETCH(bool, falls);
    CaseSpec request = loamCase(EmitterGeometry::Placement(placement), 2);
    request.soil = silty ? VanGenuchtenParameters{0.070, 0.36, 0.005, 1.09, 0.48 / 24, -2}
                         : VanGenuchtenParameters{0.045, 0.43, 0.145, 2.68, 712.8 / 24, 0};
    request.initialHead = -1000;
    request.flowRate = silty ? 8 : 0.5;
    WetgenSettings settings = quickSettings();
    settings.inletHead = inletHead;
    settings.emitterExponent = exponent;
    const CaseResult result = WettingCase::run(request, settings);
    double before = 0;
    for (const HourResult& h : result.hours) {
        const QString at = QString("hour %1: delivered %2 L of %3, head %4 m")
                               .arg(h.hour)
                               .arg(h.delivered)
                               .arg(h.applied)
                               .arg(h.emitterHead);
        QCOMPARE(h.applied, request.flowRate * h.hour);
        QVERIFY2(std::abs(h.stored + h.drained - h.delivered) < 1e-4 * h.delivered, qPrintable(at));
        QVERIFY2(h.emitterHead <= inletHead / 100, qPrintable(at));
        if (!falls) {
            QCOMPARE(h.delivered, h.applied);
            continue;
        }
        QVERIFY2(h.delivered < 0.5 * h.applied, qPrintable(at));
        // At the end of the hour the soil takes what the dripper discharges at that head
        // (the hour's mean rate is a little above it: the head still rises).
        EmitterGeometry dripper;
        dripper.flow = 8000;
        dripper.inletHead = inletHead;
        dripper.dischargeExponent = exponent;
        const double rate = (h.delivered - before) * 1000;
        const double discharge = exponent > 0 ? EmitterDischarge(dripper).at(100 * h.emitterHead)
                                              : rate; // the head sits on the inlet head
        QVERIFY2(discharge <= rate * 1.0001 && discharge > 0.7 * rate, qPrintable(at));
        if (exponent == 0)
            QVERIFY2(h.emitterHead > 0.999 * inletHead / 100, qPrintable(at));
        before = h.delivered;
    }
}

// With a mesh that grows only once water reaches its outer cells, the water ponded around a
// surface emitter in a fine soil spreads to the edge of the domain: the case stops saying so.
void TestWetgenPhysics::pondedWaterAtTheEdgeIsReported() {
    CaseSpec request = loamCase(EmitterGeometry::Placement::Surface, 2);
    request.soil = {0.070, 0.36, 0.005, 1.09, 0.48 / 24, -2};
    request.flowRate = 8;
    WetgenSettings settings = quickSettings();
    settings.edgeFraction = 0.99;
    QString stopped;
    try {
        WettingCase::run(request, settings);
    } catch (const std::runtime_error& error) {
        stopped = error.what();
    }
    QVERIFY2(stopped.contains("reached the edge of the domain"), qPrintable(stopped));
    // Grown in time, it never does.
    const CaseResult grown = WettingCase::run(request, quickSettings());
    QCOMPARE(grown.pondedToEdgeHour, 0);
    QVERIFY(pondedToEdgeNote(grown).isEmpty());
}

QTEST_GUILESS_MAIN(TestWetgenPhysics)
#include "test_physics.moc"
