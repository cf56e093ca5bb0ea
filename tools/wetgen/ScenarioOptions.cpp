/*
 * Turns the command line of a single case into a scenario plan and, for saving, into the inputs of
 * a scenario document. scenario() checks watering, emitter depth and initial water content against
 * the given case and gathers them in the plan; inputs() then reads that plan, so it has to come
 * second and with the same parser. Depths are in cm in the plan, but in m on the command line and
 * in the document. Refused values throw std::runtime_error, and nothing is written to disk here.
 */
#include "tools/wetgen/ScenarioOptions.h"

#include "physics/WetgenSettings.h"
#include "tools/wetgen/CommandOptions.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

std::vector<double> durations(const QCommandLineParser& parser) {
    std::vector<double> onOff;
    // The text 2,6,2 gives 2 hours on, 6 off and 2 on; spaces around a number are dropped. An
    // empty part, as in 2,,2, does not parse and is refused.
    for (const QString& part : parser.value("pulses").split(',')) {
        bool ok = false;
        onOff.push_back(part.trimmed().toDouble(&ok));
        if (!ok)
            fail("--pulses needs hours separated by commas, not \"" + parser.value("pulses") +
                 "\"");
    }
    const QString problem = WateringSchedule::problem(onOff);
    if (!problem.isEmpty())
        fail("--pulses: " + problem);
    return onOff;
}

WateringSchedule watering(const QCommandLineParser& parser, int hours) {
    if (parser.isSet("watering") && parser.isSet("pulses"))
        fail("give --watering or --pulses, not both");
    // Without either option the water runs for the whole time followed.
    WateringSchedule schedule = WateringSchedule::single(hours);
    if (parser.isSet("pulses"))
        schedule = WateringSchedule::pulses(durations(parser));
    if (parser.isSet("watering")) {
        const double h = CommandOptions::number(parser, "watering");
        // The negated test also refuses NaN, for which h > 0 is false.
        if (!(h > 0))
            fail("--watering needs hours above 0, not " + parser.value("watering"));
        schedule = WateringSchedule::single(h);
    }
    if (schedule.end() > hours)
        fail(QString("the watering lasts until hour %1, beyond --hours %2")
                 .arg(schedule.end())
                 .arg(hours));
    return schedule;
}

double emitterDepth(const QCommandLineParser& parser, EmitterGeometry::Placement placement) {
    // The settings hold the depth in cm already, the unit that the conversion at the end of this
    // function gives: 0.3 m comes back as 30.
    if (!parser.isSet("emitter-depth"))
        return WetgenSettings().emitterDepth;
    if (placement != EmitterGeometry::Placement::Buried)
        fail("--emitter-depth needs --placement buried");
    const double m = CommandOptions::number(parser, "emitter-depth");
    if (!(m >= ScenarioLimits::minDepth && m <= ScenarioLimits::maxDepth))
        fail(QString("--emitter-depth needs a depth from %1 to %2 m, not %3")
                 .arg(ScenarioLimits::minDepth)
                 .arg(ScenarioLimits::maxDepth)
                 .arg(parser.value("emitter-depth")));
    return m * 100;
}

double initialTheta(const QCommandLineParser& parser, const VanGenuchtenParameters& soil) {
    // NaN stands for no water content given; inputs() then takes the case's initial head.
    if (!parser.isSet("theta0"))
        return std::numeric_limits<double>::quiet_NaN();
    if (parser.isSet("h0"))
        fail("give --h0 or --theta0, not both");
    const double theta = CommandOptions::number(parser, "theta0");
    // Both ends are excluded: at thetaR the van Genuchten head would be infinite, and at thetaS
    // the soil is already saturated.
    if (!(theta > soil.thetaR && theta < soil.thetaS))
        fail(QString("--theta0 needs a water content between the soil's %1 and %2, not %3")
                 .arg(soil.thetaR)
                 .arg(soil.thetaS)
                 .arg(parser.value("theta0")));
    return theta;
}

} // namespace

QList<QCommandLineOption> ScenarioOptions::options() {
    return {
        {"watering",
         "Hours of watering from the start (decimals allowed); default: all of --hours.", "hours"},
        {"pulses", "Watering in pulses: on and off durations in hours, on first.", "on,off,..."},
        {"emitter-depth",
         QString("Depth of a buried emitter (m, %1 to %2).")
             .arg(ScenarioLimits::minDepth)
             .arg(ScenarioLimits::maxDepth),
         "m", QString::number(WetgenSettings().emitterDepth / 100)},
        {"theta0", "Initial water content, in place of --h0.", "value"},
        {"save", "Write the scenario document (.ombrix) to this file.", "file"},
        {"line", "A line source (drip tape) in place of one emitter: --flow is then L/h per "
                 "metre of line, and the water of the table is per metre."},
    };
}

ScenarioPlan ScenarioOptions::scenario(const QCommandLineParser& parser, const CaseSpec& request) {
    ScenarioPlan plan;
    plan.emitterCase = request;
    plan.watering = watering(parser, request.hours);
    plan.emitterDepth = emitterDepth(parser, request.placement);
    plan.initialTheta = initialTheta(parser, request.soil);
    plan.shape =
        parser.isSet("line") ? EmitterGeometry::Shape::Line : EmitterGeometry::Shape::Point;
    return plan;
}

ScenarioInputs ScenarioOptions::inputs(const QCommandLineParser& parser, const ScenarioPlan& plan,
                                       const WetgenSettings& settings, const QString& soilName,
                                       std::optional<double> rowSpacing) {
    const CaseSpec& c = plan.emitterCase;
    ScenarioInputs in;
    // A row spacing wins over the line shape; with neither, the emitters field keeps its default.
    if (rowSpacing) {
        in.emitters = ScenarioInputs::Emitters::Row;
        in.spacing = *rowSpacing;
    } else if (plan.shape == EmitterGeometry::Shape::Line) {
        in.emitters = ScenarioInputs::Emitters::Line;
    }
    in.soilName = soilName;
    in.soil = c.soil;
    in.layers = c.layers;
    in.flowRate = c.flowRate;
    in.buried = c.placement == EmitterGeometry::Placement::Buried;
    in.emitterDepth = plan.emitterDepth / 100;
    in.inletHead = settings.inletHead / 100;
    in.emitterExponent = settings.emitterExponent;
    in.watering = plan.watering.durations();
    in.hours = c.hours;
    // The kind and the value have to be chosen by the same test, or a head would be read as a
    // water content.
    const bool byTheta = parser.isSet("theta0");
    in.initial = byTheta ? ScenarioInputs::Initial::WaterContent : ScenarioInputs::Initial::Head;
    in.initialValue = byTheta ? plan.initialTheta : c.initialHead;
    const QString problem = in.problem();
    if (!problem.isEmpty())
        fail("--save: " + problem);
    // The target is checked without creating it: a folder in its place or a missing parent folder
    // is refused before the inputs are handed back.
    const QFileInfo file(parser.value("save"));
    if (file.isDir() || !file.absoluteDir().exists())
        fail("--save: cannot write " + parser.value("save") +
             (file.isDir() ? ": it is a folder" : ": its folder does not exist"));
    return in;
}
