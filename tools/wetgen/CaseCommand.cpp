/*
 * Computes one wetting case, or a row of emitters at one or more spacings, and prints it as an
 * hour table on stdout. The options become a CaseSpec, which ScenarioOptions widens to a
 * ScenarioPlan, and a separate WetgenSettings for the numerics. With --spacing control passes to
 * runRows, which computes the spacings one after another; otherwise Scenario::run computes the
 * single plan. Both ways print the table first and then judge the mass balance, which decides the
 * exit status and whether files are written. Bad options are thrown as std::runtime_error before
 * anything is computed.
 */
#include "tools/wetgen/CaseCommand.h"

#include "frontdb/Shard.h"
#include "frontdb/SoilCatalogue.h"
#include "physics/Conductivity.h"
#include "physics/RowScenario.h"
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

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The order is shared: soilParameters() uses the position as the index into
// AcceptedRanges::soilParameters() and into the VanGenuchtenParameters it fills, and limitHelp()
// is called with the same positions. A new or moved entry has to change in all of these places.
const char* const soilOptions[] = {"theta-r", "theta-s", "alpha", "n", "ks"};

// A catalogue soil wins: with --soil the five single parameters are not read. Without it all five
// are required, and the first one not given is named in the refusal.
VanGenuchtenParameters soilParameters(const QCommandLineParser& parser) {
    if (parser.isSet("soil")) {
        const SoilCatalogue catalogue = SoilCatalogue::load(parser.value("soils"));
        if (const SoilRecord* soil = catalogue.find(parser.value("soil")))
            return soil->parameters;
        fail("no soil named \"" + parser.value("soil") + "\" in " + catalogue.path);
    }
    std::vector<double> values;
    for (size_t i = 0; i < std::size(soilOptions); ++i) {
        if (!parser.isSet(soilOptions[i]))
            fail(QString("give --soil or --") + soilOptions[i]);
        values.push_back(
            CommandOptions::limited(parser, soilOptions[i], AcceptedRanges::soilParameters()[i]));
    }
    // Ks is typed in cm per day but kept in cm per hour, so --ks 24 is stored as 1. The other four
    // values are taken as typed.
    const VanGenuchtenParameters soil{values[0], values[1], values[2], values[3],
                                      Conductivity::cmPerHourFromCmPerDay(values[4])};
    // Each value has passed its own range by now; this looks at the five together, and the message
    // therefore names all of the options.
    const QString problem = AcceptedRanges::soilProblem(soil);
    if (!problem.isEmpty())
        fail("the soil of --theta-r, --theta-s, --alpha, --n and --ks: " + problem);
    return soil;
}

// The soils a layer may name: the catalogue's, and the own soils of --db.
std::vector<SoilRecord> layerSoils(const QCommandLineParser& parser) {
    std::vector<SoilRecord> soils = SoilCatalogue::load(parser.value("soils")).soils;
    // The own soils follow the catalogue's in the list. --bundled is read only here, so it has no
    // effect without --db.
    if (parser.isSet("db"))
        for (const OwnSoil& own :
             OwnSoilsStore(parser.value("db"), BundledDatabase::open(parser.value("bundled")))
                 .list())
            soils.push_back(own.record);
    return soils;
}

// Builds the case from the options, refusing the first bad one. The placement is checked before
// the catalogue is loaded, and the soil is settled before its air entry, which depends on n.
CaseSpec caseRequest(const QCommandLineParser& parser) {
    const QString placement = parser.value("placement");
    if (placement != "surface" && placement != "buried")
        fail("--placement is surface or buried, not \"" + placement + "\"");
    CaseSpec request;
    request.soil = soilParameters(parser);
    // Overrides the air entry that came with the soil: the value of --air-entry if given, also
    // when it is 0, or else the rule for this n in the default settings.
    request.soil.airEntry =
        CommandOptions::airEntry(parser).value_or(WetgenSettings().airEntryFor(request.soil.n));
    // The soils are loaded again for the layers only when a --layer is given, as the names may
    // come from two sources.
    if (parser.isSet("layer"))
        request.layers = LayerOption::layers(parser, layerSoils(parser), WetgenSettings());
    request.initialHead = CommandOptions::limited(parser, "h0", AcceptedRanges::initialHead());
    request.flowRate = CommandOptions::limited(parser, "flow", AcceptedRanges::flowRate());
    request.placement = placement == "buried" ? EmitterGeometry::Placement::Buried
                                              : EmitterGeometry::Placement::Surface;
    // The first call makes sure of a whole number and the second of the accepted range; the result
    // of the second is not needed.
    request.hours = CommandOptions::wholeNumber(parser, "hours", 1);
    CommandOptions::limited(parser, "hours", AcceptedRanges::hours());
    // 0 chooses the build's rule.
    request.threshold =
        CommandOptions::number(parser, "threshold") == 0
            ? 0.0
            : CommandOptions::limited(parser, "threshold", AcceptedRanges::threshold());
    return request;
}

// Starts from the default settings refined by the factor of --refine, whose default of 1 divides
// the cell sizes by one. The other options are applied on top, so a --max-step holds exactly as
// given.
WetgenSettings caseSettings(const QCommandLineParser& parser) {
    WetgenSettings settings = WetgenSettings().refined(
        CommandOptions::limited(parser, "refine", AcceptedRanges::refinement()));
    if (parser.isSet("max-step"))
        settings.controls.maximumStep =
            CommandOptions::limited(parser, "max-step", AcceptedRanges::maximumStep());
    CommandOptions::applyEmitterOptions(parser, settings);
    return settings;
}

// The soil's name for a document: the catalogue's, or its parameters.
QString soilName(const QCommandLineParser& parser) {
    // Relies on soilParameters() having run earlier: it refuses a name that the catalogue lacks,
    // so find gives a soil here. run() keeps this order by calling caseRequest() before it asks
    // for any inputs to save.
    if (parser.isSet("soil"))
        return SoilCatalogue::load(parser.value("soils")).find(parser.value("soil"))->name;
    // Uses the texts as they were typed, so Ks stands here in cm per day, unlike in the parameters
    // of the case.
    return QString("thetaR %1, thetaS %2, alpha %3, n %4, Ks %5")
        .arg(parser.value("theta-r"), parser.value("theta-s"), parser.value("alpha"),
             parser.value("n"), parser.value("ks"));
}

// The hour table. Around a line source the wetted strip runs without end along the line
// ("inf"), its bulbs are joined from the start (merged_hour 0), r is the half-width across
// the line and the water is per metre of line.
void print(const CaseResult& result, double initialTheta, EmitterGeometry::Shape shape) {
    const bool line = shape == EmitterGeometry::Shape::Line;
    QTextStream out(stdout);
    // The water content is written with up to 12 significant digits, as the stream's usual 6 would
    // round it more coarsely than a comparison of runs may need.
    out << "threshold " << result.threshold << "\n"
        << "initial water content " << QString::number(initialTheta, 'g', 12) << "\n"
        << (line ? "hour x_along_m y_across_m" : "hour r_m")
        << " zplus_m zminus_m applied_L stored_L drained_L mass_balance_error delivered_L "
           "emitter_head_m\n";
    // A line source has one column more than a single emitter: \" inf \" fills x_along_m, so h.r
    // falls under y_across_m. The columns must stay in step with the header above.
    for (const HourResult& h : result.hours)
        out << h.hour << (line ? " inf " : " ") << h.r << ' ' << h.zplus << ' ' << h.zminus << ' '
            << h.applied << ' ' << h.stored << ' ' << h.drained << ' ' << h.massBalanceError << ' '
            << h.delivered << ' ' << h.emitterHead << "\n";
    out << "domain " << result.domainRadius << " m x " << result.domainDepth << " m, "
        << result.cells << " cells, " << result.extensions << " extensions, " << result.steps
        << " steps, " << result.iterations << " iterations, " << result.seconds << " s\n";
    if (result.pondedToEdgeHour > 0)
        out << "note: " << pondedToEdgeNote(result) << "\n";
    if (line)
        out << "merged_hour 0\n";
}

// The hour table of an emitter row: the extents at the emitter (and along the row from it),
// then at the midpoint between two emitters, the water per emitter, and the hour at which the
// bulbs of neighbouring emitters meet.
void printRow(double spacing, const RowResult& result) {
    // Expects the spacing in metres, while RowScenario::run takes centimetres; runRows() divides
    // by 100 for this call.
    QTextStream out(stdout);
    out << "spacing " << spacing << "\n"
        << "threshold " << result.threshold << "\n"
        << "initial water content " << QString::number(result.initialTheta, 'g', 12) << "\n"
        << "hour x_along_m y_across_m zplus_m zminus_m y_across_mid_m zplus_mid_m applied_L "
           "stored_L drained_L mass_balance_error\n";
    for (const RowHour& h : result.hours)
        out << h.hour << ' ' << h.along << ' ' << h.across << ' ' << h.zplus << ' ' << h.zminus
            << ' ' << h.acrossMidpoint << ' ' << h.zplusMidpoint << ' ' << h.applied << ' '
            << h.stored << ' ' << h.drained << ' ' << h.massBalanceError << "\n";
    // A mergedHour of 0 means that the bulbs did not meet within the hours computed, and is
    // printed as none.
    out << "domain " << result.domainAcross << " m across x " << result.domainDepth << " m, "
        << result.cells << " cells, " << result.extensions << " extensions, " << result.steps
        << " steps, " << result.iterations << " iterations, " << result.seconds << " s\n"
        << "merged_hour "
        << (result.mergedHour > 0 ? QString::number(result.mergedHour) : QString("none")) << "\n";
}

// One spacing of --spacing, in cm.
double rowSpacing(const QString& text) {
    // Reads metres and returns centimetres: 0.3 gives 30. The limits of RowScenario are in
    // centimetres and are divided by 100 for the comparison and the message.
    bool ok = false;
    const double m = text.toDouble(&ok);
    if (!ok || !(m > RowScenario::minSpacing / 100 && m <= RowScenario::maxSpacing / 100))
        fail(QString("--spacing needs a spacing above %1 and at most %2 m, not %3")
                 .arg(RowScenario::minSpacing / 100)
                 .arg(RowScenario::maxSpacing / 100)
                 .arg(text));
    return m * 100;
}

// The spacings of --spacing (m, separated by commas) that this run computes: all of them, or
// with --shard K/N every N-th from the K-th, as the database build shares out its cases.
std::vector<double> rowSpacings(const QCommandLineParser& parser) {
    if (parser.isSet("line"))
        fail("give --spacing (an emitter row) or --line (a line source), not both");
    if (parser.isSet("field"))
        fail("--field keeps a single emitter or a line source, not a row (--spacing)");
    // Empty parts are kept by split, so a list such as 0.3,,0.5 is refused by rowSpacing() instead
    // of being read as two spacings.
    const QStringList listed = parser.value("spacing").split(',');
    if (parser.isSet("save") && listed.size() > 1)
        fail("--save keeps the scenario of one spacing, not of a list (--spacing)");
    // The whole list is read before the shard is taken, so a bad spacing fails the run of every
    // shard and not only of the one that would compute it.
    std::vector<double> spacings;
    for (const QString& text : listed)
        spacings.push_back(rowSpacing(text.trimmed()));
    if (!parser.isSet("shard"))
        return spacings;
    const std::optional<Shard> shard = Shard::parse(parser.value("shard"));
    if (!shard)
        fail("--shard needs K/N with whole numbers 1 <= K <= N, not \"" + parser.value("shard") +
             "\"");
    // More shards than spacings would leave some of them with nothing to compute: three spacings
    // can be shared by at most 3 shards.
    if (size_t(shard->count) > spacings.size())
        fail(QString("--shard %1: --spacing lists only %2 spacings")
                 .arg(shard->text())
                 .arg(spacings.size()));
    std::vector<double> share;
    // The shard is asked by the position in the list, counted from 0, not by the spacing itself.
    // Equal spacings are therefore separate entries, and the share keeps the order of the list.
    for (size_t i = 0; i < spacings.size(); ++i)
        if (shard->holds(i))
            share.push_back(spacings[i]);
    return share;
}

// Gives the exit status of a case: 0 up to and including the limit, otherwise 1. An error that is
// not a number fails the comparison and so counts as not sound. The message goes to stderr and
// leaves the table on stdout clean to read.
int soundness(double worstMassBalance, const WetgenSettings& settings) {
    if (worstMassBalance <= settings.massBalanceLimit)
        return 0;
    QTextStream(stderr) << QString("ombrix-wetgen: the mass balance missed its limit of %1: "
                                   "an error of %2; the case is not sound\n")
                               .arg(settings.massBalanceLimit)
                               .arg(worstMassBalance);
    return 1;
}

// The table of each spacing in turn; a row whose mass balance missed its limit fails the run.
// With --save (of one spacing) a sound row's document is written.
int runRows(const QCommandLineParser& parser, const ScenarioPlan& plan,
            const WetgenSettings& settings) {
    const std::vector<double> spacings = rowSpacings(parser);
    std::optional<ScenarioInputs> saved;
    // Gathered before the computation, so that a bad option for the document is refused at once.
    // front() exists here: --save allows one spacing, and rowSpacings() then accepts only a shard
    // count of 1.
    if (parser.isSet("save")) // of one spacing
        saved = ScenarioOptions::inputs(parser, plan, settings, soilName(parser),
                                        spacings.front() / 100);
    int status = 0;
    for (double spacing : spacings) {
        RowResult result = RowScenario::run(plan, spacing, settings);
        printRow(spacing / 100, result);
        // The maximum keeps a failure: once one spacing gives 1, later sound ones do not set the
        // status back to 0, and the remaining tables are still printed.
        status = std::max(status, soundness(result.worstMassBalance, settings));
        // The result is moved into the document, so printing and judging have to come before. This
        // happens at most once, since --save goes with a single spacing.
        if (saved && status == 0)
            ScenarioDocument::ofRow(*saved, std::move(result)).save(parser.value("save"));
    }
    return status;
}

// Gives the help of one soil parameter by its position in soilOptions, so that the range shown is
// the one soilParameters() checks.
QString limitHelp(const char* what, size_t parameter) {
    return CommandOptions::limitHelp(what, AcceptedRanges::soilParameters()[parameter]);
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
        {"theta-r", limitHelp("Residual water content", 0), "value"},
        {"theta-s", limitHelp("Saturated water content", 1), "value"},
        {"alpha", limitHelp("van Genuchten alpha (1/cm)", 2), "value"},
        {"n", limitHelp("van Genuchten n", 3), "value"},
        {"ks", limitHelp("Saturated conductivity (cm/day)", 4), "value"},
        {"h0",
         CommandOptions::limitHelp("Initial pressure head (cm)", AcceptedRanges::initialHead()),
         "value", "-1000"},
        {"flow", CommandOptions::limitHelp("Emitter flow rate (L/h)", AcceptedRanges::flowRate()),
         "value", "2"},
        {"placement", "surface or buried.", "place", "surface"},
        {"hours", CommandOptions::limitHelp("Duration in whole hours", AcceptedRanges::hours()),
         "value", "48"},
        {"threshold",
         CommandOptions::limitHelp("Front threshold (rise of water content); 0: the build's rule",
                                   AcceptedRanges::threshold()),
         "value", "0"},
        {"refine",
         CommandOptions::limitHelp("Divide every cell size by this factor",
                                   AcceptedRanges::refinement()),
         "value", "1"},
        {"max-step",
         CommandOptions::limitHelp("Largest time step (h)", AcceptedRanges::maximumStep()),
         "value"},
        CommandOptions::airEntryOption(),
        {"field", "Write the water-content field of every hour to this CSV file.", "file"},
        {"spacing",
         "An emitter row: the emitters this far apart (m, above 0 to 10) along a line, in "
         "three dimensions; several spacings separated by commas give a table each.",
         "m"},
        {"shard", "Compute only this share of the spacings of --spacing: every N-th from the K-th.",
         "K/N"},
    });
    parser.addOptions(CommandOptions::emitterOptions());
    parser.addOptions(ScenarioOptions::options());
    CommandOptions::parse(parser, arguments);
    // The request and the settings are read in full before the branches below, so a row and a
    // single case refuse the same bad options.
    const ScenarioPlan plan = ScenarioOptions::scenario(parser, caseRequest(parser));
    const WetgenSettings settings = caseSettings(parser);
    // Without --spacing there is no list to share out, and ignoring the option would compute the
    // same case in every shard.
    if (parser.isSet("shard") && !parser.isSet("spacing"))
        fail("--shard shares out the spacings of --spacing");
    if (parser.isSet("spacing"))
        return runRows(parser, plan, settings);
    std::optional<ScenarioDocument> document;
    // The inputs are fixed before the run and the result is added after it, so an option the
    // document cannot take is refused before the time is spent.
    if (parser.isSet("save"))
        document.emplace().inputs =
            ScenarioOptions::inputs(parser, plan, settings, soilName(parser));
    std::optional<FieldFile> field;
    if (parser.isSet("field"))
        field.emplace(parser.value("field"));
    const ScenarioResult result = Scenario::run(plan, settings);
    // Printed before the judgement, so the table of an unsound case can still be examined.
    print(result.summary, result.initialTheta, plan.shape);
    // An unsound case leaves no field file and no document behind.
    if (soundness(result.summary.worstMassBalance, settings) != 0)
        return 1;
    if (field)
        field->write(result);
    if (document) {
        // The result is copied, not moved, as it is const and was also used by the field file.
        document->result = result;
        document->save(parser.value("save"));
    }
    return 0;
}
