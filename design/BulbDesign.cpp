/*
 * Works out irrigation design answers from a case's hourly rows of the wetted zone. answer checks
 * the inputs, finds the time at which the zone's bottom reaches the root depth, and reads the
 * radius and water at that time from the interpolated rows. answerSpacings then compares the
 * wetted diameter with the emitter and lateral spacings. The searches take the first matching
 * interval, so the rows must be in time order.
 */
#include "design/BulbDesign.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The start of watering: nothing is wetted yet.
constexpr WettedHour Start{};

double between(double from, double to, double fraction) {
    return from + (to - from) * fraction;
}

WettedHour interpolated(const WettedHour& from, const WettedHour& to, double hour) {
    const double span = to.hour - from.hour;
    // Two rows with the same hour would divide by zero; the later row is taken whole instead.
    const double fraction = span > 0 ? (hour - from.hour) / span : 1.0;
    return {hour, between(from.r, to.r, fraction), between(from.zplus, to.zplus, fraction),
            between(from.zminus, to.zminus, fraction), between(from.applied, to.applied, fraction)};
}

// The finite test also turns away NaN and infinity.
bool isPositive(double value) {
    return std::isfinite(value) && value > 0;
}

bool isBadSpacing(const std::optional<double>& spacing) {
    return spacing && !isPositive(*spacing);
}
} // namespace

BulbDesign::BulbDesign(DesignCase designCase) : m_case(std::move(designCase)) {}

WettedHour BulbDesign::at(double hour) const {
    WettedHour previous = Start;
    for (const WettedHour& row : m_case.hours) {
        if (hour <= row.hour)
            return hour <= previous.hour ? previous : interpolated(previous, row, hour);
        previous = row;
    }
    return previous;
}

std::optional<double> BulbDesign::widthAt(double depth, double hour) const {
    const WettedHour zone = at(hour);
    const bool below = depth >= m_case.emitterDepth;
    const double distance = std::abs(depth - m_case.emitterDepth);
    const double semiAxis = below ? zone.zplus : zone.zminus;
    if (distance > semiAxis)
        return std::nullopt;
    // A half-ellipse is 2r times the root of 1 - ratio² wide. With the emitter at 0.3, zplus 0.4
    // and r 0.25, depth 0.54 gives ratio 0.6 and width 0.4. A zero semi-axis gets here only at the
    // emitter's own depth.
    const double ratio = semiAxis > 0 ? distance / semiAxis : 0.0;
    return 2 * zone.r * std::sqrt(1 - ratio * ratio);
}

std::optional<double> BulbDesign::hoursToReach(double depth) const {
    WettedHour previous = Start;
    if (depth <= bottomOf(previous))
        return 0.0;
    for (const WettedHour& row : m_case.hours) {
        const double from = bottomOf(previous);
        const double to = bottomOf(row);
        // The strict lower bound keeps the divisor above zero and passes over rows where the
        // bottom stands still or rises. Bottoms of 0.4 at hour 2 and 0.6 at hour 3 reach 0.5 at
        // hour 2.5.
        if (from < depth && depth <= to)
            return between(previous.hour, row.hour, (depth - from) / (to - from));
        previous = row;
    }
    return std::nullopt;
}

QList<DesignProblem> BulbDesign::inputProblems(const DesignInputs& inputs) const {
    QList<DesignProblem> problems;
    if (m_case.hours.isEmpty())
        problems.append(DesignProblem::NoRows);
    if (!isPositive(inputs.rootDepth))
        problems.append(DesignProblem::DepthNotPositive);
    else if (inputs.rootDepth <= m_case.emitterDepth)
        problems.append(DesignProblem::DepthNotBelowEmitter);
    if (isBadSpacing(inputs.emitterSpacing))
        problems.append(DesignProblem::EmitterSpacing);
    if (isBadSpacing(inputs.lateralSpacing))
        problems.append(DesignProblem::LateralSpacing);
    return problems;
}

double BulbDesign::deepestBottom() const {
    double deepest = 0;
    for (const WettedHour& row : m_case.hours)
        deepest = std::max(deepest, bottomOf(row));
    return deepest;
}

DesignAnswers BulbDesign::answer(const DesignInputs& inputs) const {
    DesignAnswers answers;
    answers.problems = inputProblems(inputs);
    // These two are filled in before the return, so they are there even when problems are
    // reported.
    answers.deepestBottom = deepestBottom();
    answers.lastHour = m_case.hours.isEmpty() ? 0.0 : m_case.hours.last().hour;
    if (!answers.problems.isEmpty())
        return answers;
    const std::optional<double> hours = hoursToReach(inputs.rootDepth);
    if (!hours) {
        answers.problems.append(DesignProblem::DepthNotReached);
        return answers;
    }
    answers.hours = *hours;
    answers.radius = at(*hours).r;
    if (m_case.shownHours > 0)
        answers.widthAtDepth = widthAt(inputs.rootDepth, m_case.shownHours);
    answers.waterPerEmitter = m_case.appliedInRows ? at(*hours).applied : m_case.flow * *hours;
    answerSpacings(inputs, answers);
    return answers;
}

// Separate bulbs wet a disc of radius r each; bulbs that overlap wet a strip 2r wide along
// the lateral, Se of it per emitter.
void BulbDesign::answerSpacings(const DesignInputs& inputs, DesignAnswers& answers) const {
    if (!inputs.emitterSpacing)
        return;
    const double se = *inputs.emitterSpacing;
    const double diameter = answers.wettedDiameter();
    // At a spacing equal to the diameter the bulbs meet but are still counted as separate discs.
    answers.bulbsMeet = se <= diameter;
    answers.strip = se < diameter;
    if (!inputs.lateralSpacing)
        return;
    const double area = se * *inputs.lateralSpacing;
    const double wetted =
        *answers.strip ? se * diameter : std::numbers::pi * answers.radius * answers.radius;
    // With Se 0.4, Sl 1 and r 0.25 the strip wets 0.2 of 0.4 m2, or 50 %. The cap holds the share
    // at 100 % when neighbouring laterals overlap.
    answers.wettedPercent = 100 * std::min(1.0, wetted / area);
    // One litre on a square metre is 1 mm deep, so 4 L on 0.4 m2 give 10 mm.
    answers.waterDepth = answers.waterPerEmitter / area;
}
