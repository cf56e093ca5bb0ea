// ombrix-wetgen: computes wetting fronts under drip emitters from soil physics.
#include "tools/wetgen/BuildCommand.h"
#include "tools/wetgen/CaseCommand.h"
#include "tools/wetgen/InterruptCleanup.h"
#include "tools/wetgen/MergeCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {

struct Command {
    const char* name;
    int (*run)(const QStringList& arguments);
    const char* usage;
};

const Command commands[] = {
    {"build", BuildCommand::run, "build -o FILE [--soils FILE] [--hours N] [-j N] [--shard K/N]"},
    {"merge", MergeCommand::run, "merge -o FILE PART..."},
    {"case", CaseCommand::run, "case --soil NAME | --theta-r ... (see case --help)"},
};

int usage() {
    QTextStream err(stderr);
    err << "usage:\n";
    for (const Command& c : commands)
        err << "  ombrix-wetgen " << c.usage << "\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ombrix-wetgen");
    InterruptCleanup::install();
    const QStringList args = QCoreApplication::arguments();
    for (const Command& c : commands) {
        if (args.value(1) != c.name)
            continue;
        try {
            return c.run(args.mid(1));
        } catch (const std::exception& e) {
            QTextStream(stderr) << "ombrix-wetgen: " << e.what() << "\n";
            return 1;
        }
    }
    return usage();
}
