#include "tools/wetgen/CommandOptions.h"

#include <cmath>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

} // namespace

void CommandOptions::parse(QCommandLineParser& parser, const QStringList& arguments,
                           bool takesArguments) {
    parser.addHelpOption();
    parser.process(arguments);
    // The command word stands where QCommandLineParser expects the program's name.
    const QStringList extra = parser.positionalArguments();
    if (!takesArguments && !extra.isEmpty())
        fail("unexpected argument \"" + extra.first() + "\"");
}

int CommandOptions::wholeNumber(const QCommandLineParser& parser, const QString& name,
                                int minimum) {
    bool ok = false;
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

QCommandLineOption CommandOptions::outputOption() {
    return {{"o", "output"}, "Database file to write.", "file"};
}

QString CommandOptions::output(const QCommandLineParser& parser) {
    if (!parser.isSet("output"))
        fail("give the file to write with -o");
    return parser.value("output");
}
