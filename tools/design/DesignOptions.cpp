/*
 * Turns the command line of ombrix-design into a checked DesignOptions or a single error text.
 * parse and usage fill their parsers from the same addOptions table, so the help text and the
 * accepted options stay in step. parse hands back a request other than Run at once; otherwise it
 * looks for missing options, then lets readCase fill the case and readInputs the lengths. Checking
 * stops at the first failure, whose message is the one left in error. Soil and flow are passed on
 * as trimmed text, without a check that the database has them.
 */
#include "tools/design/DesignOptions.h"

#include "platform/core/NumberText.h"

#include <QCommandLineParser>
#include <cmath>

namespace {
const QStringList Placements{QStringLiteral("surface"), QStringLiteral("buried")};
const QStringList WaterContents{QStringLiteral("dry"), QStringLiteral("moist"),
                                QStringLiteral("wet")};
// parse checks these in order and reports the first one missing: with only --soil given, the
// message is "--flow is required". The two spacings are left out because they are optional.
const char* const Required[] = {"soil", "flow", "placement", "water", "depth"};

void addOptions(QCommandLineParser& parser) {
    // An entry with a third text takes a value; one without it is a plain flag. Help and version
    // are declared as ordinary flags, so Qt does not print and exit by itself.
    parser.addOptions({
        {"soil", "Soil type: its number or its name.", "soil"},
        {"flow", "Emitter flow rate in l/h, as listed in the database.", "rate"},
        {"placement", "Emitter placement: surface or buried.", "placement"},
        {"water", "Initial water content: dry, moist or wet.", "content"},
        {"depth", "Root-zone depth D in m below the ground surface.", "metres"},
        {"emitter-spacing", "Emitter spacing SE along the lateral in m.", "metres"},
        {"lateral-spacing", "Lateral spacing SL in m (with --emitter-spacing).", "metres"},
        {"folder",
         "Folder holding trickle.mdb, and Quellan.ini when it may be written (default: "
         "the program folder).",
         "folder"},
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
    });
}

// A length option: a number of metres greater than 0.
std::optional<double> length(const QCommandLineParser& parser, const QString& name,
                             QString& error) {
    const std::optional<double> value = parseNumber(parser.value(name));
    // The negated comparison also refuses NaN, for which any ordering test is false, and isfinite
    // refuses infinity. So 0 and -1 fail while 0.3 passes.
    if (!value || !(*value > 0) || !std::isfinite(*value)) {
        // Both texts go into one arg call, so a "%1" typed by the user is printed as typed and not
        // filled in.
        error = QStringLiteral("--%1 takes a length in m greater than 0, not '%2'")
                    .arg(name, parser.value(name));
        return std::nullopt;
    }
    return value;
}

// A choice among the given words, case aside.
std::optional<QString> word(const QCommandLineParser& parser, const QString& name,
                            const QStringList& words, QString& error) {
    // " Buried " becomes "buried" and matches, so the word lists must be kept in lower case. The
    // error below quotes the text as it was typed.
    const QString value = parser.value(name).trimmed().toLower();
    if (words.contains(value))
        return value;
    error = QStringLiteral("--%1 takes %2, not '%3'")
                .arg(name, words.join(QStringLiteral(", ")), parser.value(name));
    return std::nullopt;
}

bool readInputs(const QCommandLineParser& parser, DesignInputs& inputs, QString& error) {
    const std::optional<double> depth = length(parser, QStringLiteral("depth"), error);
    if (!depth)
        return false;
    inputs.rootDepth = *depth;
    // A spacing that is not given is skipped and keeps what inputs already held. One that is given
    // must pass length, or reading ends with error set.
    for (auto [name, spacing] : {std::pair{"emitter-spacing", &inputs.emitterSpacing},
                                 std::pair{"lateral-spacing", &inputs.lateralSpacing}}) {
        if (!parser.isSet(name))
            continue;
        *spacing = length(parser, QString::fromLatin1(name), error);
        if (!*spacing)
            return false;
    }
    return true;
}

bool readCase(const QCommandLineParser& parser, CaseChoice& choice, QString& error) {
    const std::optional<QString> placement =
        word(parser, QStringLiteral("placement"), Placements, error);
    // Water is read only once placement has passed; otherwise a second bad word would overwrite
    // the first message. An empty water therefore stands for a failure of either.
    const std::optional<QString> water =
        placement ? word(parser, QStringLiteral("water"), WaterContents, error) : std::nullopt;
    if (!water)
        return false;
    choice.soil = parser.value("soil").trimmed();
    choice.flow = parser.value("flow").trimmed();
    // word has let through only the two placements, so anything but buried means surface here.
    choice.buried = *placement == QLatin1String("buried");
    choice.water = *water;
    return true;
}
} // namespace

QString DesignOptions::usage() {
    QCommandLineParser parser;
    addOptions(parser);
    parser.setApplicationDescription(
        QStringLiteral("Answers the design questions of one case from trickle.mdb: how long to "
                       "water until the wetted zone reaches the root depth, how wide it is then, "
                       "what emitter spacing makes the bulbs meet, what share of the field is "
                       "wetted and how much water that takes. Prints key: value lines."));
    return parser.helpText();
}

std::optional<DesignOptions> DesignOptions::parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    addOptions(parser);
    const std::optional<CommandLineRequest> request = parseCommandLine(parser, arguments, error);
    if (!request)
        return std::nullopt;
    DesignOptions options;
    options.request = *request;
    // Returning before the checks below lets --help work without the required options; the case
    // and inputs then keep their defaults.
    if (*request != CommandLineRequest::Run)
        return options;
    for (const char* name : Required) {
        if (!parser.isSet(name)) {
            error = QStringLiteral("--%1 is required").arg(QLatin1String(name));
            return std::nullopt;
        }
    }
    // Tested before any length is read, so a lone --lateral-spacing gets this message even if its
    // value is bad too.
    if (parser.isSet("lateral-spacing") && !parser.isSet("emitter-spacing")) {
        error = QStringLiteral("--lateral-spacing needs --emitter-spacing");
        return std::nullopt;
    }
    // The case comes first: with both --water and --depth wrong, only --water is reported.
    if (!readCase(parser, options.choice, error) || !readInputs(parser, options.inputs, error))
        return std::nullopt;
    // Empty when the option is absent, which main takes as the program folder.
    options.folder = parser.value("folder");
    return options;
}
