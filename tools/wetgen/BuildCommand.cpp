#include "tools/wetgen/BuildCommand.h"

#include "tools/wetgen/DatabaseBuild.h"
#include "tools/wetgen/DatabaseWriter.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <stdexcept>
#include <thread>

namespace {

int positive(const QCommandLineParser& parser, const QString& name) {
    bool ok = false;
    const int v = parser.value(name).toInt(&ok);
    if (!ok || v < 1)
        throw std::runtime_error(
            ("--" + name + " needs a whole number of at least 1").toStdString());
    return v;
}

} // namespace

int BuildCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Computes every wetting case and writes the database.");
    parser.addHelpOption();
    parser.addPositionalArgument("build", "the command");
    const WetgenSettings defaults;
    parser.addOptions({
        {{"o", "output"}, "Database file to write.", "file"},
        {{"j", "threads"},
         "Cases computed at once.",
         "n",
         QString::number(std::max(1u, std::thread::hardware_concurrency()))},
        {"soils", "Soil catalogue file.", "file", SoilCatalogue::defaultPath()},
        {"hours", "Hours per case (a shorter build for checks).", "n",
         QString::number(defaults.hours)},
    });
    parser.process(arguments);
    if (!parser.isSet("output"))
        throw std::runtime_error("give the database file with -o");
    WetgenSettings settings;
    settings.hours = positive(parser, "hours");
    const QString soilFile = parser.value("soils");
    BuildResult build =
        DatabaseBuild::run(settings, SoilCatalogue::load(soilFile), positive(parser, "threads"));
    build.soilSource = SoilCatalogue::citation(soilFile);
    DatabaseWriter::write(parser.value("output"), build);
    QTextStream(stderr) << "ombrix-wetgen: wrote " << parser.value("output") << " ("
                        << build.results.size() << " cases in " << qRound(build.seconds) << " s)\n";
    return 0;
}
