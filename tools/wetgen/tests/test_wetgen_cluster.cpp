// A build spread over GNU parallel as the generator's README shows it: three shards of a
// two-soil catalogue, merged, give the database of one build.
#include "WetgenFixtures.h"

#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;

namespace {

const QString program = QStringLiteral(OMBRIX_WETGEN_PROGRAM);

// Runs a program to its end; returns its standard error when it fails, else "".
QString run(const QString& command, const QStringList& arguments) {
    QProcess process;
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
};

void TestWetgenCluster::shardsThroughGnuParallelMergeIntoOneBuild() {
    const QString parallel = QStandardPaths::findExecutable("parallel");
    QVERIFY2(!parallel.isEmpty(), "GNU parallel (Debian package parallel) is not installed");
    QTemporaryDir folder;
    const QString soils = folder.filePath("soils.csv");
    writeFile(soils, source + header + sand + loamySand);
    const QString threads = QString::number(std::max(1, QThread::idealThreadCount() / 3));

    QCOMPARE(run(parallel, {"--will-cite", "--halt", "now,fail=1", program, "build", "--soils",
                            soils, "--hours", "2", "-j", threads, "--shard", "{}/3", "-o",
                            folder.filePath("part{}.mdb"), ":::", "1", "2", "3"}),
             QString());
    QCOMPARE(run(program, {"merge", "-o", folder.filePath("merged.mdb"),
                           folder.filePath("part1.mdb"), folder.filePath("part2.mdb"),
                           folder.filePath("part3.mdb")}),
             QString());
    QCOMPARE(run(program, {"build", "--soils", soils, "--hours", "2", "-o",
                           folder.filePath("whole.mdb")}),
             QString());

    QCOMPARE(filesIn(folder.path()), QStringList({"merged.mdb", "part1.mdb", "part2.mdb",
                                                  "part3.mdb", "soils.csv", "whole.mdb"}));
    const QString table = DatabaseWriter::tableName(true, "c");
    QCOMPARE(rowsOf(folder.filePath("merged.mdb"), table).size(), 2 * 5 * 2);
    QCOMPARE(databaseRows(folder.filePath("merged.mdb")),
             databaseRows(folder.filePath("whole.mdb")));
}

QTEST_GUILESS_MAIN(TestWetgenCluster)
#include "test_wetgen_cluster.moc"
