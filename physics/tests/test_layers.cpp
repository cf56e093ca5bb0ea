// Checks of layered soil profiles: the solver over a profile against the uniform soil, against
// an independent fine-grid solution of one-dimensional infiltration, its water balance and grid
// convergence across an interface, and the capillary barrier under loam over sand.
#include "physics/ProfileAxis.h"
#include "physics/RichardsSolver.h"
#include "physics/TabulatedProfile.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"
#include "physics/WettingFront.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

// Class means of Carsel and Parrish (1988), Ks in cm/h, the standard functions.
const VanGenuchtenParameters loam{0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
// Ks is about 4.4 cm/h, over four times the loam's 1.04 cm/h, so the two give a clear contrast in
// either order.
const VanGenuchtenParameters sandyLoam{0.065, 0.41, 0.075, 1.89, 106.1 / 24, 0};
// Ks is 29.7 cm/h when saturated, but with the largest alpha and n of the three this soil conducts
// very little once dry, which the capillary barrier check relies on.
const VanGenuchtenParameters sand{0.045, 0.43, 0.145, 2.68, 712.8 / 24, 0};

// One-dimensional infiltration at a constant flux into a layered column with free drainage at
// its foot, solved independently of the solver under test: the closed-form functions, cells of
// one size, the mixed form iterated by Picard's method (Celia, Bouloutas and Zarba 1990) with
// a tridiagonal solve. Water contents of the cells, from the surface down.
class ReferenceColumn {
public:
    // `tops` holds the upper depth of each soil in ascending order, the first being the surface,
    // and `soils` needs an entry for each top.
    ReferenceColumn(const std::vector<VanGenuchtenParameters>& soils,
                    const std::vector<double>& tops, double depth, int cells, double initialHead)
        : dz(depth / cells), h(cells, initialHead) {
        for (int i = 0; i < cells; ++i) {
            size_t layer = 0;
            // A cell takes the soil at its centre. With cells of 0.1 cm and a top at 8 cm, cell 79
            // (centre 7.95) is in the upper soil and cell 80 (8.05) in the lower.
            while (layer + 1 < tops.size() && (i + 0.5) * dz >= tops[layer + 1])
                ++layer;
            models.emplace_back(soils[layer]);
        }
    }

    // Advances the column by implicit steps, each repeated until the heads settle. The heads stay
    // in `h` afterwards, so a second call would go on from the state the first one left.
    std::vector<double> thetaAfter(double hours, double flux) {
        const int n = int(h.size());
        std::vector<double> theta = evaluate().theta;
        double t = 0, dt = 1e-4;
        while (t < hours) {
            // The last step is cut to the time left; `dt` itself keeps the length that the step
            // control chose.
            const double step = std::min(dt, hours - t);
            std::vector<double> hNew = h;
            int iterations = 0;
            double change = 1;
            // Allows at most 59 solves. On convergence the first test fails before the counter
            // moves, so `iterations` is then the number of solves made.
            while (change > 1e-7 && ++iterations < 60) {
                const State s = evaluate(hNew);
                std::vector<double> lower(n), diagonal(n), upper(n), right(n);
                for (int i = 0; i < n; ++i) {
                    // Inner faces take the arithmetic mean of K. The top face has no K because the
                    // given flux replaces it, and the foot uses the last cell's own K, which is
                    // drainage under gravity alone.
                    const double kUp = i > 0 ? 0.5 * (s.K[i - 1] + s.K[i]) : 0.0;
                    const double kDown = i + 1 < n ? 0.5 * (s.K[i] + s.K[i + 1]) : s.K[i];
                    // Zero at either end of the column, where there is no neighbour to exchange
                    // water with by a difference of heads.
                    const double a = i > 0 ? kUp / dz : 0.0, b = i + 1 < n ? kDown / dz : 0.0;
                    const double storage = dz * s.C[i] / step;
                    lower[i] = -a;
                    upper[i] = -b;
                    diagonal[i] = storage + a + b;
                    // The storage term with hNew cancels against the one on the diagonal once the
                    // heads settle. What remains is the true change of water content from `theta`,
                    // the start of the step, so the step keeps its water balance. The last two
                    // terms are gravity's flow in from above and out below.
                    right[i] = storage * hNew[i] - dz * (s.theta[i] - theta[i]) / step +
                               (i > 0 ? kUp : flux) - kDown;
                }
                const std::vector<double> solved = tridiagonal(lower, diagonal, upper, right);
                change = 0;
                for (int i = 0; i < n; ++i) {
                    // The 1 in the divisor makes the test absolute near a head of 0 and relative
                    // for large ones: at -200 cm a change of 0.00002 cm just about meets 1e-7.
                    change =
                        std::max(change, std::abs(solved[i] - hNew[i]) / (1 + std::abs(hNew[i])));
                    hNew[i] = solved[i];
                }
            }
            // A step that has not settled is dropped. `h`, `theta` and `t` are still those of its
            // start, so the loop simply tries again with half the length.
            if (change > 1e-7) {
                dt *= 0.5;
                continue;
            }
            h = hNew;
            theta = evaluate().theta;
            t += step;
            // Fewer than 5 solves lengthen the next step by a fifth, up to 0.01 h; a slower step
            // keeps its length.
            dt = std::min(iterations < 5 ? 1.2 * dt : dt, 0.01);
        }
        return theta;
    }

    double dz;

private:
    struct State {
        std::vector<double> theta, K, C;
    };
    // Heads are matched to `models` by place, so the list must be in cell order and no longer than
    // the column.
    State evaluate(const std::vector<double>& heads) const {
        State s;
        for (size_t i = 0; i < heads.size(); ++i) {
            const HydraulicState e = models[i].evaluate(heads[i]);
            s.theta.push_back(e.theta);
            s.K.push_back(e.K);
            s.C.push_back(e.capacity);
        }
        return s;
    }
    State evaluate() const { return evaluate(h); }
    // Solves the tridiagonal system by one elimination downwards and one substitution upwards. The
    // lists are passed by value because the elimination overwrites b and d. There is no pivoting:
    // the storage term, with a capacity that is not negative, keeps each diagonal at least as
    // large as its two neighbours together.
    static std::vector<double> tridiagonal(std::vector<double> a, std::vector<double> b,
                                           std::vector<double> c, std::vector<double> d) {
        const size_t n = b.size();
        for (size_t i = 1; i < n; ++i) {
            const double w = a[i] / b[i - 1];
            b[i] -= w * c[i - 1];
            d[i] -= w * d[i - 1];
        }
        std::vector<double> x(n);
        x[n - 1] = d[n - 1] / b[n - 1];
        // The test comes before the decrement, so the body runs from n - 2 down to 0 although the
        // index is unsigned, and not at all for a single cell.
        for (size_t i = n - 1; i-- > 0;)
            x[i] = (d[i] - c[i] * x[i + 1]) / b[i];
        return x;
    }

    std::vector<double> h;
    // One model for each cell, so that evaluating a cell needs no search for its layer.
    std::vector<VanGenuchtenMualem> models;
};

// The depth where the rise of water content over the initial falls to the threshold, from
// water contents at depths `z`.
double frontDepth(const std::vector<double>& z, const std::vector<double>& rise, double threshold) {
    // Looks down from the surface for the first point below the threshold, so the first rise must
    // be at or above it. Depths 10.05 and 10.15 with rises 0.014 and 0.004 give 10.05 + 0.4 x 0.1
    // = 10.09 at a threshold of 0.01. If no point falls below, the last depth is returned.
    for (size_t i = 1; i < z.size(); ++i)
        if (rise[i] < threshold)
            return z[i - 1] +
                   (rise[i - 1] - threshold) / (rise[i - 1] - rise[i]) * (z[i] - z[i - 1]);
    return z.back();
}

// A flux over the whole top of a wide cylinder: the solver's one-dimensional infiltration.
struct Column {
    // In cm and hours: 0.6 cm/h for 6 h puts 3.6 cm of water into the column.
    const double depth = 60, flux = 0.6, initialHead = -200, hours = 6, interface = 8;
    const std::vector<VanGenuchtenParameters> soils;

    std::vector<double> tops() const { return {0.0, interface}; }

    // Water contents by depth and the solver after the hours, on cells `refine` times finer
    // than the database's.
    struct Result {
        // Cell j lies between faces[j] and faces[j + 1], which is how profileDifference finds the
        // cell at a depth.
        std::vector<double> z, faces, theta;
        double front = 0, balance = 0;
        int cells = 0;
    };
    // Runs the solver under test on the two soils and collects its profile, front and water
    // balance in the form that the reference is compared with.
    Result solved(double refine) const {
        const WetgenSettings settings = WetgenSettings().refined(refine);
        const TabulatedProfile tables(soils[0], {{"lower", soils[1], interface}});
        // Giving the interface to the axis puts a face on it, so no cell holds both soils.
        const ProfileAxis axis(settings.spacing, 0, {interface});
        const AxisGrid z = axis.initial(depth);
        EmitterGeometry emitter;
        // The top of a cylinder of radius 10 cm, the outer face of the radial grid below, has an
        // area of 100 pi cm2. The flow is thus about 188.5 cm3/h.
        emitter.flow = flux * std::numbers::pi * 100.0;
        emitter.wholeSurface = true;
        SolverControls controls;
        // Steps of at most 0.02 h mean at least 300 of them over the 6 hours.
        controls.maximumStep = 0.02;
        RichardsSolver solver(tables.profile(), AxisGrid({0.0, 5.0, 10.0}), z, emitter, initialHead,
                              controls);
        solver.advanceTo(hours);
        Result r;
        std::vector<double> rise;
        for (int j = 0; j < z.cells(); ++j) {
            // The innermost column can stand for the whole row, because water enters evenly over
            // the top and the flow is vertical.
            const int k = solver.mesh().cell(0, j);
            r.z.push_back(z.centre(j));
            r.theta.push_back(solver.theta()[k]);
            rise.push_back(solver.theta()[k] - solver.initialTheta(k));
        }
        r.front = WettingFront::measure(solver, threshold).deepest;
        r.balance = (solver.storedWater() + solver.drainedWater() - solver.appliedWater()) /
                    solver.appliedWater();
        r.cells = z.cells();
        r.faces = z.faces();
        return r;
    }
    struct Reference {
        std::vector<double> z, theta;
        double front = 0;
    };
    // 600 cells over 60 cm are 0.1 cm each, so the interface at 8 cm falls between two of them and
    // no reference cell mixes the soils.
    Reference reference() const {
        ReferenceColumn column(soils, tops(), depth, 600, initialHead);
        Reference ref;
        ref.theta = column.thetaAfter(hours, flux);
        std::vector<double> rise;
        for (size_t i = 0; i < ref.theta.size(); ++i) {
            ref.z.push_back((i + 0.5) * column.dz);
            // Both soils start at the same head but not at the same water content, so the rise
            // needs the initial value of the cell's own soil.
            const VanGenuchtenMualem soil(soils[ref.z.back() < interface ? 0 : 1]);
            rise.push_back(ref.theta[i] - soil.theta(initialHead));
        }
        ref.front = frontDepth(ref.z, rise, threshold);
        return ref;
    }
    // Shared by both solutions, so their fronts are taken at the same rise.
    static constexpr double threshold = 0.01;
};

// The difference of the water-content profile from the reference, integrated over depth (cm
// of water), with the reference's cells.
double profileDifference(const Column::Result& r, const Column::Reference& ref) {
    // The reference cells are all of one size, so the first two centres give it.
    const double dz = ref.z[1] - ref.z[0];
    double sum = 0;
    size_t j = 0;
    for (size_t i = 0; i < ref.z.size(); ++i) {
        // Both lists run downwards, so j only moves forward. It stops at the solver cell that
        // holds the reference centre, or at the last cell for centres beyond it.
        while (j + 1 < r.z.size() && r.faces[j + 1] <= ref.z[i])
            ++j;
        sum += std::abs(r.theta[j] - ref.theta[i]) * dz;
    }
    return sum;
}

// The threshold stays 0, so the settings' rule decides it. The tests add layers to this case or
// change its soil.
CaseSpec loamCase(EmitterGeometry::Placement placement, int hours) {
    CaseSpec request;
    request.soil = loam;
    request.initialHead = -300;
    request.flowRate = 1;
    request.placement = placement;
    request.hours = hours;
    return request;
}

// Water (cm3) gained below a depth, and in all, after `hours` of a surface emitter of 0.5 L/h
// over a profile.
struct Held {
    double below = 0, applied = 0;
};
// Runs the solver directly on a fixed mesh 40 cm wide and 50 cm deep. Choosing the same soil twice
// gives the uniform profile with the same cells, which makes the results comparable.
Held waterBelow(const VanGenuchtenParameters& top, const VanGenuchtenParameters& under,
                double interface, double hours) {
    const WetgenSettings settings;
    const TabulatedProfile tables(top, {{"under", under, interface}});
    const ProfileAxis axis(settings.spacing, 0, {interface});
    EmitterGeometry emitter;
    // In cm3/h, the solver's unit here, while CaseSpec takes L/h.
    emitter.flow = 500;
    RichardsSolver solver(tables.profile(), AxisGrid::outward(settings.spacing, 0, 40),
                          axis.initial(50), emitter, -1000, settings.controls);
    solver.advanceTo(hours);
    Held held{0, solver.appliedWater()};
    const AxisymmetricMesh& mesh = solver.mesh();
    // The interface is a face of the mesh, so comparing centres assigns each cell wholly to one
    // side. Volume times rise gives the water gained in cm3.
    for (int k = 0; k < mesh.cellCount(); ++k)
        if (mesh.z().centre(mesh.row(k)) > interface)
            held.below += mesh.volume(k) * (solver.theta()[k] - solver.initialTheta(k));
    return held;
}

} // namespace

// Qt Test runs each private slot as a test, and calls a slot ending in _data first to supply the
// rows of the test it is named after.
class TestSoilLayers : public QObject {
    Q_OBJECT

private slots:
    void profileAxisHasAFaceOnEachInterface();
    void identicalLayersGiveTheUniformFronts_data();
    void identicalLayersGiveTheUniformFronts();
    void layeredInfiltrationMatchesAFineGrid_data();
    void layeredInfiltrationMatchesAFineGrid();
    void gridConvergesAcrossAnInterface();
    void waterBalanceAcrossInterfaces_data();
    void waterBalanceAcrossInterfaces();
    void capillaryBarrierUnderLoamOverSand();
    void badLayersAreRefused_data();
    void badLayersAreRefused();
};

void TestSoilLayers::profileAxisHasAFaceOnEachInterface() {
    const WetgenSettings settings;
    for (double origin : {0.0, 25.0}) {
        // The depths at 12.3 and 12.4 cm lie closer together than the smallest regular cell of 0.5
        // cm, and 137.3 cm is below the first mesh, so its face can only be checked after the
        // extension.
        const ProfileAxis axis(settings.spacing, origin, {12.3, 12.4, 40.0, 137.3});
        const AxisGrid first = axis.initial(30);
        const AxisGrid z = axis.extendedTo(first, 200);
        // The extended axis must begin with exactly the faces of the first one, so that growing
        // adds cells without moving any.
        QVERIFY(std::equal(first.faces().begin(), first.faces().end(), z.faces().begin()));
        // The depths are compared exactly, and a count of 1 also rules out a doubled face, which
        // would leave a cell of no size.
        for (double depth : {12.3, 12.4, 40.0, 137.3, origin})
            QVERIFY2(std::count(z.faces().begin(), z.faces().end(), depth) == 1,
                     qPrintable(QString("no face at %1 cm").arg(depth)));
        for (int k = 0; k < z.cells(); ++k)
            QVERIFY2(z.size(k) > 0, qPrintable(QString("cell at %1 cm").arg(z.face(k))));
    }
    // Without interfaces the axis is the uniform soil's.
    const ProfileAxis plain(settings.spacing, 25, {});
    QCOMPARE(plain.initial(30).faces(), AxisGrid::around(settings.spacing, 25, 30).faces());
}

void TestSoilLayers::identicalLayersGiveTheUniformFronts_data() {
    QTest::addColumn<int>("placement");
    QTest::newRow("surface") << int(EmitterGeometry::Placement::Surface);
    QTest::newRow("buried") << int(EmitterGeometry::Placement::Buried);
}

// Splitting a loam into layers of the same loam must leave its fronts as they were. The interface
// at 30 cm lies 0.05 m below the buried emitter's 25 cm, and the one at 10 cm lies 0.10 m below
// the surface, hence the two depths in the last check.
void TestSoilLayers::identicalLayersGiveTheUniformFronts() {
    QFETCH(int, placement);
    const CaseSpec uniform = loamCase(EmitterGeometry::Placement(placement), 3);
    CaseSpec layered = uniform;
    layered.layers = {{"Loam", loam, 10.0}, {"Loam", loam, 30.0}};
    // A pressure-compensating dripper delivers its rated flow to both (the cavity head stays
    // below the inlet head), so that the fronts differ by the layers' mesh alone.
    WetgenSettings settings;
    settings.emitterExponent = 0;
    const CaseResult a = WettingCase::run(uniform, settings);
    const CaseResult b = WettingCase::run(layered, settings);
    for (size_t h = 0; h < a.hours.size(); ++h) {
        const HourResult &x = a.hours[h], &y = b.hours[h];
        const QString what = QString("hour %1: %2 %3 %4 vs %5 %6 %7")
                                 .arg(x.hour)
                                 .arg(x.r)
                                 .arg(x.zplus)
                                 .arg(x.zminus)
                                 .arg(y.r)
                                 .arg(y.zplus)
                                 .arg(y.zminus);
        // The tolerance is 0.5 % of the uniform soil's value, so where that is 0 the layered one
        // must be 0 too.
        QVERIFY2(std::abs(y.r - x.r) <= 0.005 * x.r, qPrintable(what));
        QVERIFY2(std::abs(y.zplus - x.zplus) <= 0.005 * x.zplus, qPrintable(what));
        QVERIFY2(std::abs(y.zminus - x.zminus) <= 0.005 * x.zminus, qPrintable(what));
    }
    // The front passed an interface.
    QVERIFY(b.hours.back().zplus > (placement ? 0.05 : 0.10));
}

void TestSoilLayers::layeredInfiltrationMatchesAFineGrid_data() {
    QTest::addColumn<VanGenuchtenParameters>("top");
    QTest::addColumn<VanGenuchtenParameters>("under");
    QTest::newRow("sandy loam over loam") << sandyLoam << loam;
    QTest::newRow("loam over sandy loam") << loam << sandyLoam;
}

// Compares front depth, water-content profile and water balance with the reference, as a front in
// the right place could still hide a wrong profile behind it.
void TestSoilLayers::layeredInfiltrationMatchesAFineGrid() {
    QFETCH(VanGenuchtenParameters, top);
    QFETCH(VanGenuchtenParameters, under);
    const Column column{.soils = {top, under}};
    const Column::Reference ref = column.reference();
    const Column::Result r = column.solved(1);
    // The reference front has to be more than 5 cm past the interface, or the comparison would say
    // little about the lower soil.
    QVERIFY2(ref.front > column.interface + 5, qPrintable(QString::number(ref.front)));
    // Within the cell at the front (0.9 cm).
    QVERIFY2(std::abs(r.front - ref.front) < 0.9,
             qPrintable(QString("front %1 cm vs %2 cm").arg(r.front).arg(ref.front)));
    // Off by less than 2 % of the water that went in.
    const double off = profileDifference(r, ref);
    // 2 % of the 3.6 cm applied is 0.072 cm.
    QVERIFY2(off < 0.02 * column.flux * column.hours,
             qPrintable(QString("water content off by %1 cm").arg(off)));
    // The water that crossed the interface is neither lost nor made.
    QVERIFY2(std::abs(r.balance) < 1e-5, qPrintable(QString::number(r.balance)));
}

// Solves the same column on cells twice the usual size, the usual size and half of it, against one
// reference.
void TestSoilLayers::gridConvergesAcrossAnInterface() {
    const Column column{.soils = {loam, sandyLoam}};
    const Column::Reference ref = column.reference();
    std::vector<double> errors;
    QString table;
    for (double refine : {0.5, 1.0, 2.0}) {
        const Column::Result r = column.solved(refine);
        errors.push_back(profileDifference(r, ref));
        table += QString(" refine %1: %2 cells, front %3 cm, profile off by %4 cm;")
                     .arg(refine)
                     .arg(r.cells)
                     .arg(r.front)
                     .arg(errors.back());
    }
    qInfo("reference front %g cm;%s", ref.front, qPrintable(table));
    // Each halving of the cells must bring the error below 0.7 of the one before. An error in
    // proportion to cell size would fall to 0.5, which leaves some margin.
    QVERIFY2(errors[1] < 0.7 * errors[0] && errors[2] < 0.7 * errors[1], qPrintable(table));
}

void TestSoilLayers::waterBalanceAcrossInterfaces_data() {
    QTest::addColumn<int>("placement");
    QTest::newRow("surface") << int(EmitterGeometry::Placement::Surface);
    QTest::newRow("buried") << int(EmitterGeometry::Placement::Buried);
}

void TestSoilLayers::waterBalanceAcrossInterfaces() {
    QFETCH(int, placement);
    CaseSpec request = loamCase(EmitterGeometry::Placement(placement), 3);
    request.soil = sandyLoam;
    // With the buried emitter at 25 cm, the source sits in the upper loam, 5 cm above the sand.
    request.layers = {{"Loam", loam, 10.0}, {"Sand", sand, 30.0}, {"Loam", loam, 45.0}};
    const CaseResult result = WettingCase::run(request, WetgenSettings());
    for (const HourResult& h : result.hours)
        QVERIFY2(std::abs(h.massBalanceError) < 1e-4,
                 qPrintable(QString("hour %1: %2").arg(h.hour).arg(h.massBalanceError)));
    // The front passed the first interface (surface) or the second (buried).
    QVERIFY(result.hours.back().zplus > (placement ? 0.05 : 0.10));
}

// Dry sand conducts little at the suction that still holds water in a loam, so water gathers above
// the interface before it enters. The uniform loam gives the measure for this, and the reversed
// order shows that an interface alone does not hold water back.
void TestSoilLayers::capillaryBarrierUnderLoamOverSand() {
    // Loam over sand keeps the water in the loam at first; sand over loam lets it through.
    const double interface = 10, hours = 3;
    const Held loamOverSand = waterBelow(loam, sand, interface, hours);
    const Held loamAlone = waterBelow(loam, loam, interface, hours);
    const Held sandOverLoam = waterBelow(sand, loam, interface, hours);
    const QString figures = QString("below %1 cm: loam over sand %2, loam %3, sand over loam %4 "
                                    "of %5 cm3")
                                .arg(interface)
                                .arg(loamOverSand.below)
                                .arg(loamAlone.below)
                                .arg(sandOverLoam.below)
                                .arg(loamOverSand.applied);
    qInfo("%s", qPrintable(figures));
    // The sand must have gained less than half of what the same depth of loam gains.
    QVERIFY2(loamOverSand.below < 0.5 * loamAlone.below, qPrintable(figures));
    // 500 cm3/h over 3 h is 1500 cm3, so more than 300 cm3 must have passed into the loam.
    QVERIFY2(sandOverLoam.below > 0.2 * sandOverLoam.applied, qPrintable(figures));
}

// The tops are in cm while the messages speak of metres, so 30 appears as 0.3. An empty message
// marks a profile to be accepted. The limit of 500 cm is itself refused, which the rows with 499
// and 500 pin down from both sides.
void TestSoilLayers::badLayersAreRefused_data() {
    QTest::addColumn<std::vector<double>>("tops");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine") << std::vector<double>{10, 20, 499} << QString();
    QTest::newRow("at the surface") << std::vector<double>{0} << "layer 2 (L2): its top at 0 m";
    QTest::newRow("above the surface")
        << std::vector<double>{30, -5}
        << "layer 3 (L3): its top at -0.05 m is not below the surface";
    QTest::newRow("not deeper") << std::vector<double>{30, 30}
                                << "layer 3 (L3): its top at 0.3 m is not below the top of "
                                   "the layer above it, 0.3 m";
    QTest::newRow("below the domain")
        << std::vector<double>{10, 500} << "layer 3 (L3): its top at 5 m lies below the domain";
    // The surface soil counts as layer 1, so four tops make five layers.
    QTest::newRow("five layers") << std::vector<double>{10, 20, 30, 40}
                                 << "layer 5 (L5): a soil profile has at most 4 layers";
}

void TestSoilLayers::badLayersAreRefused() {
    QFETCH(std::vector<double>, tops);
    QFETCH(QString, message);
    CaseSpec request = loamCase(EmitterGeometry::Placement::Surface, 1);
    for (size_t i = 0; i < tops.size(); ++i)
        request.layers.push_back({QString("L%1").arg(i + 2), sand, tops[i]});
    const QString problem = SoilLayer::problem(request.layers, WetgenSettings().profileDepth);
    // Only the beginning of the message is compared, so its further wording may change without
    // breaking the test.
    QVERIFY2(message.isEmpty() ? problem.isEmpty() : problem.startsWith(message),
             qPrintable(problem));
    // The run is tried for refused profiles only: it must throw the same refusal as
    // std::invalid_argument, and the accepted row costs no simulation.
    if (!message.isEmpty())
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 WettingCase::run(request, WetgenSettings()));
}

QTEST_GUILESS_MAIN(TestSoilLayers)
#include "test_layers.moc"
