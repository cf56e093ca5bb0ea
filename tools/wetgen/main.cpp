// ombrix-wetgen: computes wetting fronts under drip emitters from soil physics.
//   ombrix-wetgen build -o trickle.mdb   the whole database
//   ombrix-wetgen case ...               one case, printed hour by hour
#include "tools/wetgen/BuildCommand.h"
#include "tools/wetgen/CaseCommand.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ombrix-wetgen");
    const QStringList args = QCoreApplication::arguments();
    const QString command = args.value(1);
    try {
        if (command == "build")
            return BuildCommand::run(args.mid(1));
        if (command == "case")
            return CaseCommand::run(args.mid(1));
    } catch (const std::exception& e) {
        QTextStream(stderr) << "ombrix-wetgen: " << e.what() << "\n";
        return 1;
    }
    QTextStream(stderr) << "usage: ombrix-wetgen build -o FILE [-j THREADS] | case --help\n";
    return 2;
}
