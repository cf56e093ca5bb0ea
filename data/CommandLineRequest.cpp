#include "data/CommandLineRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

std::optional<CommandLineRequest> parseCommandLine(QCommandLineParser& parser,
                                                   const QStringList& arguments, QString& error) {
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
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

bool printCommandLineRequest(CommandLineRequest request, const QString& usage) {
    if (request == CommandLineRequest::Help)
        std::fputs(qPrintable(usage), stdout);
    else if (request == CommandLineRequest::Version)
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    return request != CommandLineRequest::Run;
}
