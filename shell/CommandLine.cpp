#include "shell/CommandLine.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace {

constexpr int BadUsage = 2;

void addOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Shows the wetting patterns under drip irrigation emitters."));
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
    });
}

// Qt's own options that the application object takes (qt6options(7)): those with a value,
// given as "-style fusion" or "-style=fusion", and those without. Either may have two dashes.
const QStringList QtOptionsWithValue{
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
    "qwindowtitle",  "session",    "display",         "geometry",
    "qmljsdebugger", "dialogs",    "fontengine"};
const QStringList QtFlags{"widgetcount", "reverse"};

// The arguments without Qt's own options and their values.
QStringList withoutQtOptions(const QStringList& arguments) {
    QStringList left;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(2)
                       : argument.startsWith(QLatin1Char('-'))  ? argument.mid(1)
                                                                : QString();
        const bool joined = name.contains(QLatin1Char('='));
        name = name.section(QLatin1Char('='), 0, 0);
        if (i > 0 && QtOptionsWithValue.contains(name)) {
            if (!joined)
                ++i; // its value
        } else if (i == 0 || !QtFlags.contains(name) || joined) {
            left << argument;
        }
    }
    return left;
}

} // namespace

namespace CommandLine {

QString helpText() {
    QCommandLineParser parser;
    addOptions(parser);
    QString text = parser.helpText();
    // QCommandLineParser names the program as it was called.
    return QStringLiteral("Usage: ombrix [options]") + text.mid(text.indexOf(QLatin1Char('\n')));
}

std::optional<int> answerBeforeStart(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    // Qt's own options set aside: "-reverse" would read as -r -e -v... Unknown options are
    // refused by refuseUnknown.
    static_cast<void>(parser.parse(withoutQtOptions(arguments)));
    if (parser.isSet("help")) {
        QTextStream(stdout) << helpText();
        return 0;
    }
    if (parser.isSet("version")) {
        QTextStream(stdout) << "ombrix " << OMBRIX_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

std::optional<int> refuseUnknown(const QStringList& arguments) {
    QCommandLineParser parser;
    addOptions(parser);
    QString problem;
    if (!parser.parse(withoutQtOptions(arguments)))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem =
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    if (problem.isEmpty())
        return std::nullopt;
    QTextStream(stderr) << "ombrix: " << problem << " (see --help)\n";
    return BadUsage;
}

} // namespace CommandLine
