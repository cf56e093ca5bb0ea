#pragma once

#include <QStringList>
#include <optional>

// The program's command line: --help and --version, answered before any window system is
// needed (so also without a display), and nothing else of its own. Qt's own options
// (-platform, -style...) are left to the application object; any other option or argument
// is refused before it is made, so also without a display.
namespace CommandLine {

// The help text, "Usage: ombrix [options]" with the options.
QString helpText();

// For the arguments as given (the program first): the exit status when the command line
// asks for the help or the version (printed on standard output, status 0), nothing when the
// program is to start.
std::optional<int> answerBeforeStart(const QStringList& arguments);

// For the arguments as given, Qt's own options set aside: status 2, with a message naming
// the first unknown option or argument on standard error, or nothing when there is none.
std::optional<int> refuseUnknown(const QStringList& arguments);

} // namespace CommandLine
