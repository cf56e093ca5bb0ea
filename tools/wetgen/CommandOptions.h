#pragma once

#include "physics/AcceptedRanges.h"
#include "physics/WetgenSettings.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// The options of a command, read and checked: a bad value throws std::runtime_error naming
// the option and the value.
class CommandOptions {
public:
    // Parses `arguments` (the command word first). --help prints the command's help
    // ("Usage: ombrix-wetgen COMMAND [options] ...") and ends the program with status 0; an
    // unknown option or a missing value ends it with status 2, naming the option; arguments
    // after the command word are refused unless the command takes them.
    static void parse(QCommandLineParser& parser, const QStringList& arguments,
                      bool takesArguments = false);
    // -h, --help, worded as every ombrix tool words it.
    static QCommandLineOption helpOption();
    static int wholeNumber(const QCommandLineParser& parser, const QString& name, int minimum);
    // A finite number.
    static double number(const QCommandLineParser& parser, const QString& name);
    // The bundled database of the program folder.
    static QString bundledDatabase();
    // A number inside the limit; a refusal names the option, its range and the reason.
    static double limited(const QCommandLineParser& parser, const QString& name,
                          const ParameterLimit& limit);
    // The help text of an option with a limit: "what, from 0.1 to 20 (reason)."
    static QString limitHelp(const QString& what, const ParameterLimit& limit);
    // --inlet-head M and --emitter-exponent X, the dripper of a buried emitter, and the
    // settings with their values.
    static QList<QCommandLineOption> emitterOptions();
    static void applyEmitterOptions(const QCommandLineParser& parser, WetgenSettings& settings);
    // --air-entry CM, the air-entry head of a soil's hydraulic functions, and its value: none
    // when the option is not given (the database's rule by n).
    static QCommandLineOption airEntryOption();
    static std::optional<double> airEntry(const QCommandLineParser& parser);
    // -o FILE, and the file it gives.
    static QCommandLineOption outputOption();
    static QString output(const QCommandLineParser& parser);
};
