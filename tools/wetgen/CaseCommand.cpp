#include "tools/wetgen/CaseCommand.h"

#include "tools/wetgen/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

namespace {

double value(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const double v = parser.value(name).toDouble(&ok);
    if (!ok)
        throw std::runtime_error(("--" + name + " needs a number").toStdString());
    return v;
}

VanGenuchtenParameters soilParameters(const QCommandLineParser& parser) {
    if (parser.isSet("soil")) {
        for (const SoilRecord& s : SoilCatalogue::load(parser.value("soils")))
            if (s.name.compare(parser.value("soil"), Qt::CaseInsensitive) == 0)
                return s.parameters;
        throw std::runtime_error("no soil named " + parser.value("soil").toStdString());
    }
    for (const char* name : {"theta-r", "theta-s", "alpha", "n", "ks"})
        if (!parser.isSet(name))
            throw std::runtime_error(std::string("give --soil or --") + name);
    return {value(parser, "theta-r"), value(parser, "theta-s"), value(parser, "alpha"),
            value(parser, "n"), value(parser, "ks") / 24.0};
}

void print(const CaseResult& result) {
    QTextStream out(stdout);
    out << "threshold " << result.threshold << "\n"
        << "hour r_m zplus_m zminus_m applied_L stored_L drained_L mass_balance_error\n";
    for (const HourResult& h : result.hours)
        out << h.hour << ' ' << h.r << ' ' << h.zplus << ' ' << h.zminus << ' ' << h.applied << ' '
            << h.stored << ' ' << h.drained << ' ' << h.massBalanceError << "\n";
    out << "domain " << result.domainRadius << " m x " << result.domainDepth << " m, "
        << result.cells << " cells, " << result.extensions << " extensions, " << result.steps
        << " steps, " << result.iterations << " iterations, " << result.seconds << " s\n";
}

} // namespace

int CaseCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs one wetting case and prints it hour by hour.");
    parser.addHelpOption();
    parser.addPositionalArgument("case", "the command");
    parser.addOptions({
        {"soil", "Take the parameters of this catalogue soil.", "name"},
        {"soils", "Soil catalogue file.", "file", SoilCatalogue::defaultPath()},
        {"theta-r", "Residual water content.", "value"},
        {"theta-s", "Saturated water content.", "value"},
        {"alpha", "van Genuchten alpha (1/cm).", "value"},
        {"n", "van Genuchten n.", "value"},
        {"ks", "Saturated conductivity (cm/day).", "value"},
        {"h0", "Initial pressure head (cm).", "value", "-1000"},
        {"flow", "Emitter flow rate (L/h).", "value", "2"},
        {"placement", "surface or buried.", "place", "surface"},
        {"hours", "Duration in whole hours.", "value", "48"},
        {"threshold", "Front threshold (rise of water content); default: the build's rule.",
         "value", "0"},
        {"refine", "Divide every cell size by this factor.", "value", "1"},
        {"max-step", "Largest time step (h).", "value"},
        {"air-entry", "Air-entry head of the hydraulic functions (cm, <= 0).", "value",
         QString::number(WetgenSettings().airEntryHead)},
    });
    parser.process(arguments);
    const QString placement = parser.value("placement");
    if (placement != "surface" && placement != "buried")
        throw std::runtime_error("--placement is surface or buried");
    CaseSpec request;
    request.soil = soilParameters(parser);
    request.soil.airEntry = std::min(0.0, value(parser, "air-entry"));
    request.initialHead = value(parser, "h0");
    request.flowRate = value(parser, "flow");
    request.placement = placement == "buried" ? EmitterGeometry::Placement::Buried
                                              : EmitterGeometry::Placement::Surface;
    request.hours = int(value(parser, "hours"));
    request.threshold = value(parser, "threshold");
    if (request.flowRate <= 0 || request.hours < 1 || request.initialHead >= 0)
        throw std::runtime_error("need --flow > 0, --hours >= 1 and --h0 < 0");
    WetgenSettings settings = WetgenSettings().refined(value(parser, "refine"));
    if (parser.isSet("max-step"))
        settings.controls.maximumStep = value(parser, "max-step");
    print(WettingCase::run(request, settings));
    return 0;
}
