/*
 * Runs the soil subcommands on an own-soils database. run() parses the options and hands over to
 * dispatch(), which checks the action and --db, opens the store and calls one function per action.
 * Those functions signal trouble by throwing, and run() turns the kind of exception into the exit
 * status. Adding is the long path: describedSoil() builds the record, layers are attached, the
 * store checks it, and the computation is started and polled until it ends. Status lines go to
 * stderr, leaving stdout to the table of soil list.
 */
#include "tools/wetgen/SoilCommand.h"

#include "physics/Conductivity.h"
#include "physics/WetgenSettings.h"
#include "soils/OwnSoilAddition.h"
#include "soils/OwnSoilRules.h"
#include "soils/SoilFile.h"
#include "soils/TextureTriangle.h"
#include "tools/wetgen/CommandOptions.h"
#include "tools/wetgen/LayerOption.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <stdexcept>

namespace {

// Exit statuses: 2 for a command that was given wrongly, 1 for one that was understood but could
// not be carried out.
constexpr int Refused = 1, BadUsage = 2;

// Marks errors in how the command was given, which end with status 2 and a pointer to --help,
// unlike other exceptions.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

double number(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok)
        throw UsageError(
            ("--" + name + " needs a number, not '" + parser.value(name) + "'").toStdString());
    return value;
}

bool anySet(const QCommandLineParser& parser, const QStringList& names) {
    for (const QString& name : names)
        if (parser.isSet(name))
            return true;
    return false;
}

// Option names without their dashes, used both to detect that parameters were given and to find a
// missing one, so a name added here becomes required.
const QStringList ParameterOptions{"theta-r", "theta-s", "alpha", "n", "ks"};

// An unknown name is answered with the list of bundled names, so the user can correct it at once.
// The test of hasParameters comes first because a soil found in a database without parameters
// would be no starting point.
const SoilRecord& bundledSoil(const BundledDatabase& bundled, const QString& name) {
    if (!bundled.hasParameters)
        throw UsageError("the bundled database holds no hydraulic parameters to start from");
    if (const SoilRecord* soil = bundled.soil(name))
        return *soil;
    QStringList names;
    for (const SoilRecord& s : bundled.soils)
        names << s.name;
    throw UsageError(
        ("no bundled soil is named '" + name + "'; the bundled soils are " + names.join(", "))
            .toStdString());
}

// The soil the options describe: its parameters and, unless given, its descriptive texts from
// the bundled soil or texture class it starts from.
SoilRecord describedSoil(const QCommandLineParser& parser, const BundledDatabase& bundled) {
    const bool like = parser.isSet("like");
    const bool parameters = anySet(parser, ParameterOptions);
    const bool fractions = anySet(parser, {"sand", "silt"});
    // The three ways of describing a soil are counted, and the sum has to be 1: --like with --sand
    // gives 2, and no way at all gives 0. --clay is left out of the count because it may also
    // accompany --like or the five parameters as a plain description.
    if (int(like) + int(parameters) + int(fractions) != 1)
        throw UsageError("give exactly one of --like SOIL, the five parameters --theta-r "
                         "--theta-s --alpha -n --ks, or --sand --silt --clay");
    SoilRecord soil;
    if (like) {
        soil = bundledSoil(bundled, parser.value("like"));
    } else if (fractions) {
        for (const char* name : {"sand", "silt", "clay"})
            if (!parser.isSet(name))
                throw UsageError("give all three of --sand, --silt and --clay");
        const double sand = number(parser, "sand"), silt = number(parser, "silt");
        const QString texture = TextureTriangle::textureClass(sand, silt, number(parser, "clay"));
        if (texture.isEmpty())
            throw UsageError("--sand, --silt and --clay are percentages from 0 to 100 that "
                             "sum to 100");
        // The class name doubles as a soil name: the bundled soil called after the texture class
        // supplies the parameters, which are not computed from the percentages themselves.
        soil = bundledSoil(bundled, texture);
    } else {
        for (const QString& name : ParameterOptions)
            if (!parser.isSet(name))
                throw UsageError(
                    ("give all five parameters; --" + name + " is missing").toStdString());
        // The order has to match the fields of the parameter struct. --ks is given in cm/day and
        // stored in cm/h, so 24 becomes 1.
        soil.parameters = {number(parser, "theta-r"), number(parser, "theta-s"),
                           number(parser, "alpha"), number(parser, "n"),
                           Conductivity::cmPerHourFromCmPerDay(number(parser, "ks"))};
        soil.texture.clear();
        soil.classification.clear();
        soil.clayPercent = 0;
    }
    // This has to run before the name is replaced below, while soil.name is still that of the soil
    // started from. A soil given by its parameters has no such origin and gets an empty text.
    soil.surfaceSoil = like || fractions ? soil.name : QString();
    soil.name = parser.value("name").trimmed();
    if (parser.isSet("clay"))
        soil.clayPercent = number(parser, "clay");
    if (parser.isSet("texture"))
        soil.texture = parser.value("texture").trimmed();
    if (parser.isSet("classification"))
        soil.classification = parser.value("classification").trimmed();
    // A bad air-entry value counts as wrong usage, so the plain runtime_error is rethrown as the
    // kind that gives status 2.
    try {
        soil.airEntryHead = CommandOptions::airEntry(parser);
    } catch (const std::runtime_error& error) {
        throw UsageError(error.what());
    }
    return soil;
}

int add(const QCommandLineParser& parser, OwnSoilsStore store) {
    if (!parser.isSet("name"))
        throw UsageError("give the soil's name with --name");
    SoilRecord soil = describedSoil(parser, store.bundled());
    if (parser.isSet("layer")) {
        // A layer may name a bundled or an own soil. Bundled soils come first and the lookup takes
        // the first match, so they would win over an own soil whose name differs only in letter
        // case.
        std::vector<SoilRecord> known = store.bundled().soils;
        for (const OwnSoil& own : store.list())
            known.push_back(own.record);
        try {
            soil.layers = LayerOption::layers(parser, known, WetgenSettings());
        } catch (const std::runtime_error& error) {
            throw UsageError(error.what());
        }
        // The soil list shows the layers where the user gave no classification.
        if (!parser.isSet("classification"))
            soil.classification = "layers: " + SoilLayer::describe(soil.layers);
    }
    // Checking the finished record, layers included, before the computation starts spares the user
    // a long run that ends in a refusal.
    store.requireAcceptable(soil);
    const DatabaseLayout layout = OwnSoilAddition::layoutFor(store.bundled());
    bool ok = false;
    const int threads = parser.value("threads").toInt(&ok);
    if (!ok || threads < 1)
        throw UsageError("--threads needs a whole number of at least 1");
    OwnSoilAddition addition(store, soil, layout, threads);
    addition.start();
    QTextStream err(stderr);
    // The computation goes on while this thread sleeps and reports once a second, so its end can
    // be noticed about a second late.
    while (addition.outcome() == OwnSoilAddition::Outcome::Running) {
        QThread::msleep(1000);
        const OwnSoilAddition::Progress p = addition.progress();
        // The carriage return redraws the same line. In %%5 the first percent sign is printed and
        // %5 is replaced: a fraction of 0.456 shows as 46 %, followed by the time left if there is
        // an estimate.
        err << QString("\rombrix-wetgen: %1: %2/%3 cases, %4 %%5 ")
                   .arg(soil.name)
                   .arg(p.casesDone)
                   .arg(p.cases)
                   .arg(qRound(100 * p.fraction))
                   .arg(p.secondsLeft
                            ? ", about " + OwnSoilAddition::durationText(*p.secondsLeft) + " left"
                            : QString());
        err.flush();
    }
    err << "\n";
    if (addition.outcome() != OwnSoilAddition::Outcome::Stored)
        throw std::runtime_error(("nothing was stored: " + addition.failure()).toStdString());
    err << QString("ombrix-wetgen: stored '%1' as soil %2 in %3\n")
               .arg(soil.name)
               .arg(addition.number())
               .arg(store.path());
    return 0;
}

int list(const OwnSoilsStore& store) {
    // A missing file is an error rather than an empty table, and it is found before the heading is
    // printed.
    if (!QFileInfo(store.path()).isFile())
        throw std::runtime_error(
            ("there is no own soils database '" + store.path() + "'").toStdString());
    QTextStream out(stdout);
    out << "SoilTypeNo\tName\tTexture\tClay (%)\tSoil Classification\tThetaR\tThetaS\t"
           "AlphaPerCm\tN\tKsCmPerDay\n";
    for (const OwnSoil& soil : store.list()) {
        const SoilRecord& r = soil.record;
        out << soil.number << '\t' << r.name << '\t' << r.texture << '\t' << r.clayPercent << '\t'
            << r.classification;
        // These values stand under the last five headings, so parameterValues() has to give
        // thetaR, thetaS, alpha, n and Ks in cm/day, in that order.
        for (double value : OwnSoilRules::parameterValues(r.parameters))
            out << '\t' << value;
        out << '\n';
    }
    return 0;
}

int remove(const QCommandLineParser& parser, OwnSoilsStore store) {
    if (!parser.isSet("name"))
        throw UsageError("give the soil's name with --name");
    store.remove(parser.value("name"));
    QTextStream(stderr)
        << QString("ombrix-wetgen: removed '%1' from %2\n").arg(parser.value("name"), store.path());
    return 0;
}

QString requiredValue(const QCommandLineParser& parser, const QString& option,
                      const QString& what) {
    if (!parser.isSet(option))
        throw UsageError(("give " + what + " with --" + option).toStdString());
    return parser.value(option);
}

int duplicate(const QCommandLineParser& parser, OwnSoilsStore store) {
    const QString name = requiredValue(parser, "name", "the soil's name");
    const QString copy = requiredValue(parser, "new-name", "the copy's name");
    const qint64 number = store.duplicate(name, copy);
    QTextStream(stderr) << QString("ombrix-wetgen: stored a copy of '%1' as '%2', soil %3, in %4\n")
                               .arg(name, copy)
                               .arg(number)
                               .arg(store.path());
    return 0;
}

int exportSoil(const QCommandLineParser& parser, const OwnSoilsStore& store) {
    const QString name = requiredValue(parser, "name", "the soil's name");
    const QString file = requiredValue(parser, "file", "the soil file to write");
    store.exportSoil(name, file);
    QTextStream(stderr) << QString("ombrix-wetgen: exported '%1' to %2\n").arg(name, file);
    return 0;
}

// The soil file's soil under its own name, or the one --name gives.
int importSoil(const QCommandLineParser& parser, OwnSoilsStore store) {
    const QString file = requiredValue(parser, "file", "the soil file to read");
    const QString name = parser.isSet("name") ? parser.value("name")
                                              : SoilFile::read(file, store.bundled()).record.name;
    qint64 number = 0;
    // A refused name can be solved with an option, so a hint is appended. The new exception is not
    // a UsageError and therefore ends with status 1.
    try {
        number = store.importSoil(file, name);
    } catch (const RefusedName& refused) {
        throw std::runtime_error((QString::fromUtf8(refused.what()) +
                                  " Give the imported soil another name with --name.")
                                     .toStdString());
    }
    QTextStream(stderr) << QString("ombrix-wetgen: imported '%1' from %2 as soil %3 in %4\n")
                               .arg(name, file)
                               .arg(number)
                               .arg(store.path());
    return 0;
}

int dispatch(const QCommandLineParser& parser) {
    const QStringList positional = parser.positionalArguments();
    // value(0) gives an empty text when no action was typed, which the check below refuses;
    // indexing the empty list would not be allowed.
    const QString action = positional.value(0);
    const QStringList actions{"add", "list", "remove", "duplicate", "export", "import"};
    if (positional.size() != 1 || !actions.contains(action))
        throw UsageError("say soil add, list, remove, duplicate, export or import");
    if (!parser.isSet("db"))
        throw UsageError("give the own soils database with --db");
    // Opened after the checks above, so a mistyped action or a missing --db is reported without
    // opening a database.
    OwnSoilsStore store(parser.value("db"), BundledDatabase::open(parser.value("bundled")));
    if (action == "add")
        return add(parser, store);
    if (action == "list")
        return list(store);
    if (action == "duplicate")
        return duplicate(parser, store);
    if (action == "export")
        return exportSoil(parser, store);
    if (action == "import")
        return importSoil(parser, store);
    // The action is known to be one of the six, so remove is what is left. An action added to the
    // list without a branch above would end up here and delete a soil.
    return remove(parser, store);
}

} // namespace

int SoilCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Adds a soil to an own-soils database, computing its cases as the program does; lists "
        "the database's soils; removes, duplicates, exports or imports one (a soil file, "
        "*.ombrix-soil, carries a soil with its computed rows to another user).\n"
        "  soil add --db FILE --name NAME (--like SOIL | --theta-r V --theta-s V --alpha V -n V "
        "--ks V | --sand % --silt % --clay %) [--air-entry CM] [--layer SOIL@DEPTH_M]... "
        "[--texture TEXT] [--classification TEXT]\n"
        "  soil list --db FILE\n"
        "  soil remove --db FILE --name NAME\n"
        "  soil duplicate --db FILE --name NAME --new-name NAME\n"
        "  soil export --db FILE --name NAME --file SOILFILE\n"
        "  soil import --db FILE --file SOILFILE [--name NAME]");
    parser.addPositionalArgument("action", "add, list, remove, duplicate, export or import");
    parser.addOptions({
        {"db", "The own soils database.", "file"},
        {"bundled", "The bundled database whose lists and soils own soils follow.", "file",
         CommandOptions::bundledDatabase()},
        {"name", "The soil's name (at most 50 characters, unlike every other soil's).", "name"},
        {"new-name", "The name of the copy that duplicate makes.", "name"},
        {"file", "The soil file that export writes or import reads.", "file"},
        {"like", "Start from this bundled soil's parameters.", "soil"},
        {"theta-r", "Residual water content.", "value"},
        {"theta-s", "Saturated water content.", "value"},
        {"alpha", "van Genuchten alpha (1/cm).", "value"},
        {"n", "van Genuchten n.", "value"},
        {"ks", "Saturated conductivity (cm/day).", "value"},
        {"sand", "Sand content (%): with --silt and --clay, the texture class's parameters.",
         "percent"},
        {"silt", "Silt content (%).", "percent"},
        {"clay", "Clay content (%), shown in the soil list.", "percent"},
        {"texture", "Texture description shown in the soil list.", "text"},
        {"classification", "Classification shown in the soil list.", "text"},
        CommandOptions::airEntryOption(),
        LayerOption::option(),
        {{"j", "threads"},
         "Cases computed at once.",
         "n",
         QString::number(OwnSoilAddition::allCores())},
    });
    // This stands outside the try block, so anything parse() throws is left to the caller of
    // run().
    CommandOptions::parse(parser, arguments, true);
    // The handler for UsageError has to come first, since std::exception would match it too and
    // give status 1.
    try {
        return dispatch(parser);
    } catch (const UsageError& error) {
        QTextStream(stderr) << "ombrix-wetgen soil: " << error.what() << " (see soil --help)\n";
        return BadUsage;
    } catch (const std::exception& error) {
        QTextStream(stderr) << "ombrix-wetgen soil: " << error.what() << "\n";
        return Refused;
    }
}
