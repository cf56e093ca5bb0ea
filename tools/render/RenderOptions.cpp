/*
 * Turns the command line of ombrix-render into a checked RenderOptions or a single error text.
 * parse starts from the defaults in the struct and replaces them with what was given, using
 * imageSize for the picture size and readRowView for the options of an emitter row. The scenario
 * has to be read before --hour, --view and --depth, since each of these is refused without it. The
 * first failure ends the parse, and its message is the one left in error.
 */
#include "tools/render/RenderOptions.h"

#include "graph/PictureFile.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <map>

namespace {
const QStringList WaterContents{QStringLiteral("dry"), QStringLiteral("moist"),
                                QStringLiteral("wet")};

std::optional<QSize> imageSize(const QString& text) {
    // One to five digits on each side keep toInt within range. Lower-casing the text first lets
    // "450X700" through as well.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed().toLower());
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    // Both limits are allowed: 100x8000 passes, while 99x700 and 450x8001 are refused.
    if (size.width() < 100 || size.height() < 100 || size.width() > 8000 || size.height() > 8000)
        return std::nullopt;
    return size;
}

void addOptions(QCommandLineParser& parser) {
    // The defaults named in these texts are only words; the values come from the initialisers in
    // RenderOptions, such as 450x700 and 0.3, so a change there needs one here too. Entries
    // without a third text, such as buried and list, are flags that take no value.
    parser.addOptions({
        {"soil", "Soil type: its number or its name.", "soil"},
        {"flow", "Emitter flow rate in l/h as listed (default: the first).", "rate"},
        {"time", "Maximum time in hours (default: 24).", "hours"},
        {"buried", "Buried emitter."},
        {"surface", "Surface emitter (the default)."},
        {"water", "Initial water content: dry, moist or wet (default: dry).", "content"},
        {"size", "Image size in pixels, WIDTHxHEIGHT (default: 450x700).", "size"},
        {"folder",
         "Folder holding trickle.mdb, and Quellan.ini when it may be written (default: "
         "the program folder).",
         "folder"},
        {"output", "File to write: PNG, SVG or PDF by its extension (default: ombrix-render.png).",
         "file"},
        {"list", "List the soils, flow rates and times of the database, and draw nothing."},
        {"scenario", "Draw this saved scenario (.ombrix) with its colour map instead of a case.",
         "file"},
        {"hour", "The hour of the scenario to draw (default: its last).", "hour"},
        {"view",
         "The view of an emitter row's scenario: emitter (across the row through an emitter, "
         "the default), midpoint, along or plan.",
         "view"},
        {"depth", "The depth of the plan view of an emitter row, from 0 to 3 m (default: 0.3).",
         "metres"},
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
    });
}

// The view of an emitter row (--view) and the depth of its plan (--depth), with --scenario.
bool readRowView(const QCommandLineParser& parser, RenderOptions& options, QString& error) {
    const std::map<QString, RowSection> views{{QStringLiteral("emitter"), RowSection::AtEmitter},
                                              {QStringLiteral("midpoint"), RowSection::AtMidpoint},
                                              {QStringLiteral("along"), RowSection::Along},
                                              {QStringLiteral("plan"), RowSection::Plan}};
    // Relies on options.scenario being filled already. A missing scenario is reported before the
    // values themselves are looked at, for --view first.
    for (const QString& name : {QStringLiteral("view"), QStringLiteral("depth")})
        if (parser.isSet(name) && options.scenario.isEmpty()) {
            error = QStringLiteral("--%1 needs --scenario").arg(name);
            return false;
        }
    if (parser.isSet("view")) {
        const auto view = views.find(parser.value("view").trimmed().toLower());
        if (view == views.end()) {
            error = QStringLiteral("--view takes emitter, midpoint, along or plan, not '%1'")
                        .arg(parser.value("view"));
            return false;
        }
        options.section = view->second;
    }
    if (parser.isSet("depth")) {
        bool number = false;
        options.planDepth = parser.value("depth").trimmed().toDouble(&number);
        // Written as a negated range so that NaN is refused too; both 0 and the greatest depth are
        // accepted.
        if (!number ||
            !(options.planDepth >= 0 && options.planDepth <= RowSections::mostPlanDepth)) {
            // The user's text is filled in last, so a "%2" inside it is not taken for a place to
            // fill.
            error = QStringLiteral("--depth takes a depth from 0 to %1 m, not '%2'")
                        .arg(RowSections::mostPlanDepth)
                        .arg(parser.value("depth"));
            return false;
        }
    }
    return true;
}

} // namespace

QString RenderOptions::usage() {
    QCommandLineParser parser;
    addOptions(parser);
    parser.setApplicationDescription(
        QStringLiteral("Draws the wetting pattern of one case from trickle.mdb, or of a saved "
                       "scenario, into a PNG, SVG or PDF file."));
    return parser.helpText();
}

// Only a Run request is checked in full; help and version return early with the other fields at
// their defaults. With --list the remaining options are still checked, so a bad --size fails there
// as well.
std::optional<RenderOptions> RenderOptions::parse(const QStringList& arguments, QString& error) {
    QCommandLineParser parser;
    addOptions(parser);
    const std::optional<CommandLineRequest> request = parseCommandLine(parser, arguments, error);
    if (!request)
        return std::nullopt;
    RenderOptions options;
    options.request = *request;
    if (*request != CommandLineRequest::Run)
        return options;
    // Surface is the default, so --surface changes nothing by itself and matters only for this
    // conflict.
    if (parser.isSet("buried") && parser.isSet("surface")) {
        error = QStringLiteral("--buried and --surface exclude each other");
        return std::nullopt;
    }
    options.list = parser.isSet("list");
    // An empty value stands for the default inside; given on the command line it is a slip.
    for (const QString& name : {QStringLiteral("flow"), QStringLiteral("time")})
        if (parser.isSet(name) && parser.value(name).trimmed().isEmpty()) {
            error = QStringLiteral("--%1 needs a value as --list shows it").arg(name);
            return std::nullopt;
        }
    CaseChoice& choice = options.choice;
    // An absent soil keeps the default "1" from the struct; reading the value regardless would
    // replace it with an empty text.
    choice.soil = parser.isSet("soil") ? parser.value("soil").trimmed() : choice.soil;
    // No default is needed here: without --flow the value is empty, which stands for the first
    // listed rate.
    choice.flow = parser.value("flow").trimmed();
    choice.time = parser.isSet("time") ? parser.value("time").trimmed() : choice.time;
    choice.buried = parser.isSet("buried");
    choice.water = parser.isSet("water") ? parser.value("water").trimmed().toLower() : choice.water;
    // The default passes through this check as well, so it must be one of the three words.
    if (!WaterContents.contains(choice.water)) {
        error = QStringLiteral("--water takes dry, moist or wet, not '%1'").arg(choice.water);
        return std::nullopt;
    }
    if (parser.isSet("size")) {
        const std::optional<QSize> size = imageSize(parser.value("size"));
        if (!size) {
            error = QStringLiteral("--size takes WIDTHxHEIGHT from 100 to 8000 pixels, not '%1'")
                        .arg(parser.value("size"));
            return std::nullopt;
        }
        options.size = *size;
    }
    // Must come before the checks of --hour and readRowView, which use an empty scenario to mean
    // that none was given.
    options.scenario = parser.value("scenario");
    if (parser.isSet("hour")) {
        bool whole = false;
        options.hour = parser.value("hour").trimmed().toInt(&whole);
        // Hour 0 is kept to mean the last hour, so a typed 0 is refused, as is "1.5", which is not
        // whole. If the scenario is missing too, that is the message given.
        if (!whole || options.hour < 1 || options.scenario.isEmpty()) {
            error = options.scenario.isEmpty()
                        ? QStringLiteral("--hour needs --scenario")
                        : QStringLiteral("--hour takes a whole hour from 1, not '%1'")
                              .arg(parser.value("hour"));
            return std::nullopt;
        }
    }
    if (!readRowView(parser, options, error))
        return std::nullopt;
    options.folder = parser.value("folder");
    options.output = parser.isSet("output") ? parser.value("output") : options.output;
    // Checked here by the name alone, so an unsupported ending is refused before anything is
    // opened or drawn.
    if (!PictureFile::formatOf(options.output)) {
        error = QStringLiteral("--output takes a file ending in %1, not '%2'")
                    .arg(PictureFile::extensions(), options.output);
        return std::nullopt;
    }
    return options;
}
