// ombrix-wetgen: computes wetting fronts under drip emitters from soil physics.
#include "frontdb/InterruptCleanup.h"
#include "tools/wetgen/BuildCommand.h"
#include "tools/wetgen/CaseCommand.h"
#include "tools/wetgen/MergeCommand.h"
#include "tools/wetgen/SoilCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {

// One row of the table that drives both the dispatch in main and the usage text, so a command
// added to the table appears in both.
struct Command {
    const char* name;
    // Gets the arguments with the command's own name first; its return value becomes the program's
    // exit code.
    int (*run)(const QStringList& arguments);
    const char* usage;
    const char* summary;
};

const Command commands[] = {
    {"build", BuildCommand::run, "build -o FILE [--soils FILE] [--hours N] [-j N] [--shard K/N]",
     "compute every case (or a shard's) and write the database"},
    {"merge", MergeCommand::run, "merge -o FILE PART...",
     "join the parts of a sharded build into the database"},
    {"case", CaseCommand::run,
     "case --soil NAME | --theta-r ... --ks ... [--layer SOIL@DEPTH_M]...",
     "compute one case and print it hour by hour"},
    {"soil", SoilCommand::run,
     "soil add|list|remove --db FILE [--name NAME] [--like SOIL | --theta-r ... | --sand ...]",
     "add a soil to an own-soils database (computing its cases), list its soils, remove one"},
};

// Takes a temporary stream, which writes out its buffer when it is destroyed at the end of the
// caller's statement, before main returns.
void printUsage(QTextStream&& out) {
    out << "Usage: ombrix-wetgen COMMAND [options] | --help | --version\n"
           "Computes the wetting fronts under drip emitters from soil physics.\n";
    for (const Command& c : commands)
        out << "  " << c.usage << "\n      " << c.summary << " (see " << c.name << " --help)\n";
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ombrix-wetgen");
    QCoreApplication::setApplicationVersion(OMBRIX_VERSION);
    InterruptCleanup::install();
    const QStringList args = QCoreApplication::arguments();
    // value(1) gives an empty string when there are no arguments, so such a call matches no
    // command and falls through to the usage text and exit code 2.
    const QString command = args.value(1);
    if (command == "--help" || command == "-h") {
        printUsage(QTextStream(stdout));
        return 0;
    }
    if (command == "--version" || command == "-v") {
        QTextStream(stdout) << "ombrix-wetgen " << OMBRIX_VERSION << "\n";
        return 0;
    }
    for (const Command& c : commands) {
        if (command != c.name)
            continue;
        // An exception that leaves a command ends as one line on standard error and exit code 1,
        // apart from the 2 of an unknown command.
        try {
            // Drops only the program's path: for "ombrix-wetgen build -o x.mdb" the command gets
            // build, -o, x.mdb.
            return c.run(args.mid(1));
        } catch (const std::exception& e) {
            QTextStream(stderr) << "ombrix-wetgen: " << e.what() << "\n";
            return 1;
        }
    }
    if (!command.isEmpty())
        QTextStream(stderr) << "ombrix-wetgen: unknown "
                            << (command.startsWith('-') ? "option" : "command") << " '" << command
                            << "'\n";
    printUsage(QTextStream(stderr));
    return 2;
}
