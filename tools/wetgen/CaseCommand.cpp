#include "tools/wetgen/CaseCommand.h"

#include "frontdb/SoilCatalogue.h"
#include "physics/Scenario.h"
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"
#include "soils/OwnSoilsStore.h"
#include "tools/wetgen/CommandOptions.h"
#include "tools/wetgen/FieldFile.h"
#include "tools/wetgen/LayerOption.h"
#include "tools/wetgen/ScenarioOptions.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

VanGenuchtenParameters soilParameters(const QCommandLineParser& parser) {
    if (parser.isSet("soil")) {
        const SoilCatalogue catalogue = SoilCatalogue::load(parser.value("soils"));
        if (const SoilRecord* soil = catalogue.find(parser.value("soil")))
            return soil->parameters;
        fail("no soil named \"" + parser.value("soil") + "\" in " + catalogue.path);
    }
    for (const char* name : {"theta-r", "theta-s", "alpha", "n", "ks"})
        if (!parser.isSet(name))
            fail(QString("give --soil or --") + name);
    const auto value = [&](const char* name) { return CommandOptions::number(parser, name); };
    const VanGenuchtenParameters soil{value("theta-r"), value("theta-s"), value("alpha"),
                                      value("n"), value("ks") / 24.0};
    const QString problem = SoilCatalogue::problem(soil);
    if (!problem.isEmpty())
        fail("the soil of --theta-r, --theta-s, --alpha, --n and --ks: " + problem);
    return soil;
}

// The soils a layer may name: the catalogue's, and the own soils of --db.
std::vector<SoilRecord> layerSoils(const QCommandLineParser& parser) {
    std::vector<SoilRecord> soils = SoilCatalogue::load(parser.value("soils")).soils;
    if (parser.isSet("db"))
        for (const OwnSoil& own :
             OwnSoilsStore(parser.value("db"), BundledDatabase::open(parser.value("bundled")))
                 .list())
            soils.push_back(own.record);
    return soils;
}

// A number of the option that `valid` accepts; `need` says which.
double checked(const QCommandLineParser& parser, const QString& name, bool (*valid)(double),
               const char* need) {
    const double v = CommandOptions::number(parser, name);
    if (!valid(v))
        fail(QString("--%1 needs %2, not %3").arg(name, need, parser.value(name)));
    return v;
}

CaseSpec caseRequest(const QCommandLineParser& parser) {
    const QString placement = parser.value("placement");
    if (placement != "surface" && placement != "buried")
        fail("--placement is surface or buried, not \"" + placement + "\"");
    CaseSpec request;
    request.soil = soilParameters(parser);
    request.soil.airEntry =
        parser.isSet("air-entry")
            ? checked(
                  parser, "air-entry", [](double v) { return v <= 0; }, "a head of at most 0 cm")
            : WetgenSettings().airEntryFor(request.soil.n);
    if (parser.isSet("layer"))
        request.layers = LayerOption::layers(parser, layerSoils(parser), WetgenSettings());
    request.initialHead = checked(
        parser, "h0", [](double v) { return v < 0; }, "a head below 0 cm");
    request.flowRate = checked(
        parser, "flow", [](double v) { return v > 0; }, "a flow rate above 0");
    request.placement = placement == "buried" ? EmitterGeometry::Placement::Buried
                                              : EmitterGeometry::Placement::Surface;
    request.hours = CommandOptions::wholeNumber(parser, "hours", 1);
    request.threshold = checked(
        parser, "threshold", [](double v) { return v >= 0 && v < 1; }, "a value from 0 below 1");
    return request;
}

WetgenSettings caseSettings(const QCommandLineParser& parser) {
    WetgenSettings settings = WetgenSettings().refined(checked(
        parser, "refine", [](double v) { return v > 0; }, "a factor above 0"));
    if (parser.isSet("max-step"))
        settings.controls.maximumStep = checked(
            parser, "max-step", [](double v) { return v > 0; }, "a step above 0 h");
    return settings;
}

// The soil's name for a document: the catalogue's, or its parameters.
QString soilName(const QCommandLineParser& parser) {
    if (parser.isSet("soil"))
        return SoilCatalogue::load(parser.value("soils")).find(parser.value("soil"))->name;
    return QString("thetaR %1, thetaS %2, alpha %3, n %4, Ks %5")
        .arg(parser.value("theta-r"), parser.value("theta-s"), parser.value("alpha"),
             parser.value("n"), parser.value("ks"));
}

void print(const CaseResult& result, double initialTheta) {
    QTextStream out(stdout);
    out << "threshold " << result.threshold << "\n"
        << "initial water content " << QString::number(initialTheta, 'g', 12) << "\n"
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
    parser.setApplicationDescription(
        "Runs one wetting case, or a scenario of any watering, and prints it hour by hour.");
    parser.addPositionalArgument("case", "the command");
    parser.addOptions({
        {"soil", "Take the parameters of this catalogue soil.", "name"},
        {"soils", "Soil catalogue file.", "file", SoilCatalogue::defaultPath()},
        LayerOption::option(),
        {"db", "Own soils database whose soils a --layer may name.", "file"},
        {"bundled", "The bundled database that the own soils follow.", "file",
         CommandOptions::bundledDatabase()},
        {"theta-r", "Residual water content.", "value"},
        {"theta-s", "Saturated water content.", "value"},
        {"alpha", "van Genuchten alpha (1/cm).", "value"},
        {"n", "van Genuchten n.", "value"},
        {"ks", "Saturated conductivity (cm/day).", "value"},
        {"h0", "Initial pressure head (cm).", "value", "-1000"},
        {"flow", "Emitter flow rate (L/h).", "value", "2"},
        {"placement", "surface or buried.", "place", "surface"},
        {"hours", "Duration in whole hours, watering included.", "value", "48"},
        {"threshold", "Front threshold (rise of water content); default: the build's rule.",
         "value", "0"},
        {"refine", "Divide every cell size by this factor.", "value", "1"},
        {"max-step", "Largest time step (h).", "value"},
        {"air-entry",
         QString("Air-entry head of the hydraulic functions (cm, <= 0); default: the build's "
                 "rule (0, or %1 for n < %2).")
             .arg(WetgenSettings().airEntryHead)
             .arg(WetgenSettings().standardFromN),
         "value"},
        {"field", "Write the water-content field of every hour to this CSV file.", "file"},
    });
    parser.addOptions(ScenarioOptions::options());
    CommandOptions::parse(parser, arguments);
    const ScenarioSpec spec = ScenarioOptions::scenario(parser, caseRequest(parser));
    const WetgenSettings settings = caseSettings(parser);
    std::optional<ScenarioDocument> document;
    if (parser.isSet("save"))
        document.emplace().inputs = ScenarioOptions::inputs(parser, spec, soilName(parser));
    std::optional<FieldFile> field;
    if (parser.isSet("field"))
        field.emplace(parser.value("field"));
    const ScenarioResult result = Scenario::run(spec, settings);
    print(result.summary, result.initialTheta);
    if (field)
        field->write(result);
    if (document) {
        document->result = result;
        document->save(parser.value("save"));
    }
    return 0;
}
