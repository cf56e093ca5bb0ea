#include "shell/ScenarioDesignSource.h"

#include "physics/WateringSchedule.h"
#include "scenario/ScenarioDocument.h"
#include "scenario/ScenarioGraph.h"
#include "shell/frmScenario.h"

ScenarioDesignSource::ScenarioDesignSource(frmScenario* scenarioWindow) : m_window(scenarioWindow) {
    connect(m_window, &frmScenario::shownChanged, this, &DesignSource::changed);
}

DesignCase ScenarioDesignSource::designCaseOf(const ScenarioDocument& document, int shownHour) {
    const ScenarioInputs& in = document.inputs;
    DesignCase designCase;
    for (const HourResult& h : document.result.summary.hours)
        designCase.hours.append({double(h.hour), h.r, h.zplus, h.zminus, h.applied});
    designCase.flow = in.flowRate;
    designCase.emitterDepth = in.buried ? in.emitterDepth : 0.0;
    designCase.shownHours = shownHour;
    designCase.appliedInRows = true;
    const double stops = WateringSchedule::pulses(in.watering).end();
    designCase.wateringStops = stops < in.hours ? stops : 0.0;
    return designCase;
}

QString ScenarioDesignSource::caseText() const {
    const ScenarioDocument* document = m_window->document();
    if (!document)
        return QStringLiteral("No scenario computed yet");
    const ScenarioInputs& in = document->inputs;
    return QStringLiteral("%1, %2 l/hr, %3 emitter, initially %4, %5 h followed")
        .arg(in.soilName, QString::number(in.flowRate),
             in.buried ? QStringLiteral("buried") : QStringLiteral("surface"),
             ScenarioGraph::initialState(*document), QString::number(in.hours));
}

DesignShown ScenarioDesignSource::answer(const DesignInputs& inputs, const DisplayUnits& units) {
    const ScenarioDocument* document = m_window->document();
    if (!document)
        return {{QStringLiteral("Compute the scenario to see its design answers.")}, {}, false};
    const DesignCase designCase = designCaseOf(*document, m_window->hour());
    const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
    DesignShown shown = DesignShown::of(DesignReport(designCase, inputs, answers, units));
    if (m_window->inputsDiffer())
        shown.notes.prepend(QStringLiteral("The window's inputs have changed since: these "
                                           "answers are the computed scenario's."));
    return shown;
}
