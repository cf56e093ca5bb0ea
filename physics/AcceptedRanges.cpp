/*
 * Holds the accepted interval of each soil parameter and case option and words the message for a
 * value outside it. The soil limits form a table read by position: soilValues lists a soil's
 * numbers in the table's order, and soilProblem walks both together. Each case option has a limit
 * of its own behind its own function. The limits are local statics built on the first call, so a
 * translator must be installed before then for field names and reasons to appear translated.
 */
#include "physics/AcceptedRanges.h"

#include <QCoreApplication>

#include "physics/Conductivity.h"
#include "physics/Scenario.h"

namespace {

// Twelve significant digits hide binary rounding, so 0.1 + 0.2 reads "0.3", and they keep -15000
// out of exponent form.
QString number(double value) {
    return QString::number(value, 'g', 12);
}

// Builds a limit that includes both bounds. Without usualHigh, no accepted value counts as rare.
ParameterLimit closed(const QString& field, double low, double high, const QString& reason,
                      std::optional<double> usualHigh = std::nullopt) {
    return {field, low, true, high, true, usualHigh, reason};
}

} // namespace

// NaN compares false with either bound and is refused. usualHigh plays no part here: n = 5 is
// admitted although it lies above the usual 4.
bool ParameterLimit::admits(double value) const {
    if (!(lowIncluded ? value >= low : value > low))
        return false;
    return highIncluded ? value <= high : value < high;
}

QString ParameterLimit::range() const {
    // One whole text for each kind of bounds, so that a translation can order its words.
    const char* const texts[2][2] = {{QT_TRANSLATE_NOOP("AcceptedRanges", "above %1 to below %2"),
                                      QT_TRANSLATE_NOOP("AcceptedRanges", "above %1 to %2")},
                                     {QT_TRANSLATE_NOOP("AcceptedRanges", "from %1 to below %2"),
                                      QT_TRANSLATE_NOOP("AcceptedRanges", "from %1 to %2")}};
    // The two flags serve as indexes 0 and 1, the row for the low bound and the column for the
    // high one: included and excluded give "from %1 to below %2". The table only marks its texts
    // for translation; the lookup happens here.
    return QCoreApplication::translate("AcceptedRanges", texts[lowIncluded][highIncluded])
        .arg(number(low), number(high));
}

QString ParameterLimit::message() const {
    // Both texts go in with one arg call, so a place marker inside the field name would not be
    // filled by the range.
    return QCoreApplication::translate("AcceptedRanges", "%1 must be a number %2.")
        .arg(field, range());
}

// soilProblem matches these rows to soilValues by index alone. A row added, removed or moved here
// needs the same change there, or a value is tested against another parameter's limit.
const std::vector<ParameterLimit>& AcceptedRanges::soilParameters() {
    static const std::vector<ParameterLimit> limits{
        closed(
            QCoreApplication::translate("AcceptedRanges", "θr (residual water content)"), 0, 0.25,
            QCoreApplication::translate(
                "AcceptedRanges", "class means 0.034 to 0.100 (Carsel and Parrish 1988) and up to "
                                  "about 0.12 (Rosetta, Schaap et al. 2001); fits of single soils "
                                  "go higher")),
        closed(
            QCoreApplication::translate("AcceptedRanges", "θs (saturated water content)"), 0.2, 0.7,
            QCoreApplication::translate(
                "AcceptedRanges", "class means 0.36 to 0.46 (Carsel and Parrish) and 0.38 to 0.49 "
                                  "(Rosetta); mineral soils, not peat")),
        closed(QCoreApplication::translate("AcceptedRanges", "α (1/cm)"), 0.001, 0.5,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "air entry between 2 cm and 10 m of suction; class means 0.005 to "
                   "0.145 (Carsel and Parrish)"),
               0.3),
        closed(QStringLiteral("n"), 1.05, 8,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "class means 1.09 to 2.68 (Carsel and Parrish) and 1.25 to 3.18 "
                   "(Rosetta); very uniform sands reach 4 to 8; at n = 1 the "
                   "retention curve is flat"),
               4.0),
        closed(QCoreApplication::translate("AcceptedRanges", "Ks (cm/day)"), 0.1, 5000,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "class means 0.48 (silty clay) to 712.8 cm/day (sand, Carsel and "
                   "Parrish), coarse uniform sands several times more; below 0.1 "
                   "cm/day a soil takes almost nothing from a dripper"),
               2000.0),
    };
    return limits;
}

std::vector<double> AcceptedRanges::soilValues(const VanGenuchtenParameters& p) {
    // Ks comes in cm/h but is limited in cm/day: 29.7 cm/h is tested as 712.8.
    return {p.thetaR, p.thetaS, p.alpha, p.n, Conductivity::cmPerDayFromCmPerHour(p.Ks)};
}

// Tests single values in table order, so a soil with several faults gets the message of the first.
// The gap between the water contents needs its own test because their ranges overlap: θr 0.25 and
// θs 0.3 both pass the table but leave only 0.05. The small tolerance there matters for a pair
// such as 0.2 and 0.3, whose difference in doubles comes out just under 0.1.
QString AcceptedRanges::soilProblem(const VanGenuchtenParameters& parameters) {
    const std::vector<double> values = soilValues(parameters);
    for (size_t i = 0; i < values.size(); ++i)
        if (!soilParameters()[i].admits(values[i]))
            return soilParameters()[i].message();
    // The difference of two decimal fractions may fall short of the limit by a rounding.
    if (!(parameters.thetaS - parameters.thetaR >= minimumPoreWater * (1 - 1e-12)))
        return QCoreApplication::translate(
                   "AcceptedRanges", "θs (saturated water content) must exceed θr (residual water "
                                     "content) by at least %1.")
            .arg(minimumPoreWater);
    return {};
}

// The bounds follow ScenarioLimits, but the 0.1 L/h in the reason is plain text and has to be kept
// in step by hand.
const ParameterLimit& AcceptedRanges::flowRate() {
    static const ParameterLimit limit =
        closed(QCoreApplication::translate("AcceptedRanges", "The flow rate (L/h)"),
               ScenarioLimits::minFlow, ScenarioLimits::maxFlow,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "the rated flows of drip emitters and bubblers; below 0.1 L/h the mass "
                   "balance is lost in rounding"));
    return limit;
}

// Heads are negative, so the low bound is the dry end: -100 is accepted, while -20 is too wet and
// refused.
const ParameterLimit& AcceptedRanges::initialHead() {
    static const ParameterLimit limit = closed(
        QCoreApplication::translate("AcceptedRanges", "The initial head (cm)"), -15000, -50,
        QCoreApplication::translate(
            "AcceptedRanges", "from the permanent wilting point (-15 000 cm) to nearly saturated; "
                              "wetter soil leaves no room for a wetting front"));
    return limit;
}

// The upper bound follows ScenarioLimits; the "four days" in the reason does not.
const ParameterLimit& AcceptedRanges::hours() {
    static const ParameterLimit limit = closed(
        QCoreApplication::translate("AcceptedRanges", "The time followed (h)"), 1,
        ScenarioLimits::maxHours,
        QCoreApplication::translate("AcceptedRanges",
                                    "four days, watering included; the database's cases run 48 h"));
    return limit;
}

// The factor divides the cell size, so 0.5 doubles the cells' width and 4 quarters it.
const ParameterLimit& AcceptedRanges::refinement() {
    static const ParameterLimit limit =
        closed(QCoreApplication::translate("AcceptedRanges", "The refinement"), 0.5, 4,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "coarser cells no longer resolve the emitter's 1-cm cavity; four times "
                   "finer has 16 times the cells and takes about 50 times as long"));
    return limit;
}

// The lower bound and the step count in the reason belong together: 48 h / 0.001 h = 48 000 steps.
const ParameterLimit& AcceptedRanges::maximumStep() {
    static const ParameterLimit limit =
        closed(QCoreApplication::translate("AcceptedRanges", "The largest time step (h)"), 0.001, 1,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "shorter caps need more than 48 000 steps for the database's 48 hours; "
                   "the hour table needs steps of at most an hour"));
    return limit;
}

// Zero lies outside this range, so a caller that lets 0 choose the rule must handle it before
// asking admits.
const ParameterLimit& AcceptedRanges::threshold() {
    static const ParameterLimit limit = closed(
        QCoreApplication::translate("AcceptedRanges",
                                    "The front threshold (rise of water content)"),
        0.001, 0.1,
        QCoreApplication::translate(
            "AcceptedRanges", "a field measurement of water content resolves about 0.01; below "
                              "0.001 the front follows the numerical tail"));
    return limit;
}

// Zero is included as the upper bound because it selects the standard functions; a positive head
// is refused.
const ParameterLimit& AcceptedRanges::airEntryHead() {
    static const ParameterLimit limit =
        closed(QCoreApplication::translate("AcceptedRanges", "The air-entry head (cm)"), -10, 0,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "the air-entry heads of Vogel, van Genuchten and Cislerova (2001) are a "
                   "few cm; 0 gives the standard functions"));
    return limit;
}

// This head is in metres, unlike the soil heads in centimetres: 10 m is given as 10, and 1000
// would be refused.
const ParameterLimit& AcceptedRanges::inletHead() {
    static const ParameterLimit limit =
        closed(QCoreApplication::translate("AcceptedRanges", "The inlet head (m)"), 1, 50,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "drip laterals run at about 5 to 20 m of water, with room either side"));
    return limit;
}

// The exponent is the power of the head that the flow follows, so both ends are real cases:
// doubling the head leaves the flow unchanged at 0, raises it about 1.41 times at 0.5 and doubles
// it at 1.
const ParameterLimit& AcceptedRanges::emitterExponent() {
    static const ParameterLimit limit =
        closed(QCoreApplication::translate("AcceptedRanges", "The emitter exponent"), 0, 1,
               QCoreApplication::translate(
                   "AcceptedRanges",
                   "0 for a pressure-compensating emitter, about 0.5 for a turbulent-flow "
                   "(non-compensating) one, 1 for laminar flow"));
    return limit;
}
