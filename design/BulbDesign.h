#pragma once

#include <QList>
#include <QVector>
#include <optional>

// One hourly row of a case: the wetted zone after `hour` hours of watering, in metres: its
// radius r (half its widest width), its extent below the emitter (zplus; the depth z for an
// emitter on the surface) and above it (zminus; 0 on the surface); and the water applied
// since the start (L), where the rows hold it (DesignCase::appliedInRows).
struct WettedHour {
    double hour = 0;
    double r = 0;
    double zplus = 0;
    double zminus = 0;
    double applied = 0;
};

// A case as the design answers need it.
struct DesignCase {
    QVector<WettedHour> hours; // in time order
    double flow = 0;           // L/h
    double emitterDepth = 0;   // m below the surface; 0 for an emitter on the surface
    double shownHours = 0;     // the last time step the graph draws; 0 when none
    // The rows hold the water applied (a scenario, whose schedule may pause or stop): the water
    // per emitter is theirs, interpolated, not flow x time.
    bool appliedInRows = false;
    // When a schedule's last watering stops, h, if before the last row; 0 when it waters
    // throughout.
    double wateringStops = 0;
};

// The designer's inputs, in metres.
struct DesignInputs {
    double rootDepth = 0;                 // D, below the surface
    std::optional<double> emitterSpacing; // Se, along the lateral
    std::optional<double> lateralSpacing; // Sl, between laterals
};

// What keeps an answer from being given.
enum class DesignProblem {
    NoRows,               // the case has no hourly rows
    DepthNotPositive,     // D <= 0
    DepthNotBelowEmitter, // a buried emitter at or below D: its zone starts below the root zone
    DepthNotReached,      // the zone's bottom stays above D in every row
    EmitterSpacing,       // Se <= 0
    LateralSpacing,       // Sl <= 0
};

// The answers of an emitter row's 3-D strip, which stand in for the 2r rule: the spacing is
// the row's, the bulbs meet from the hour the row's did, and the wetted area is the strip's.
struct RowStrip {
    double spacing = 0;    // Se, m
    int mergedHour = 0;    // the first hour at whose end the bulbs had met; 0: not within the rows
    double wettedArea = 0; // per emitter at the watering time, m2
    // The width across the row at D halfway between emitters after the graph's last time step;
    // none when the zone there does not reach D (DesignAnswers::widthAtDepth is at an emitter).
    std::optional<double> widthAtMidpoint;
};

// The answers for one case and one set of inputs; the numbers hold only when `problems` is
// empty. Lengths in metres.
struct DesignAnswers {
    QList<DesignProblem> problems;
    double hours = 0;  // watering time until the zone's bottom reaches D
    double radius = 0; // r at that time
    // The width of the zone at depth D after the graph's last time step, from its
    // half-ellipse; none when that ellipse does not reach D or the graph draws no step.
    std::optional<double> widthAtDepth;
    std::optional<bool> bulbsMeet;       // Se <= 2r; with Se
    std::optional<bool> strip;           // the wetted area is a strip (Se < 2r); with Se
    std::optional<double> wettedPercent; // with Se and Sl
    double waterPerEmitter = 0;          // L
    std::optional<double> waterDepth;    // mm over the field; with Se and Sl
    double deepestBottom = 0;            // the deepest the zone's bottom reaches, m
    double lastHour = 0;                 // the case's last hourly row
    std::optional<RowStrip> row;         // the answers of an emitter row; none for one emitter
    // A continuous line (drip tape): r is the half-width across the line, the water is per
    // metre of line, and there are no separate emitters (LineDesign).
    bool line = false;

    double wettedDiameter() const { return 2 * radius; }
    // The largest emitter spacing at which neighbouring bulbs meet, and the common design
    // rule's spacing, 80 % of the wetted diameter.
    double spacingToMeet() const { return wettedDiameter(); }
    double ruleSpacing() const { return RuleFraction * wettedDiameter(); }

    static constexpr double RuleFraction = 0.8;
};

// The design answers from a case's hourly rows. Between rows the sizes are interpolated
// linearly in time; before the first row from the start of watering, when nothing is wetted.
// The wetted zone is the graph's: two half-ellipses about the emitter, r across, zplus down
// and zminus up.
class BulbDesign {
public:
    explicit BulbDesign(DesignCase designCase);

    DesignAnswers answer(const DesignInputs& inputs) const;

    // The zone after `hour` hours (interpolated; the last row beyond it).
    WettedHour at(double hour) const;
    // The zone's width at `depth` below the surface after `hour` hours; none when the zone
    // does not reach that depth.
    std::optional<double> widthAt(double depth, double hour) const;
    // The first time at which the zone's bottom reaches `depth`; none within the rows.
    std::optional<double> hoursToReach(double depth) const;

    // What keeps the inputs from being answered for this case (D not reached aside).
    QList<DesignProblem> inputProblems(const DesignInputs& inputs) const;
    // The deepest the zone's bottom reaches in the rows.
    double deepestBottom() const;

    const DesignCase& designCase() const { return m_case; }

private:
    double bottomOf(const WettedHour& zone) const { return m_case.emitterDepth + zone.zplus; }
    void answerSpacings(const DesignInputs& inputs, DesignAnswers& answers) const;

    DesignCase m_case;
};
