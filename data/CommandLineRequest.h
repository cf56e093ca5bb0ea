#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QCommandLineParser;

// What a tool's command line asks for once it parsed: to run, or only its help or its version.
enum class CommandLineRequest { Run, Help, Version };

// The request of the arguments read into a parser that knows the tool's options, "help" and
// "version" among them; nothing, with error set, when they do not parse or hold an argument
// that is no option.
std::optional<CommandLineRequest> parseCommandLine(QCommandLineParser& parser,
                                                   const QStringList& arguments, QString& error);

// Prints the usage for Help (naming the program by its application name, however it was
// called), or the application's name and version for Version; false, having
// printed nothing, for Run.
bool printCommandLineRequest(CommandLineRequest request, const QString& usage);
