/*
 * Answers design questions from the scenario a window has computed. The window's document and
 * shown hour are read afresh for each question, so nothing of the scenario is kept here and a
 * missing document has its own reply. answer() chooses by the emitters' kind: a row goes through
 * rowCaseOf() to RowDesign, a line and a single emitter through designCaseOf() to LineDesign or
 * BulbDesign, and the result passes through DesignReport into the DesignShown handed back. The
 * window's shownChanged is passed on as changed, the sign that earlier answers may be out of date.
 */
#include "shell/ScenarioDesignSource.h"

#include <QCoreApplication>

#include "design/LineDesign.h"
#include "physics/WateringSchedule.h"
#include "scenario/ScenarioDocument.h"
#include "scenario/ScenarioGraph.h"
#include "shell/frmScenario.h"

ScenarioDesignSource::ScenarioDesignSource(frmScenario* scenarioWindow) : m_window(scenarioWindow) {
    connect(m_window, &frmScenario::shownChanged, this, &DesignSource::changed);
}

namespace {

// 0 stands for a watering that does not stop within the scenario: in a scenario of 24 h a stop at
// 4 h gives 4, while one at 24 h gives 0.
double wateringStopsOf(const ScenarioInputs& in) {
    const double stops = WateringSchedule::pulses(in.watering).end();
    return stops < in.hours ? stops : 0.0;
}

// The emitter and, of a row or a line, how the emitters stand along it.
QString emittersText(const ScenarioInputs& in) {
    // One whole text for each placement, so that a translation can order its words.
    switch (in.emitters) {
    case ScenarioInputs::Emitters::Row:
        return (in.buried
                    ? QCoreApplication::translate("ScenarioDesignSource",
                                                  "buried emitter, row, emitters %1 m apart")
                    : QCoreApplication::translate("ScenarioDesignSource",
                                                  "surface emitter, row, emitters %1 m apart"))
            .arg(QString::number(in.spacing));
    case ScenarioInputs::Emitters::Line:
        return in.buried
                   ? QCoreApplication::translate("ScenarioDesignSource", "buried continuous line")
                   : QCoreApplication::translate("ScenarioDesignSource", "surface continuous line");
    case ScenarioInputs::Emitters::Single:
        break;
    }
    return in.buried ? QCoreApplication::translate("ScenarioDesignSource", "buried emitter")
                     : QCoreApplication::translate("ScenarioDesignSource", "surface emitter");
}

} // namespace

RowDesignCase ScenarioDesignSource::rowCaseOf(const ScenarioDocument& document, int shownHour) {
    const ScenarioInputs& in = document.inputs;
    RowDesignCase row;
    // The braces fill the row's hour by position, so their order has to follow the target's
    // members.
    for (const RowHour& h : document.row.hours)
        row.hours.append({double(h.hour), h.along, h.across, h.acrossMidpoint, h.zplus,
                          h.zplusMidpoint, h.zminus, h.applied});
    row.spacing = in.spacing;
    row.mergedHour = document.row.mergedHour;
    row.flow = in.flowRate;
    // A surface emitter counts as depth 0 whatever depth the inputs hold, since that field has a
    // meaning for a buried one alone.
    row.emitterDepth = in.buried ? in.emitterDepth : 0.0;
    row.shownHours = shownHour;
    row.wateringStops = wateringStopsOf(in);
    return row;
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
    designCase.wateringStops = wateringStopsOf(in);
    return designCase;
}

QString ScenarioDesignSource::caseText() const {
    const ScenarioDocument* document = m_window->document();
    if (!document)
        return QCoreApplication::translate("ScenarioDesignSource", "No scenario computed yet");
    const ScenarioInputs& in = document->inputs;
    const QString flow = in.emitters == ScenarioInputs::Emitters::Line
                             ? QCoreApplication::translate("ScenarioDesignSource", "%1 l/hr per m")
                             : QCoreApplication::translate("ScenarioDesignSource", "%1 l/hr");
    // The five texts go in by one arg() call, so a "%1" inside a soil's name is not taken for a
    // place to fill; the flow's own "%1" is filled before.
    return QCoreApplication::translate("ScenarioDesignSource",
                                       "%1, %2, %3, initially %4, %5 h followed")
        .arg(in.soilName, flow.arg(in.flowRate), emittersText(in),
             ScenarioGraph::initialState(*document), QString::number(in.hours));
}

std::optional<QString> ScenarioDesignSource::fixedSpacing(const DisplayUnits& units) const {
    const ScenarioDocument* document = m_window->document();
    if (!document)
        return std::nullopt;
    const ScenarioInputs& in = document->inputs;
    switch (in.emitters) {
    case ScenarioInputs::Emitters::Row:
        return QCoreApplication::translate("ScenarioDesignSource", "%1 (the row's)")
            .arg(units.distance(in.spacing), 0, 'f', 2);
    case ScenarioInputs::Emitters::Line:
        return QCoreApplication::translate("ScenarioDesignSource", "continuous line");
    case ScenarioInputs::Emitters::Single:
        break;
    }
    // A single emitter fixes no spacing, so the caller gets none, as it does with no scenario at
    // all.
    return std::nullopt;
}

DesignShown ScenarioDesignSource::answer(const DesignInputs& inputs, const DisplayUnits& units) {
    const ScenarioDocument* document = m_window->document();
    if (!document)
        return {{QCoreApplication::translate("ScenarioDesignSource",
                                             "Compute the scenario to see its design answers.")},
                {},
                false};
    DesignShown shown;
    if (document->inputs.emitters == ScenarioInputs::Emitters::Row) {
        const RowDesign row(rowCaseOf(*document, m_window->hour()));
        shown =
            DesignShown::of(DesignReport(row.emitterSection(), inputs, row.answer(inputs), units));
    } else if (document->inputs.emitters == ScenarioInputs::Emitters::Line) {
        // The line has no strip of its own: it takes the same hour table as a single emitter, with
        // a flow per metre of line rather than per emitter.
        const LineDesign line(designCaseOf(*document, m_window->hour()));
        shown = DesignShown::of(DesignReport(line.section(), inputs, line.answer(inputs), units));
    } else {
        const DesignCase designCase = designCaseOf(*document, m_window->hour());
        const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
        shown = DesignShown::of(DesignReport(designCase, inputs, answers, units));
    }
    // The answers still come from the computed document, not from the edited fields; the note is
    // put first so that it is read before the others.
    if (m_window->inputsDiffer())
        shown.notes.prepend(QCoreApplication::translate(
            "ScenarioDesignSource", "The window's inputs have changed since: these "
                                    "answers are the computed scenario's."));
    return shown;
}
