// ombrix-wetgen: computes wetting fronts under drip emitters from soil physics.
//   ombrix-wetgen build -o trickle.mdb   the whole database
//   ombrix-wetgen case ...               one case, printed hour by hour
#include "tools/wetgen/BuildCommand.h"
#include "tools/wetgen/CaseCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {
const char* const Usage =
    "usage: ombrix-wetgen build -o FILE [-j THREADS] | case ... | --help | --version\n"
    "Computes the wetting fronts under drip emitters from soil physics.\n"
    "  build   compute every case and write the database (see build --help)\n"
    "  case    compute one case and print it hour by hour (see case --help)\n";
}

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ombrix-wetgen");
    QCoreApplication::setApplicationVersion(OMBRIX_VERSION);
    const QStringList args = QCoreApplication::arguments();
    const QString command = args.value(1);
    if (command == "--help" || command == "-h") {
        QTextStream(stdout) << Usage;
        return 0;
    }
    if (command == "--version" || command == "-v") {
        QTextStream(stdout) << "ombrix-wetgen " << OMBRIX_VERSION << "\n";
        return 0;
    }
    try {
        if (command == "build")
            return BuildCommand::run(args.mid(1));
        if (command == "case")
            return CaseCommand::run(args.mid(1));
    } catch (const std::exception& e) {
        QTextStream(stderr) << "ombrix-wetgen: " << e.what() << "\n";
        return 1;
    }
    QTextStream(stderr) << Usage;
    return 2;
}
