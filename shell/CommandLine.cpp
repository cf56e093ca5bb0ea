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
    // Unknown options here may be Qt's own, taken later by the application object.
    static_cast<void>(parser.parse(arguments));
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
    if (!parser.parse(arguments))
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
