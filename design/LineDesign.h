#pragma once

#include "design/BulbDesign.h"

// The design answers of a continuous line (drip tape) from its cross-section's hourly rows:
// r the half-width across the line, the water applied per metre of line (L/m). There are no
// separate emitters, so the wetted zone is a strip along the line from the start: the bulbs
// always meet and Se is not read. The watering time and the width at D are the cross-section's
// as for one emitter; the wetted percentage is the strip's width w = 2r at the watering time
// over the lateral spacing, P = 100 min(1, w / Sl), and the depth of water over the field the
// water per metre over Sl.
class LineDesign {
public:
    explicit LineDesign(DesignCase section);

    DesignAnswers answer(const DesignInputs& inputs) const;

    const DesignCase& section() const { return m_section.designCase(); }

private:
    BulbDesign m_section;
};
