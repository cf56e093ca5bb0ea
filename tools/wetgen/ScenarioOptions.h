#pragma once

#include "physics/Scenario.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>

// The options of `case` beyond one database case: the watering schedule, the emitter's
// depth and the initial water content. A bad value throws std::runtime_error naming the option.
class ScenarioOptions {
public:
    static QList<QCommandLineOption> options();
    // The scenario of the parsed options around `request` (its hours the whole time followed).
    static ScenarioSpec scenario(const QCommandLineParser& parser, const CaseSpec& request);
};
