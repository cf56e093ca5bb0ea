#pragma once

#include "design/BulbDesign.h"

// One hourly row of an emitter row's 3-D result, in metres: the wetted zone's extent along
// the row from an emitter (at most half the spacing), its half-widths across the row at an
// emitter and halfway to the next (0 while the bulbs have not met), its extents below the
// emitter's depth there, above a buried emitter, and the water applied per emitter (L).
struct WettedRowHour {
    double hour = 0;
    double along = 0;
    double across = 0, acrossMidpoint = 0;
    double zplus = 0, zplusMidpoint = 0;
    double zminus = 0;
    double applied = 0;
};

// An emitter row as the design answers need it.
struct RowDesignCase {
    QVector<WettedRowHour> hours; // in time order
    double spacing = 0;           // Se, m
    int mergedHour = 0;           // the first hour at whose end the bulbs had met; 0: none
    double flow = 0;              // L/h of each emitter
    double emitterDepth = 0;      // m; 0 on the surface
    double shownHours = 0;        // the hour the views show; 0 when none
    double wateringStops = 0;     // as DesignCase::wateringStops
};

// The design answers of an emitter row from its 3-D strip in place of the 2r rule: the
// spacing is the row's (the inputs' Se is not read), the watering time the first at which
// the zone reaches D below an emitter or halfway between two, the width at D that of each
// of those cross-sections (each a half-ellipse about the emitter's depth, as the graph draws
// one emitter's), the bulbs meet from the row's merged hour on, and the wetted area is the
// strip's: Se times the mean of its widths at the emitter and at the midpoint once the bulbs
// have met, else the bulb's plan, an ellipse of the extent along and the half-width across.
// The water per emitter is the row's applied water. Sizes are interpolated linearly in time
// between rows, from nothing wetted at the start.
class RowDesign {
public:
    explicit RowDesign(RowDesignCase rowCase);

    DesignAnswers answer(const DesignInputs& inputs) const;

    // The cross-section through an emitter as a case of one emitter: r the half-width across.
    const DesignCase& emitterSection() const { return m_emitter.designCase(); }

private:
    double alongAt(double hour) const;

    RowDesignCase m_row;
    BulbDesign m_emitter;
    BulbDesign m_midpoint;
};
