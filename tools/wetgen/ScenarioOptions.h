#pragma once

#include "physics/Scenario.h"
#include "scenario/ScenarioInputs.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

#include <optional>

// The options of `case` beyond one database case: the watering schedule, the emitter's
// depth, the initial water content and the document to save. A bad value throws
// std::runtime_error naming the option.
class ScenarioOptions {
public:
    static QList<QCommandLineOption> options();
    // The scenario of the parsed options around `request` (its hours the whole time followed).
    static ScenarioPlan scenario(const QCommandLineParser& parser, const CaseSpec& request);
    // The inputs a document keeps of that scenario run with the settings' dripper, checked as
    // the program checks them; `soilName` names the soil. A row of emitters `rowSpacing` m
    // apart, or the plan's line source, in place of one emitter.
    static ScenarioInputs inputs(const QCommandLineParser& parser, const ScenarioPlan& plan,
                                 const WetgenSettings& settings, const QString& soilName,
                                 std::optional<double> rowSpacing = std::nullopt);
};
