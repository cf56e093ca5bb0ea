/*
 * Turns a build's settings, layout and results into the key/value rows that tell how the database
 * was computed. Helpers fill sentences with the settings and solver constants in use, and
 * entries() puts the rows in a fixed order. The prose around the numbers is constant, so a change
 * to the equations or the solver has to be made in the text too. runKeys() and shardKeys() pick
 * rows by key, so their strings must match those in entries().
 */
#include "frontdb/Provenance.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/SoilModel.h"
#include "physics/HydraulicTable.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace {

// Numbers take Qt's short form of up to six significant digits, so rates of 0.5 and 2 give "0.5, 2
// L/h".
QString flows(const DatabaseLayout& layout) {
    QStringList list;
    for (double f : layout.flowRates)
        list << QString::number(f);
    return list.join(", ") + " L/h";
}

// The two-string arg() fills %1 and %2 together and the head then takes %3: a state "dry" with
// suffix "D" and head -1000 reads "dry (tables -D): h = -1000 cm".
QString states(const DatabaseLayout& layout) {
    QStringList list;
    for (const InitialState& st : layout.states)
        list << QString("%1 (tables -%2): h = %3 cm").arg(st.name, st.suffix).arg(st.head);
    return list.join("; ");
}

QString sizes(const GradedSpacing& g) {
    const QString near =
        QString("size = %1 x distance, at least %2 cm").arg(g.growth).arg(g.minimum);
    // A plateau that ends more than a million times the largest cell size away is left out of the
    // text: with a maximum of 5 cm, the short form is used for an end beyond 5,000,000 cm.
    if (g.plateauEnd > g.maximum * 1e6)
        return near + QString(" and at most %1 cm").arg(g.maximum);
    // %1 and %2 occur several times; one arg() replaces every occurrence of the lowest marker
    // left, so each value is passed once, in the order of the numbers.
    return near + QString(", at most %1 cm out to %2 cm, then %1 cm + %3 x (distance - %2 cm) "
                          "(cells growing by %4 % from one to the next), at most %5 cm")
                      .arg(g.plateau)
                      .arg(g.plateauEnd)
                      .arg(g.farGrowth)
                      .arg(100 * g.farGrowth / g.plateau)
                      .arg(g.maximum);
}

// The text of sizes() goes in first. It may bring a bare percent sign, which is followed by a
// space and so is no marker to the arg() calls after it.
QString grid(const WetgenSettings& s) {
    return QString("Cell-centred finite volumes on a tensor (r, z) mesh graded by distance from "
                   "the emitter (r from the axis; z from the surface, or from the emitter depth "
                   "both ways when buried): %1. The "
                   "mesh starts at %2 cm radius x %3 cm below the emitter and grows by a factor "
                   "%4 whenever a rise of water content of %5 x threshold reaches beyond %6 of its "
                   "radius or depth, so no front comes near an edge; final sizes per case in "
                   "CaseLog.")
        .arg(sizes(s.spacing))
        .arg(s.initialRadius)
        .arg(s.initialDepth)
        .arg(s.extension)
        .arg(s.edgeLevel)
        .arg(s.edgeFraction);
}

// arg() fills the lowest marker number first, wherever it stands in the sentence. The values below
// therefore follow the numbers, not the reading order: %11, %12 and %13 appear early in the text
// but are passed last. A new value takes the next free number and goes at the end of the chain, or
// every later marker has to be renumbered.
QString tolerances(const WetgenSettings& s) {
    const SolverControls& c = s.controls;
    return QString("Newton iteration with the exact Jacobian until the largest change between "
                   "iterations is at most %1 in water content, %2 cm + %3 x |h| in pressure head "
                   "and %11 in the wetted part of the outer ring; at most %4 iterations after "
                   "each change of the ponded disk. Each Newton system is solved to %12 of its "
                   "residual by GMRES preconditioned with an earlier LU factor of the Jacobian, "
                   "refactorised when GMRES needs more than %13 iterations. Time steps from %5 h, "
                   "up to %6 h, x%7 after at most %8 iterations, x%9 after %10 or more, halved "
                   "on failure; every whole hour is a step end.")
        .arg(c.thetaTolerance)
        .arg(c.headTolerance)
        .arg(c.headRelativeTolerance)
        .arg(c.maxIterations)
        .arg(c.initialStep)
        .arg(c.maximumStep)
        .arg(c.stepGrowth)
        .arg(c.fastIterations)
        .arg(c.stepShrink)
        .arg(c.slowIterations)
        .arg(c.ringTolerance)
        .arg(c.linearTolerance)
        .arg(JacobianSolver::refactorAfter);
}

// States the rule by n for all soils together; modelPerSoil() gives its outcome for each one. The
// last marker takes a whole sentence, chosen by kirchhoffMean, so the text names the face
// conductivity the solver was set to. firstHead goes in with its sign turned, while
// thetaVariableBelow is shown as it stands.
QString model(const WetgenSettings& s) {
    return QString("Axisymmetric Richards equation in mixed form, z downward; van Genuchten-Mualem "
                   "hydraulic functions (m = 1 - 1/n, pore connectivity l = 0.5), the standard "
                   "ones for every soil with n >= %1; below that (the slope of K at saturation "
                   "grows without bound as |h|^(n-2) and the time steps collapse under a wide "
                   "ponded disk) with an air-entry head of %2 cm (Vogel, van Genuchten and "
                   "Cislerova 2001), see ModelPerSoil. Evaluated from tables (cubic Hermite in "
                   "log |h|, %3 nodes a decade; without an air-entry head linear in h from %4 cm "
                   "to saturation). "
                   "Implicit in time with lumped storage, Newton's method with the exact "
                   "Jacobian, in water content for unsaturated cells below %5 cm (primary "
                   "variable switching). %6")
        .arg(s.standardFromN)
        .arg(s.airEntryHead)
        .arg(HydraulicTable::nodesPerDecade)
        .arg(-HydraulicTable::firstHead)
        .arg(RichardsSolver::thetaVariableBelow)
        .arg(s.controls.kirchhoffMean
                 ? "Conductivity at faces (FaceConductivity Kirchhoff): between two cells of one "
                   "soil the mean of K over their heads, (Phi(h1) - Phi(h2)) / (h1 - h2) with "
                   "the matric flux potential Phi = integral of K dh (Haverkamp and Vauclin "
                   "1979), between two soils the arithmetic mean of their K."
                 : "Arithmetic mean conductivity at faces (FaceConductivity arithmetic).");
}

QString modelPerSoil(const BuildResult& b) {
    QStringList list;
    for (const SoilRecord& soil : b.plan.soils) {
        // Taken from SoilModel rather than worked out here from n, since a soil may carry an
        // air-entry head of its own. A negative head is printed, such as "Clay: air-entry head -2
        // cm"; 0 means the standard functions.
        const double hs = SoilModel::airEntryOf(soil, b.plan.settings);
        list << soil.name + (hs < 0 ? QString(": air-entry head %1 cm").arg(hs) : ": standard");
    }
    return list.join("; ") + ".";
}

// The smaller of the two terms decides. With a rise of 0.02 and a fraction of 0.5, a soil with
// thetaS 0.45 that starts at 0.15 has 0.15 of half room and keeps 0.02, while one that starts at
// 0.43 has only 0.02 of room and gets 0.01.
QString threshold(const WetgenSettings& s) {
    return QString("The wetted zone is the region connected to the emitter where theta - "
                   "theta_initial >= min(%1, %2 x (thetaS - theta_initial)). A rise of %1 is about "
                   "the smallest change a field measurement of water content (gravimetric "
                   "sampling, TDR) resolves, and the front is steep, so its position hardly "
                   "depends on the exact value; in fine soils that start wet the room left "
                   "below saturation is small, and the fraction keeps the threshold within the "
                   "steep part of the front. Front positions are interpolated linearly between "
                   "cell centres. r: largest radius; zplus (z): deepest point below the emitter "
                   "(surface); zminus: highest point above a buried emitter, at most its depth.")
        .arg(s.thresholdRise)
        .arg(s.roomFraction);
}

// Starts from 0, which is also the answer for a build without cases. Values are compared with
// their sign, so the cases' figures are taken to be magnitudes.
double worstMassBalance(const BuildResult& b) {
    double worst = 0;
    for (const CaseResult& r : b.results)
        worst = std::max(worst, r.worstMassBalance);
    return worst;
}

// A merged build names its shards instead of a thread count, and its seconds are worded as
// computing time in all rather than elapsed time. The 'f' format with no decimals keeps long times
// readable: 1234567 s would otherwise print as 1.23457e+06.
QString build(const BuildResult& b) {
    if (b.mergedShards > 0)
        return QString("%1 cases computed in %2 shard%3, %4 s of computing in all.")
            .arg(b.results.size())
            .arg(b.mergedShards)
            .arg(b.mergedShards == 1 ? "" : "s")
            .arg(b.seconds, 0, 'f', 0);
    return QString("%1 cases on %2 threads in %3 s.")
        .arg(b.results.size())
        .arg(b.threads)
        .arg(b.seconds, 0, 'f', 0);
}

} // namespace

// Date is the time of this call in UTC, so two calls for the same build can differ in that row.
// The inlet head is held in cm and written in metres: 1000 becomes "10".
std::vector<std::pair<QString, QString>> Provenance::entries(const BuildResult& b) {
    const WetgenSettings& s = b.plan.settings;
    const DatabaseLayout& layout = b.plan.layout;
    std::vector<std::pair<QString, QString>> list{
        {"Generator", QString("ombrix-wetgen %1").arg(OMBRIX_WETGEN_VERSION)},
        {"Date", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {"Model", model(s)},
        {"ModelPerSoil", modelPerSoil(b)},
        {"SoilDataSource", b.plan.soilSource},
        {"FlowRates", flows(layout)},
        {"Hours", QString("1 to %1").arg(layout.hours)},
        {"InitialStates", states(layout) + ", uniform over the domain."},
        {"Emitters",
         QString("Surface: the flow enters the cell on the axis under suction; once its water "
                 "would need a positive head it ponds: the wetted disk is held at a head of 0 and "
                 "spreads ring by ring, the outer ring wetted in the part that takes the rest of "
                 "the flow, so the ponded area grows until the soil takes the whole flow. "
                 "Buried: a cavity of radius %1 cm on the axis at %2 cm depth takes the water "
                 "through its wall; its head rises as the soil needs, and its dripper "
                 "discharges q = q_rated ((h_in - h)/h_in)^x against a head h above 0 "
                 "(Lazarovitch, Simunek and Shani 2005), h_in and x in InletHeadM and "
                 "EmitterExponent: the head never exceeds h_in, and EmitterDelivery holds the "
                 "water delivered. Contact conductance: Ks over half a cell.")
             .arg(s.cavityRadius)
             .arg(s.emitterDepth)},
        {"InletHeadM", QString::number(s.inletHead / 100)},
        {"FaceConductivity", s.faceConductivityName()},
        {"EmitterExponent", QString::number(s.emitterExponent)},
        {"Boundaries", "No flow through the rest of the surface and through the outer side; "
                       "free drainage (unit gradient) at the bottom."},
        {"Grid", grid(s)},
        {"Tolerances", tolerances(s)},
        {"Threshold", threshold(s)},
        {"MassBalance",
         QString("(stored + drained - delivered) / delivered within %1 in every case and hour; "
                 "worst %2.")
             .arg(s.massBalanceLimit)
             .arg(worstMassBalance(b))},
        {"Build", build(b)},
    };
    // A whole build, 1/1, gets no such row; the second of eight shards gets "2/8".
    if (!b.plan.shard.whole())
        list.emplace_back("Shard", b.plan.shard.text());
    return list;
}

// The list is built on the first call and lives until the program ends, so the reference stays
// valid.
const QStringList& Provenance::runKeys() {
    static const QStringList keys{"Date", "Build"};
    return keys;
}

// MassBalance belongs here because its text holds the worst value among the build's own results,
// which differs from shard to shard.
const QStringList& Provenance::shardKeys() {
    static const QStringList keys{"Date", "Build", "MassBalance", "Shard"};
    return keys;
}
