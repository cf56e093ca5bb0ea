#pragma once

#include "design/RowDesign.h"
#include "shell/DesignSource.h"

class frmScenario;
class ScenarioDocument;

// The design case of a scenario window: the hour table of its computed scenario (r, the
// extent below and above the emitter and the water applied, hour by hour), its flow and
// emitter depth, and the hour the window shows. The water per emitter is the water the
// schedule applied up to the time asked (it pauses and stops), not flow x time. Changed
// whenever the window shows something new: a computed or opened scenario, another hour, or
// inputs that differ from the scenario's. An emitter row is answered from its strip
// (RowDesign), a continuous line as one (LineDesign).
class ScenarioDesignSource : public DesignSource {
    Q_OBJECT
public:
    // The design panel takes the source as its child.
    explicit ScenarioDesignSource(frmScenario* scenarioWindow);

    QString caseText() const override;
    DesignShown answer(const DesignInputs& inputs, const DisplayUnits& units) override;
    std::optional<QString> fixedSpacing(const DisplayUnits& units) const override;

    // The design case of a computed scenario shown at `shownHour`.
    static DesignCase designCaseOf(const ScenarioDocument& document, int shownHour);
    // The design case of a computed emitter row shown at `shownHour`: its 3-D strip.
    static RowDesignCase rowCaseOf(const ScenarioDocument& document, int shownHour);

private:
    frmScenario* m_window;
};
