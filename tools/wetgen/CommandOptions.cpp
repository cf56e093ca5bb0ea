/*
 * Reads the command line for the commands of ombrix-wetgen and checks the values. A command adds
 * its options to a QCommandLineParser and calls parse first; the readers then fetch single values
 * by name. number checks for a finite value, limited builds on it with a range, and the readers
 * for emitter and air entry build on limited. Usage errors found by the parser end the program,
 * while bad values are thrown as std::runtime_error.
 */
#include "tools/wetgen/CommandOptions.h"

#include "platform/core/ProgramFolder.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

constexpr int BadUsage = 2;

// The parser's help with the usage line of the command: QCommandLineParser names the
// program as it was called, and the command word as a positional argument.
QString commandHelp(const QCommandLineParser& parser, const QString& command) {
    // Only the first line is rebuilt and the rest is kept. For the command build, a line ending in
    // \" [options] build\" leaves the single word build after the marker; it is dropped there and
    // put before the marker, giving \"Usage: ombrix-wetgen build [options]\".
    const QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString usage = text.left(lineEnd);
    const QString marker = QStringLiteral(" [options]");
    QStringList rest = usage.mid(usage.indexOf(marker) + marker.size())
                           .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only the first word is removed, so an argument further on that has the same name as the
    // command stays.
    if (!rest.isEmpty() && rest.first() == command)
        rest.removeFirst();
    const QString arguments = rest.isEmpty() ? QString() : QLatin1Char(' ') + rest.join(' ');
    return "Usage: ombrix-wetgen " + command + marker + arguments + text.mid(lineEnd);
}

} // namespace

QCommandLineOption CommandOptions::helpOption() {
    return {{"h", "help"}, "Show this help."};
}

void CommandOptions::parse(QCommandLineParser& parser, const QStringList& arguments,
                           bool takesArguments) {
    // Added here for all commands, so a command must not add it itself. It also makes sure that
    // the usage line has the [options] marker that commandHelp() looks for.
    parser.addOption(helpOption());
    const QString command = arguments.value(0);
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << "ombrix-wetgen " << command << ": " << parser.errorText() << " (see "
                            << command << " --help)\n";
        std::exit(BadUsage);
    }
    // Comes before the check for extra arguments, so asking for help works even when such an
    // argument is present.
    if (parser.isSet("help")) {
        QTextStream(stdout) << commandHelp(parser, command);
        std::exit(0);
    }
    // The command word stands where QCommandLineParser expects the program's name.
    const QStringList extra = parser.positionalArguments();
    if (!takesArguments && !extra.isEmpty())
        fail("unexpected argument \"" + extra.first() + "\"");
}

int CommandOptions::wholeNumber(const QCommandLineParser& parser, const QString& name,
                                int minimum) {
    bool ok = false;
    // toInt reports failure for an empty text, a fraction and a number too large for int, so all
    // of these are refused like a value below the minimum.
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < minimum)
        fail(QString("--%1 needs a whole number of at least %2, not \"%3\"")
                 .arg(name)
                 .arg(minimum)
                 .arg(parser.value(name)));
    return value;
}

double CommandOptions::number(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const double value = parser.value(name).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        fail(QString("--%1 needs a number, not \"%2\"").arg(name, parser.value(name)));
    return value;
}

double CommandOptions::limited(const QCommandLineParser& parser, const QString& name,
                               const ParameterLimit& limit) {
    const double value = number(parser, name);
    if (!limit.admits(value))
        fail(QString("--%1 needs a number %2, not %3: %4")
                 .arg(name, limit.range(), parser.value(name), limit.reason));
    return value;
}

QList<QCommandLineOption> CommandOptions::emitterOptions() {
    const WetgenSettings defaults;
    // The options carry the defaults of WetgenSettings, so reading them without the user giving
    // them yields the usual dripper. The inlet head is kept in cm and shown in m, hence the
    // division by 100.
    return {
        {"inlet-head",
         limitHelp("Inlet head of a buried emitter's dripper (m), whose discharge falls as the "
                   "head in its cavity rises toward it",
                   AcceptedRanges::inletHead()),
         "m", QString::number(defaults.inletHead / 100)},
        {"emitter-exponent",
         limitHelp("Discharge exponent of a buried emitter's dripper",
                   AcceptedRanges::emitterExponent()),
         "x", QString::number(defaults.emitterExponent)},
    };
}

void CommandOptions::applyEmitterOptions(const QCommandLineParser& parser,
                                         WetgenSettings& settings) {
    // Turns metres back into the centimetres of the settings: 10 becomes 1000. The parser must
    // have been given emitterOptions(), or there is no value to read.
    settings.inletHead = 100 * limited(parser, "inlet-head", AcceptedRanges::inletHead());
    settings.emitterExponent =
        limited(parser, "emitter-exponent", AcceptedRanges::emitterExponent());
}

QString CommandOptions::limitHelp(const QString& what, const ParameterLimit& limit) {
    return QString("%1, %2 (%3).").arg(what, limit.range(), limit.reason);
}

QCommandLineOption CommandOptions::airEntryOption() {
    const WetgenSettings defaults;
    // No default value is set, only described in the help, as the default depends on n. %1 stands
    // twice in the text and both are filled by the first arg.
    return {"air-entry",
            limitHelp(QString("Air-entry head of the hydraulic functions (cm): 0 the standard "
                              "ones, %1 the database's for fine soils; default: the database's "
                              "rule (0, or %1 for n < %2)")
                          .arg(defaults.airEntryHead)
                          .arg(defaults.standardFromN),
                      AcceptedRanges::airEntryHead()),
            "value"};
}

std::optional<double> CommandOptions::airEntry(const QCommandLineParser& parser) {
    // An explicit 0 is a value of its own and differs from a missing option, which leaves the
    // choice to the caller's rule.
    if (!parser.isSet("air-entry"))
        return std::nullopt;
    return limited(parser, "air-entry", AcceptedRanges::airEntryHead());
}

QCommandLineOption CommandOptions::outputOption() {
    return {{"o", "output"}, "Database file to write.", "file"};
}

QString CommandOptions::output(const QCommandLineParser& parser) {
    // The option has no default, so a file is written only where the user has named one.
    if (!parser.isSet("output"))
        fail("give the file to write with -o");
    return parser.value("output");
}

QString CommandOptions::bundledDatabase() {
    return findProgramFolder(QCoreApplication::applicationDirPath()) +
           QStringLiteral("/trickle.mdb");
}
