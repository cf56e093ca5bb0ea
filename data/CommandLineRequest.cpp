/*
 * Turns parsed arguments into a request and answers the requests that need only text. A tool calls
 * parseCommandLine() first, then printCommandLineRequest() with the result, and goes on with its
 * work only when that returns false.
 */
#include "data/CommandLineRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

std::optional<CommandLineRequest> parseCommandLine(QCommandLineParser& parser,
                                                   const QStringList& arguments, QString& error) {
    // Unlike process(), parse() neither prints nor ends the program, so the caller decides what to
    // do with the error.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    // Help and version are tested before stray arguments, so "--help extra" still gives the help;
    // with both options set, help wins.
    if (parser.isSet("help"))
        return CommandLineRequest::Help;
    if (parser.isSet("version"))
        return CommandLineRequest::Version;
    if (!parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
        return std::nullopt;
    }
    return CommandLineRequest::Run;
}

namespace {

// The usage as the parser writes it names the program as it was called ("./ombrix-render");
// the help names it by its name.
QString namedUsage(const QString& usage) {
    // For "Usage: ./ombrix-render [options]" the name runs from position 7 to the space at 22, and
    // everything from that space on is kept. Text that does not start this way is returned
    // unchanged.
    const QString start = QStringLiteral("Usage: ");
    if (!usage.startsWith(start))
        return usage;
    const qsizetype nameEnd = usage.indexOf(QLatin1Char(' '), start.size());
    const qsizetype lineEnd = usage.indexOf(QLatin1Char('\n'));
    // When the name is the last thing on its line, the first space found lies in a later line, so
    // the line break ends the name instead. With neither, end is -1 and nothing follows the name.
    const qsizetype end = nameEnd < 0 || (lineEnd >= 0 && lineEnd < nameEnd) ? lineEnd : nameEnd;
    return start + QCoreApplication::applicationName() + (end < 0 ? QString() : usage.mid(end));
}

} // namespace

bool printCommandLineRequest(CommandLineRequest request, const QString& usage) {
    if (request == CommandLineRequest::Help)
        std::fputs(qPrintable(namedUsage(usage)), stdout);
    else if (request == CommandLineRequest::Version)
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    return request != CommandLineRequest::Run;
}
