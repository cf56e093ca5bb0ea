// Checks of the database build around the solver: reading soil catalogues as editors and
// spreadsheets write them, the build's guards, shards, and writing, reading back and merging
// databases without leaving a file behind on failure or interrupt.
#include "frontdb/DatabaseMerge.h"
#include "frontdb/DatabaseReader.h"
#include "frontdb/InterruptCleanup.h"
#include "frontdb/PendingFile.h"
#include "tests/support/BuildFixtures.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fixtures;

namespace {

// A build of two small cases with coarse cells: quick, and its physics does not matter here.
BuildPlan quickPlan() {
    BuildPlan plan;
    plan.settings.spacing = {1.0, 0.1, 10.0};
    plan.layout.hours = 1;
    // One soil, two flow rates and one state come to 4 cases, the total the cancellation test
    // expects.
    plan.layout.flowRates = {1, 2};
    plan.layout.states = {{"Wet", "c3", -300}};
    SoilRecord loam;
    loam.name = "Loam";
    loam.parameters = {0.078, 0.43, 0.036, 1.56, 24.96 / 24};
    plan.soils = {loam};
    plan.soilSource = "test";
    return plan;
}

} // namespace

// Tests that compare a directory's whole listing make a temporary directory of their own, because
// folder is shared and keeps the files other tests wrote there.
class TestFrontdbBuild : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; one whose name ends in _data fills the table of
    // rows for the slot without that ending.
    void catalogueReadsWhatEditorsAndSpreadsheetsWrite_data();
    void catalogueReadsWhatEditorsAndSpreadsheetsWrite();
    void buildRefusesAMissedMassBalance();
    void cancelledBuildStopsBeforeTheNextCase();
    void shardsShareOutEveryCaseOnce();
    void failedWriteKeepsTheOldFileAndLeavesNoTemporary();
    void keepsTheModeAndOwnerOfTheFileItReplaces();
    void interruptRemovesTheFileBeingWritten_data();
    void interruptRemovesTheFileBeingWritten();
    void anInterruptWaitsForTheEndOfADeferral();
    void readingBackAndWritingAgainGivesTheSameDatabase();
    void mergedShardsGiveTheWholeBuildsDatabase();

private:
    QTemporaryDir folder;
};

// Each row pairs the bytes of a catalogue with the source it must report. The two soils are the
// same in every row, so the test can check their values without columns for them.
void TestFrontdbBuild::catalogueReadsWhatEditorsAndSpreadsheetsWrite_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("source");
    const QByteArray plain = source + header + sand + loamySand;
    const QString cited = "Carsel and Parrish (1988), Table 3.";
    QTest::newRow("LF") << plain << cited;
    // replace() changes the array it is called on, so the line ends are changed in a copy and
    // plain stays usable for the next rows.
    QTest::newRow("CR LF") << QByteArray(plain).replace("\n", "\r\n") << cited;
    QTest::newRow("CR") << QByteArray(plain).replace("\n", "\r") << cited;
    // Left in place, the mark would stand before the first character of the first line, and that
    // line would no longer start as a comment.
    QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF" + plain << cited;
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-16 with byte-order mark") << QByteArray(utf16(QString(plain))) << cited;
    // chopped(1) takes off the final line end, so the last soil is ended by the end of the file
    // alone. The expected sentence contains the file's name and so depends on the test writing its
    // bytes to soils.csv.
    QTest::newRow("no comment lines, no last line end")
        << (header + sand + loamySand).chopped(1)
        << "None named: the catalogue soils.csv has no comment lines.";
    // Joins several habits in one file: a quoted comment line padded with commas, headings in
    // mixed case, rows of nothing but commas before and after the soils, cells with spaces around
    // them, and a quoted number.
    QTest::newRow("spreadsheet: quoted cells, trailing commas, empty rows")
        << QByteArray("\"# Carsel and Parrish (1988), Table 3.\",,,,,,,,\r\n"
                      "NAME,texture,ClayPercent,Classification,ThetaR,ThetaS,Alpha,N,Ks,,\r\n"
                      ",,,,,,,,\r\n"
                      "\"Sand\",Coarse,3,\"USDA sand\",0.045,0.43,0.145,2.68,712.8,,\r\n"
                      " Loamy Sand , Coarse ,6,USDA loamy sand,0.057,0.41,0.124,2.28,\"350.2\"\r\n"
                      ",,,,,,,,\r\n")
        << cited;
}

void TestFrontdbBuild::catalogueReadsWhatEditorsAndSpreadsheetsWrite() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, source);
    const QString path = folder.filePath("soils.csv");
    writeFile(path, bytes);
    const SoilCatalogue catalogue = SoilCatalogue::load(path);
    QCOMPARE(catalogue.source, source);
    QCOMPARE(catalogue.soils.size(), size_t(2));
    const SoilRecord& sand = catalogue.soils[0];
    const SoilRecord& loamySand = catalogue.soils[1];
    QCOMPARE(sand.name, QString("Sand"));
    QCOMPARE(sand.classification, QString("USDA sand"));
    QCOMPARE(sand.parameters.thetaR, 0.045);
    // The catalogue gives Ks per day and the record holds it per hour: 712.8 becomes 29.7.
    QCOMPARE(sand.parameters.Ks, 712.8 / 24);
    QCOMPARE(loamySand.name, QString("Loamy Sand"));
    QCOMPARE(loamySand.texture, QString("Coarse"));
    QCOMPARE(loamySand.clayPercent, 6.0);
    QCOMPARE(loamySand.parameters.n, 2.28);
    QCOMPARE(loamySand.parameters.Ks, 350.2 / 24);
    // Compares addresses: find() must ignore case and return the catalogue's own record, not a
    // copy.
    QCOMPARE(catalogue.find("loamy sand"), &loamySand);
}

void TestFrontdbBuild::buildRefusesAMissedMassBalance() {
    BuildPlan plan = quickPlan();
    plan.layout.flowRates = {1};
    // With a limit of 0 a mass-balance error of any size is too large, so the build must throw.
    // The message has to name the case, for without that a user could not tell which of many
    // failed.
    plan.settings.massBalanceLimit = 0;
    try {
        DatabaseBuild::run(plan, 2);
        QFAIL("the build accepted a mass-balance error above its limit");
    } catch (const std::runtime_error& e) {
        QVERIFY2(QString(e.what()).contains("Loam, 1 L/h, Wet, surface: mass balance error"),
                 e.what());
    }
}

void TestFrontdbBuild::cancelledBuildStopsBeforeTheNextCase() {
    const BuildPlan plan = quickPlan();
    QStringList progress;
    BuildObserver observer;
    observer.caseStarted = [&](int index) { progress << QString("started %1").arg(index); };
    observer.caseDone = [&](int index, int done, int total) {
        progress << QString("ended %1: %2 of %3").arg(index).arg(done).arg(total);
    };
    // Turns true once two lines are noted, that is after case 0 has both started and ended. The
    // build must then throw without a "started 1" in the list.
    observer.cancelled = [&] { return progress.size() > 1; };
    QVERIFY_THROWS_EXCEPTION(BuildCancelled, DatabaseBuild::run(plan, 1, observer));
    QCOMPARE(progress, (QStringList{"started 0", "ended 0: 1 of 4"}));
}

// Two soils times 5, 3 and 2 choices of the default layout give 60 cases, and the set shows that
// no key occurs twice among them.
void TestFrontdbBuild::shardsShareOutEveryCaseOnce() {
    BuildPlan plan;
    plan.soils.resize(2);
    const std::vector<CaseKey> all = plan.allCases();
    QCOMPARE(all.size(), size_t(2 * 5 * 3 * 2));
    QCOMPARE(std::set<CaseKey>(all.begin(), all.end()).size(), all.size());
    // One shard is the whole build, 3 divides 60 evenly, 7 does not, and 60 leaves one case for
    // each shard. With 7 the shares must be 8 or 9 cases: four of 9 and three of 8 make 60.
    for (int count : {1, 3, 7, 60}) {
        // A multiset keeps repeats, so a case given to two shards makes the comparison fail; a set
        // would hide it.
        std::multiset<CaseKey> shared;
        // Shards are numbered from 1 to count, not from 0.
        for (int index = 1; index <= count; ++index) {
            plan.shard = {index, count};
            const std::vector<CaseKey> share = plan.cases();
            QVERIFY(share.size() == all.size() / count || share.size() == all.size() / count + 1);
            shared.insert(share.begin(), share.end());
        }
        QCOMPARE(shared, std::multiset<CaseKey>(all.begin(), all.end()));
    }
}

// check() and write() are given the same faulty plan. The listing after them would show a
// temporary file left by either, and the content shows that the target was neither replaced nor
// cut short.
void TestFrontdbBuild::failedWriteKeepsTheOldFileAndLeavesNoTemporary() {
    QTemporaryDir out;
    const QString target = out.filePath("trickle.mdb");
    writeFile(target, "the old database");
    BuildResult broken = madeUp(quickPlan());
    broken.plan.soils.push_back(broken.plan.soils.front()); // a name twice: SoilTypeData refuses
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, DatabaseWriter::check(target, broken.plan));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, DatabaseWriter::write(target, broken));
    QCOMPARE(filesIn(out.path()), QStringList{"trickle.mdb"});
    QFile old(target);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old database"));

    // A check that succeeds has to tidy up as well: nothing may remain beside the target.
    DatabaseWriter::check(target, quickPlan()); // its soil has no texture nor classification
    QCOMPARE(filesIn(out.path()), QStringList{"trickle.mdb"});
}

// A database written over a private file stays private, and keeps its owner where the user
// may give it (as root, any owner).
void TestFrontdbBuild::keepsTheModeAndOwnerOfTheFileItReplaces() {
    QTemporaryDir out;
    const QString target = out.filePath("trickle.mdb");
    writeFile(target, "old");
    const QByteArray name = QFile::encodeName(target);
    QCOMPARE(::chmod(name.constData(), 0600), 0);
    // Only root can give a file to another user, so root tests with an id that is not its own.
    // Anyone else sets the ids the process already has, which is allowed, and the test then shows
    // just that they are kept.
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 65534 : ::geteuid();
    const gid_t group = root ? 65534 : ::getegid();
    QCOMPARE(::chown(name.constData(), owner, group), 0);
    PendingFile file(target);
    writeFile(file.path(), "new");
    file.commit();
    struct stat status {};
    QCOMPARE(::stat(name.constData(), &status), 0);
    // The mask drops the file-type bits that st_mode also carries and leaves the permission bits.
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    QCOMPARE(filesIn(out.path()), QStringList{"trickle.mdb"});
}

void TestFrontdbBuild::interruptRemovesTheFileBeingWritten_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The signal has to end a process, so a forked child takes it and the parent looks at what is
// left. The pending file is made before the fork, so the child inherits the record of it.
void TestFrontdbBuild::interruptRemovesTheFileBeingWritten() {
    QFETCH(int, signal);
    QTemporaryDir out;
    const PendingFile file(out.filePath("trickle.mdb"));
    // The temporary file exists as soon as the object does; without this check the empty listing
    // at the end could pass for want of a file.
    QCOMPARE(filesIn(out.path()).size(), 1);
    const pid_t child = fork();
    if (child == 0) { // only what is safe after fork: the handler is what is tested
        InterruptCleanup::install();
        std::raise(signal);
        // Reached only if the signal did not end the child; the parent then sees a normal exit and
        // fails. _exit() also keeps the child from going on into the rest of the test and from
        // running exit handlers inherited from the parent.
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    // The process must die of the signal itself, not exit with a code, so that a calling shell can
    // tell it was interrupted.
    QCOMPARE(WTERMSIG(status), signal);
    // The parent's own PendingFile is still alive here, so the removal seen is the child's work.
    QCOMPARE(filesIn(out.path()), QStringList());
}

// A signal that comes while work holds it off ends the process once that work has ended:
// the work finishes (here: it writes a mark), then the file being written is removed.
void TestFrontdbBuild::anInterruptWaitsForTheEndOfADeferral() {
    QTemporaryDir out;
    const PendingFile file(out.filePath("trickle.mdb"));
    // Encoded before the fork, because building the name allocates memory, which is not safe in a
    // child forked from a process with several threads.
    const QByteArray mark = QFile::encodeName(out.filePath("finished"));
    const pid_t child = fork();
    if (child == 0) { // only what is safe after fork
        InterruptCleanup::install();
        {
            // The inner braces set the moment of the interrupt: raise() returns while held exists,
            // the mark is written, and the process ends when held is destroyed, before _exit(0).
            const InterruptCleanup::Deferral held;
            std::raise(SIGTERM);
            ::close(::open(mark.constData(), O_WRONLY | O_CREAT, 0600));
        }
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGTERM);
    // The mark shows that work went on after the signal, and the missing temporary file that the
    // cleanup still followed.
    QCOMPARE(filesIn(out.path()), QStringList{"finished"});
}

void TestFrontdbBuild::readingBackAndWritingAgainGivesTheSameDatabase() {
    writeFile(folder.filePath("two.csv"), source + header + sand + loamySand);
    const QString first = folder.filePath("first.mdb"), again = folder.filePath("again.mdb");
    // Writes shard 2 of 3 with 3 hours, so the values checked below must come from the file and
    // not from a plan's defaults.
    DatabaseWriter::write(first, madeUp(plan(folder.filePath("two.csv"), 3, {2, 3})));
    const BuildResult read = DatabaseReader::read(first);
    QCOMPARE(read.plan.shard, (Shard{2, 3}));
    QCOMPARE(read.plan.layout.hours, 3);
    // The cases follow from the plan, so a plan read back wrongly would most likely ask for
    // another number of them than the file holds.
    QCOMPARE(read.keys.size(), read.plan.cases().size());
    DatabaseWriter::write(again, read);
    QCOMPARE(databaseRows(again), databaseRows(first));
}

void TestFrontdbBuild::mergedShardsGiveTheWholeBuildsDatabase() {
    writeFile(folder.filePath("two.csv"), source + header + sand + loamySand);
    const QString catalogue = folder.filePath("two.csv");
    QStringList parts;
    // The parts are written and listed out of order, so the merge cannot rely on the order it is
    // given them in.
    for (int k : {3, 1, 2}) {
        parts << folder.filePath(QString("part%1.mdb").arg(k));
        DatabaseWriter::write(parts.back(), madeUp(plan(catalogue, 2, {k, 3})));
    }
    const QString whole = folder.filePath("whole.mdb"), merged = folder.filePath("merged.mdb");
    // The reference is the same plan without a shard. The comparison rests on madeUp() giving a
    // case the same results in a shard as in the whole.
    DatabaseWriter::write(whole, madeUp(plan(catalogue, 2)));
    const BuildResult joined = DatabaseMerge::merge(parts);
    QCOMPARE(joined.mergedShards, 3);
    DatabaseWriter::write(merged, joined);
    QCOMPARE(databaseRows(merged), databaseRows(whole));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestFrontdbBuild)
#include "test_frontdb_build.moc"
