/*
 * Turns the options of a database build into a BuildPlan, has DatabaseBuild compute it and
 * DatabaseWriter write the result. The plan takes its soils from the catalogue, its settings from
 * the emitter options and its share from --shard. The output file is checked against the finished
 * plan before the workers start, and their reports reach the progress line through the callbacks
 * of a BuildObserver. Refusals are thrown as std::runtime_error, so a normal return means that the
 * database was written.
 */
#include "tools/wetgen/BuildCommand.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseWriter.h"
#include "soils/TimeLeftEstimate.h"
#include "tools/wetgen/CommandOptions.h"

#include <QFileInfo>
#include <QTextStream>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// "ombrix-wetgen: 12/60 cases, 30 s elapsed, about 120 s left" on one line of stderr, the
// time left estimated as the program estimates it (TimeLeftEstimate over the plan's expected
// costs). Told by the workers, never two at once.
class ProgressLine {
public:
    ProgressLine(const BuildPlan& plan, int threads) : m_estimate(plan.expectedCosts(), threads) {}

    void caseStarted(int index) { m_estimate.caseStarted(index, elapsed()); }

    void caseDone(int index, int done, int total) {
        // One reading of the clock serves both the estimate and the text, so the seconds elapsed
        // and the seconds left refer to the same moment.
        const double now = elapsed();
        m_estimate.caseDone(index, now);
        // The carriage return comes first, so a new report overwrites the one before it. While the
        // estimate has no value, 0 s is shown.
        QTextStream(stderr) << QString("\rombrix-wetgen: %1/%2 cases, %3 s elapsed, about %4 s "
                                       "left ")
                                   .arg(done)
                                   .arg(total)
                                   .arg(now, 0, 'f', 0)
                                   .arg(m_estimate.secondsLeft(now).value_or(0), 0, 'f', 0);
        // Only the last case ends the line; without this the notes that run() prints later would
        // continue on it.
        if (done == total)
            QTextStream(stderr) << "\n";
    }

private:
    // The steady clock does not jump when the system time is changed in the middle of a long
    // build.
    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    TimeLeftEstimate m_estimate;
};

BuildPlan plan(const QCommandLineParser& parser) {
    BuildPlan plan;
    // wholeNumber refuses a fraction such as 2.5 and gives the value; limited then reads the same
    // text only to check its range.
    plan.layout.hours = CommandOptions::wholeNumber(parser, "hours", 1);
    CommandOptions::limited(parser, "hours", AcceptedRanges::hours());
    const SoilCatalogue catalogue = SoilCatalogue::load(parser.value("soils"));
    plan.soils = catalogue.soils;
    plan.soilSource = catalogue.source;
    CommandOptions::applyEmitterOptions(parser, plan.settings);
    if (parser.isSet("shard")) {
        const auto shard = Shard::parse(parser.value("shard"));
        if (!shard)
            fail("--shard needs K/N with whole numbers 1 <= K <= N, not \"" +
                 parser.value("shard") + "\"");
        plan.shard = *shard;
        // The count is that of the whole build, not of the share: with 60 cases --shard 1/60
        // passes and 1/61 is refused.
        const size_t total = plan.allCases().size();
        if (size_t(plan.shard.count) > total)
            fail(QString("--shard %1: the build has only %2 cases")
                     .arg(plan.shard.text())
                     .arg(total));
    }
    return plan;
}

} // namespace

int BuildCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Computes every wetting case of a soil catalogue and writes the database; with --shard, "
        "a part of it for `ombrix-wetgen merge`.");
    parser.addPositionalArgument("build", "the command");
    const DatabaseLayout defaults;
    parser.addOptions({
        CommandOptions::outputOption(),
        {{"j", "threads"},
         "Cases computed at once.",
         "n",
         QString::number(std::max(1u, std::thread::hardware_concurrency()))},
        {"soils", "Soil catalogue file.", "file", SoilCatalogue::defaultPath()},
        {"hours",
         CommandOptions::limitHelp("Hours per case (fewer for a build that checks)",
                                   AcceptedRanges::hours()),
         "n", QString::number(defaults.hours)},
        {"shard", "Compute only every N-th case from the K-th (K from 1 to N).", "K/N"},
    });
    parser.addOptions(CommandOptions::emitterOptions());
    CommandOptions::parse(parser, arguments);
    const QString output = CommandOptions::output(parser);
    const int threads = CommandOptions::wholeNumber(parser, "threads", 1);
    const BuildPlan planned = plan(parser);
    // Canonical paths resolve links and relative parts, so the catalogue is recognised however -o
    // spells it. A file that does not exist yet has an empty canonical path.
    if (QFileInfo(output).canonicalFilePath() ==
        QFileInfo(parser.value("soils")).canonicalFilePath())
        fail("cannot write " + output + ": it is the soil catalogue");
    // Comes before the computation, so that a refused output does not cost a whole build.
    DatabaseWriter::check(output, planned);

    const int cases = int(planned.cases().size());
    QTextStream(stderr) << "ombrix-wetgen: " << cases << " cases to compute on "
                        << std::min(threads, cases) << " threads\n";
    BuildObserver observer;
    // The callbacks below hold a reference to this object, so it must outlive DatabaseBuild::run.
    // Its clock starts here.
    ProgressLine progress(planned, threads);
    observer.caseStarted = [&progress](int index) { progress.caseStarted(index); };
    observer.caseDone = [&progress](int index, int done, int total) {
        progress.caseDone(index, done, total);
    };
    const BuildResult build = DatabaseBuild::run(planned, threads, observer);
    DatabaseWriter::write(output, build);
    // Results and keys run in parallel: results[i] is the case of keys[i], which gives the note
    // its name.
    for (size_t i = 0; i < build.results.size(); ++i)
        if (build.results[i].pondedToEdgeHour > 0)
            QTextStream(stderr) << "ombrix-wetgen: note: " << planned.describe(build.keys[i])
                                << ": " << pondedToEdgeNote(build.results[i]) << "\n";
    QTextStream(stderr) << "ombrix-wetgen: wrote " << output << " (" << build.results.size()
                        << " cases in " << qRound(build.seconds) << " s)\n";
    return 0;
}
