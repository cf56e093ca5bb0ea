/*
 * Answers for a line by running its cross-section as a single emitter without a spacing, then
 * filling in the strip's results.
 */
#include "design/LineDesign.h"

#include <algorithm>

LineDesign::LineDesign(DesignCase section) : m_section(std::move(section)) {}

DesignAnswers LineDesign::answer(const DesignInputs& given) const {
    DesignInputs inputs = given;
    inputs.emitterSpacing.reset(); // a line has no emitters to space
    DesignAnswers answers = m_section.answer(inputs);
    answers.line = true;
    if (!answers.problems.isEmpty())
        return answers;
    answers.bulbsMeet = true;
    answers.strip = true;
    if (inputs.lateralSpacing) {
        const double sl = *inputs.lateralSpacing;
        answers.wettedPercent = 100 * std::min(1.0, answers.wettedDiameter() / sl);
        // Litres per metre over metres give millimetres: 6 L/m at 1.5 m is 4 mm.
        answers.waterDepth = answers.waterPerEmitter / sl;
    }
    return answers;
}
