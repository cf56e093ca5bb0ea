// Builds spread over a cluster as the generator's README shows them: three shards of a
// two-soil catalogue run through GNU parallel and merged give the database of one build; the
// Slurm job array script builds its task's shard.
#include "frontdb/DatabaseReader.h"
#include "tests/support/BuildFixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;

namespace {

const QString program = QStringLiteral(OMBRIX_WETGEN_PROGRAM);

// Runs a program to its end; returns its standard error when it fails, else "".
QString run(const QString& command, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
            const QString& folder = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(command, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return command + " failed: " + QString::fromUtf8(process.readAllStandardError());
    return {};
}

} // namespace

class TestWetgenCluster : public QObject {
    Q_OBJECT

private slots:
    void shardsThroughGnuParallelMergeIntoOneBuild();
    void slurmArrayTaskBuildsItsShard();
};

void TestWetgenCluster::shardsThroughGnuParallelMergeIntoOneBuild() {
    const QString parallel = QStandardPaths::findExecutable("parallel");
    QVERIFY2(!parallel.isEmpty(), "GNU parallel (Debian package parallel) is not installed");
    QTemporaryDir folder;
    const QString soils = folder.filePath("soils.csv");
    writeFile(soils, source + header + sand + loamySand);
    // Six threads in all, as many as the one build below: the test shares the machine.
    const QString threads = "2";

    QCOMPARE(run(parallel, {"--will-cite", "--halt", "now,fail=1", program, "build", "--soils",
                            soils, "--hours", "2", "-j", threads, "--shard", "{}/3", "-o",
                            folder.filePath("part{}.mdb"), ":::", "1", "2", "3"}),
             QString());
    QCOMPARE(
        run(program, {"merge", "-o", folder.filePath("merged.mdb"), folder.filePath("part1.mdb"),
                      folder.filePath("part2.mdb"), folder.filePath("part3.mdb")}),
        QString());
    QCOMPARE(run(program, {"build", "--soils", soils, "--hours", "2", "-j", "6", "-o",
                           folder.filePath("whole.mdb")}),
             QString());

    QCOMPARE(filesIn(folder.path()), QStringList({"merged.mdb", "part1.mdb", "part2.mdb",
                                                  "part3.mdb", "soils.csv", "whole.mdb"}));
    const QString table = DatabaseLayout::tableName(true, "c");
    QCOMPARE(rowsOf(folder.filePath("merged.mdb"), table).size(), 2 * 5 * 2);
    QCOMPARE(databaseRows(folder.filePath("merged.mdb")),
             databaseRows(folder.filePath("whole.mdb")));
}

void TestWetgenCluster::slurmArrayTaskBuildsItsShard() {
    QTemporaryDir folder;
    writeFile(folder.filePath("soils.csv"), source + header + sand);
    QProcessEnvironment task = QProcessEnvironment::systemEnvironment();
    task.insert("SLURM_ARRAY_TASK_ID", "7");
    task.insert("SLURM_CPUS_PER_TASK", "1");
    task.insert("OMBRIX_WETGEN", program);
    QCOMPARE(
        run("bash",
            {OMBRIX_SOURCE_DIR "/tools/wetgen/shards.sbatch", "soils.csv", "30", "--hours", "1"},
            task, folder.path()),
        QString());
    QCOMPARE(filesIn(folder.path()), QStringList({"part-7.mdb", "soils.csv"}));
    const BuildResult part = DatabaseReader::read(folder.filePath("part-7.mdb"));
    QCOMPARE(part.plan.shard, (Shard{7, 30}));
    QCOMPARE(part.plan.layout.hours, 1);
    QCOMPARE(part.keys, part.plan.cases());
}

QTEST_GUILESS_MAIN(TestWetgenCluster)
#include "test_wetgen_cluster.moc"
