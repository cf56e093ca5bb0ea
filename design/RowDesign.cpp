/*
 * Answers the design questions for an emitter row by treating its result as two single-emitter
 * cases, one across the row at an emitter and one midway. BulbDesign works out times, sizes and
 * widths for both; answer then takes the earlier time and joins the two into a strip. alongAt
 * supplies the extent along the row, which neither section carries.
 */
#include "design/RowDesign.h"

#include <algorithm>
#include <numbers>

namespace {
// One cross-section across the row as the rows of a single emitter's case.
DesignCase sectionOf(const RowDesignCase& row, bool midpoint) {
    DesignCase section{{}, row.flow, row.emitterDepth, row.shownHours, true, row.wateringStops};
    for (const WettedRowHour& h : row.hours)
        section.hours.append(
            midpoint ? WettedHour{h.hour, h.acrossMidpoint, h.zplusMidpoint, 0, h.applied}
                     : WettedHour{h.hour, h.across, h.zplus, h.zminus, h.applied});
    return section;
}

std::optional<double> earlier(std::optional<double> a, std::optional<double> b) {
    if (a && b)
        return std::min(*a, *b);
    return a ? a : b;
}
} // namespace

// Both sections are built from m_row, so it must stay declared ahead of them in the class.
RowDesign::RowDesign(RowDesignCase rowCase)
    : m_row(std::move(rowCase)), m_emitter(sectionOf(m_row, false)),
      m_midpoint(sectionOf(m_row, true)) {}

// Between rows of 0.10 m at hour 1 and 0.16 m at hour 2, hour 1.5 gives 0.13 m; past the last row
// its value is kept.
double RowDesign::alongAt(double hour) const {
    double previousHour = 0, previous = 0; // nothing wetted at the start
    for (const WettedRowHour& h : m_row.hours) {
        if (hour <= h.hour) {
            const double span = h.hour - previousHour;
            return span > 0 ? previous + (h.along - previous) * (hour - previousHour) / span
                            : h.along;
        }
        previousHour = h.hour;
        previous = h.along;
    }
    return previous;
}

DesignAnswers RowDesign::answer(const DesignInputs& given) const {
    DesignInputs inputs = given;
    inputs.emitterSpacing = m_row.spacing;
    DesignAnswers answers;
    answers.problems = m_emitter.inputProblems(inputs);
    // This and lastHour are set before the early returns, because the message for a depth not
    // reached quotes them.
    answers.deepestBottom = std::max(m_emitter.deepestBottom(), m_midpoint.deepestBottom());
    answers.lastHour = m_row.hours.isEmpty() ? 0.0 : m_row.hours.last().hour;
    answers.row = RowStrip{m_row.spacing, m_row.mergedHour, 0, std::nullopt};
    if (!answers.problems.isEmpty())
        return answers;
    const std::optional<double> hours = earlier(m_emitter.hoursToReach(inputs.rootDepth),
                                                m_midpoint.hoursToReach(inputs.rootDepth));
    if (!hours) {
        answers.problems.append(DesignProblem::DepthNotReached);
        return answers;
    }
    const WettedHour atEmitter = m_emitter.at(*hours);
    const WettedHour atMidpoint = m_midpoint.at(*hours);
    answers.hours = *hours;
    answers.radius = atEmitter.r;
    if (m_row.shownHours > 0) {
        answers.widthAtDepth = m_emitter.widthAt(inputs.rootDepth, m_row.shownHours);
        answers.row->widthAtMidpoint = m_midpoint.widthAt(inputs.rootDepth, m_row.shownHours);
    }
    answers.waterPerEmitter = atEmitter.applied;
    const bool met = m_row.mergedHour > 0 && m_row.mergedHour <= *hours;
    answers.bulbsMeet = met;
    answers.strip = met;
    const double se = m_row.spacing;
    // Se times the mean of the two widths 2r is Se times the sum of the radii: 0.3 times (0.2 +
    // 0.1) is 0.09 square metres.
    answers.row->wettedArea =
        met ? se * (atEmitter.r + atMidpoint.r) : std::numbers::pi * alongAt(*hours) * atEmitter.r;
    if (inputs.lateralSpacing) {
        const double field = se * *inputs.lateralSpacing;
        answers.wettedPercent = 100 * std::min(1.0, answers.row->wettedArea / field);
        // Litres per square metre are millimetres.
        answers.waterDepth = answers.waterPerEmitter / field;
    }
    return answers;
}
