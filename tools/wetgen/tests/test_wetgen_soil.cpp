// ombrix-wetgen soil add|list|remove|duplicate|export|import, run as the user runs it: adding
// soils three ways, listing and removing them, a copy, a soil file passed on and taken in
// under another name when its own is taken, refusing bad requests, clashing names and unfit
// databases without touching the file, and a computation killed half-way, or while it
// stores, leaving the file as it was and nothing beside it.
#include "soils/BundledDatabase.h"
#include "soils/OwnSoilAddition.h"
#include "soils/OwnSoilsStore.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTargets.h"
#include "tests/support/OwnSoils.h"

#include <QProcess>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>

namespace {

// What one run of the tool leaves for a test to check. The tests expect status 0 for success, 2
// for a request that is badly put and 1 for one that is well put but cannot be carried out.
struct Run {
    int status;
    QString out, errors;
};

// Runs the tool; a limit on the size of the files it writes stands in for a full disc.
Run wetgen(const QStringList& arguments, rlim_t fileSizeLimit = RLIM_INFINITY) {
    // The limit has to be set before start(), since it concerns the child process that start()
    // creates. The arguments go over as a list and not through a shell, so a name with spaces such
    // as "Lab sheet" arrives as one argument.
    QProcess process;
    limitChildFileSize(process, fileSizeLimit);
    process.start(QStringLiteral(OMBRIX_WETGEN), QStringList{"soil"} + arguments);
    // Two minutes instead of Qt's default of 30 seconds, because an add computes before it stores.
    process.waitForFinished(120000);
    // A process ended by a signal has no exit code of its own; -1 lies outside the codes 0 to 255,
    // so it cannot pass for an expected status.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Whether the process has the file open for reading and writing, as it does to store.
bool openForWriting(qint64 process, const QString& path) {
    // The links under /proc name the resolved file, so a path that leads through a symbolic link
    // has to be resolved too before the two can be equal.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(process));
    // System also brings in links whose target is no ordinary file, such as pipes and sockets; the
    // comparison of paths passes over them.
    for (const QString& descriptor : descriptors.entryList(QDir::AllEntries | QDir::System)) {
        if (QFileInfo(descriptors.filePath(descriptor)).symLinkTarget() != file)
            continue;
        // The descriptor may have been closed since the folder was listed, and then the search
        // just goes on.
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(process).arg(descriptor));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        // The flags are written in octal. "flags: 0100002", for example, masked with O_ACCMODE (3)
        // leaves 2, which is O_RDWR; a descriptor opened for reading leaves 0 and does not count.
        for (const QByteArray& line : info.readAll().split('\n'))
            if (line.startsWith("flags:") &&
                (line.mid(6).trimmed().toInt(nullptr, 8) & O_ACCMODE) == O_RDWR)
                return true;
    }
    // Also the answer for a process that has not opened the file yet or has already ended, so a
    // test can ask again and again until it turns true.
    return false;
}

// The database held for writing by another program while the object lives.
class HeldDatabase {
public:
    // BEGIN IMMEDIATE takes SQLite's write lock at once instead of at the first write, and changes
    // nothing in the file. Another connection can still read, but cannot begin to write.
    explicit HeldDatabase(const QString& path) {
        sqlite3_open(path.toUtf8().constData(), &m_connection);
        m_held =
            sqlite3_exec(m_connection, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Nothing was written, so the rollback just gives up the lock. The connection is closed even
    // if opening it failed, because SQLite hands out a handle to release in that case too.
    ~HeldDatabase() {
        sqlite3_exec(m_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(m_connection);
    }
    // A copy would roll back and close the same connection a second time.
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;
    // To be checked before relying on the lock: the constructor does not report a failure, and
    // without the lock the tool would store unhindered.
    bool held() const { return m_held; }

private:
    sqlite3* m_connection = nullptr;
    bool m_held = false;
};

} // namespace

// Drives the built program as a child process and then looks at its exit status, its messages, its
// listing and the bytes of the database file. OwnSoilsStore serves beside it to set up soils
// quickly and to read fields the listing does not show.
class TestWetgenSoil : public QObject {
    Q_OBJECT
private:
    // Replaced by init() before each test function and each data row, so soils and numbers from
    // one test do not reach the next.
    std::unique_ptr<BundledCopy> bundled;

    // Both databases are named in the arguments, so the tool works on the fixture's files and not
    // on those of the user running the tests.
    QStringList on() const { return {"--db", bundled->ownPath(), "--bundled", bundled->path()}; }
    // The action has to come first: soil("remove", {"--name", "x"}) runs "soil remove --db ...
    // --bundled ... --name x".
    Run soil(const QString& action, const QStringList& arguments = {}) const {
        return wetgen(QStringList{action} + on() + arguments);
    }
    // One line for each own soil. It does not look at the exit status and needs a list that
    // succeeds, since removeFirst() must have a header to take away.
    QStringList listed() const {
        QStringList lines = soil("list").out.split('\n', Qt::SkipEmptyParts);
        lines.removeFirst(); // the header
        return lines;
    }
    // Stores a soil with synthetic results directly, without the tool and its computation. The
    // layout comes from the bundled database of the same store, so the results have the shape that
    // store works with. The first soil added to a new database gets number 1001.
    void addOne(const QString& name) const {
        OwnSoilsStore store(bundled->ownPath(), BundledDatabase::open(bundled->path()));
        store.add(syntheticBuild(ownLoam(name), OwnSoilAddition::layoutFor(store.bundled())));
    }

private slots:
    // Qt Test calls this before each test function, and again for each row of a data-driven one.
    // No own database exists at this point; the first soil stored creates it.
    void init() {
        bundled = std::make_unique<BundledCopy>();
        QCOMPARE(bundled->error(), QString());
    }

    void addsListsAndRemoves() {
        Run run = soil("add", {"--name", "Dune", "--like", "sand", "-j", "3"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        // Reports are looked for on the error stream, also after a success; standard output
        // carries the list that listed() takes apart.
        QVERIFY(run.errors.contains("stored 'Dune' as soil 1001"));
        run = soil("add", {"--name",
                           "Lab sheet",
                           "--theta-r",
                           "0.07",
                           "--theta-s",
                           "0.45",
                           "--alpha",
                           "0.02",
                           "-n",
                           "1.41",
                           "--ks",
                           "10.8",
                           "--clay",
                           "14",
                           "--texture",
                           "Medium",
                           "--classification",
                           "sheet 12",
                           "-j",
                           "3"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        // The three contents add up to 100 (40 + 40 + 20), as the tool demands, and the list below
        // shows them classed as USDA loam.
        run = soil("add", {"--name", "Triangle", "--sand", "40", "--silt", "40", "--clay", "20",
                           "--air-entry", "-2", "-j", "3"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        // The model chosen is kept with the soil; the others follow the rule.
        OwnSoilsStore store(bundled->ownPath(), BundledDatabase::open(bundled->path()));
        QCOMPARE(store.soil("Triangle").record.airEntryHead, std::optional(-2.0));
        QCOMPARE(store.soil("Dune").record.airEntryHead, std::nullopt);
        // The columns can be read off "Lab sheet", whose values were all given above: number,
        // name, texture, clay, classification, then theta-r 0.07, theta-s 0.45, alpha 0.02, n 1.41
        // and ks 10.8. For Dune and Triangle the tool filled in what was not given.
        QCOMPARE(listed(),
                 (QStringList{
                     "1001\tDune\tCoarse\t3\tUSDA sand; hydrologic group A\t0.045\t0.43\t0.145\t"
                     "2.68\t712.8",
                     "1002\tLab sheet\tMedium\t14\tsheet 12\t0.07\t0.45\t0.02\t1.41\t10.8",
                     "1003\tTriangle\tMedium\t20\tUSDA loam; hydrologic group C\t0.078\t0.43\t"
                     "0.036\t1.56\t24.96"}));
        // Names are matched without regard to case, so this removes "Lab sheet".
        run = soil("remove", {"--name", "lab SHEET"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QCOMPARE(listed().size(), 2);
        // The soils that remain keep their numbers: Triangle moves up a line but is still 1003.
        QVERIFY(listed().at(1).startsWith("1003\tTriangle"));
    }

    void duplicatesExportsAndImports() {
        addOne("Dune");
        // "dune" finds "Dune", and the copy gets the next free number, 1002.
        Run run = soil("duplicate", {"--name", "dune", "--new-name", "Dune 2"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY(run.errors.contains("as 'Dune 2', soil 1002"));
        const QString file = bundled->folder() + "/dune.ombrix-soil";
        run = soil("export", {"--name", "Dune", "--file", file});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        const QString theirs = bundled->folder() + "/theirs.db";
        // Calls wetgen() and not soil(), because on() would name the first database again. The
        // file theirs.db does not exist yet; the import creates it and numbers its soils afresh
        // from 1001.
        run = wetgen({"import", "--db", theirs, "--bundled", bundled->path(), "--file", file});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY(run.errors.contains("imported 'Dune' from " + file + " as soil 1001"));
        // Back into the database the soil came from, where "Dune" is still taken. The request is
        // well put, so the status is 1 and not 2.
        run = soil("import", {"--file", file});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains("is that of an own soil already. Give the imported soil "
                                     "another name with --name."),
                 qPrintable(run.errors));
        run = soil("import", {"--file", file, "--name", "Dune (Anna)"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QCOMPARE(listed().size(), 3);
        // The refused import used up no number: the soil after 1002 is 1003.
        QVERIFY(listed().at(2).startsWith("1003\tDune (Anna)\t"));
    }

    // A layered soil of bundled and own soils, computed and listed with its layers.
    void addsALayeredSoil() {
        // The own soil has to be stored first, since a layer can name only a soil that exists.
        addOne("Dune");
        const Run run = soil("add", {"--name", "Loam on sand", "--like", "loam", "--layer",
                                     "sand@0.3", "--layer", "Dune@0.6", "-j", "3"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY(run.errors.contains("stored 'Loam on sand' as soil 1002"));
        QVERIFY2(listed().at(1).startsWith("1002\tLoam on sand\tMedium\t18\t"
                                           "layers: Sand from 0.3 m, Dune from 0.6 m\t"),
                 qPrintable(listed().join('\n')));
        OwnSoilsStore store(bundled->ownPath(), BundledDatabase::open(bundled->path()));
        // The two --layer soils are counted here; the surface soil given with --like is kept apart
        // in surfaceSoil, spelled "Loam" as in the bundled database and not "loam" as typed.
        // Messages count it as layer 1, which is why the first --layer is called "layer 2" below.
        QCOMPARE(store.list().back().record.layers.size(), size_t(2));
        QCOMPARE(store.list().back().record.surfaceSoil, QString("Loam"));
        // A layered soil is no layer of another.
        const Run nested =
            soil("add", {"--name", "Nested", "--like", "clay", "--layer", "loam on SAND@0.2"});
        QCOMPARE(nested.status, 2);
        QVERIFY2(nested.errors.contains("--layer loam on SAND@0.2 (layer 2): \"Loam on sand\" "
                                        "is a layered soil; a layer is of one soil"),
                 qPrintable(nested.errors));
    }

    void refusesBadRequests_data() {
        // The column names have to be those the QFETCH calls ask for. Each row is a request
        // without its databases, the action first, and a part of the message expected.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no source") << QStringList{"add", "--name", "x"} << "exactly one of";
        QTest::newRow("two sources")
            << QStringList{"add", "--name", "x", "--like", "Loam", "--sand", "40"}
            << "exactly one of";
        QTest::newRow("four parameters")
            << QStringList{"add", "--name",  "x",   "--theta-r", "0", "--theta-s",
                           "0.4", "--alpha", "0.1", "-n",        "2"}
            << "--ks is missing";
        QTest::newRow("two contents")
            << QStringList{"add", "--name", "x", "--sand", "40", "--silt", "40"} << "all three";
        // 40 + 40 + 30 makes 110.
        QTest::newRow("contents not summing to 100")
            << QStringList{"add", "--name", "x", "--sand", "40", "--silt", "40", "--clay", "30"}
            << "sum to 100";
        QTest::newRow("a word for a number")
            << QStringList{"add", "--name", "x", "--sand", "forty", "--silt", "40", "--clay", "20"}
            << "--sand needs a number";
        QTest::newRow("an unknown soil to start from")
            << QStringList{"add", "--name", "x", "--like", "Peat"} << "the bundled soils are Sand";
        QTest::newRow("a layer of an unknown soil")
            << QStringList{"add", "--name", "x", "--like", "Loam", "--layer", "Peat@0.3"}
            << "--layer Peat@0.3 (layer 2): no soil named \"Peat\"";
        // Loam is layer 1, Sand at 0.4 m layer 2 and Clay at 0.2 m layer 3, which would begin
        // above the one before it.
        QTest::newRow("layers not deeper down")
            << QStringList{"add",     "--name",   "x",       "--like",  "Loam",
                           "--layer", "Sand@0.4", "--layer", "Clay@0.2"}
            << "layer 3 (Clay): its top at 0.2 m is not below the top of the layer above it";
        QTest::newRow("an air-entry head above 0")
            << QStringList{"add", "--name", "x", "--like", "Loam", "--air-entry", "2"}
            << "--air-entry needs a number from -10 to 0, not 2";
        QTest::newRow("no name") << QStringList{"add", "--like", "Loam"} << "--name";
        // With no arguments at all, the tool finds an option where it looks for the action.
        QTest::newRow("no action")
            << QStringList{} << "soil add, list, remove, duplicate, export or import";
        QTest::newRow("export without a file")
            << QStringList{"export", "--name", "x"} << "give the soil file to write with --file";
        QTest::newRow("an unknown action") << QStringList{"rename"} << "soil add";
    }
    void refusesBadRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // Puts the databases between the action and the rest: {"add", "--name", "x"} becomes "add
        // --db ... --bundled ... --name x". For an empty list both mid() calls give an empty list.
        const Run run = wetgen(arguments.mid(0, 1) + on() + arguments.mid(1));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        // A refused request must not even create an empty database.
        QVERIFY(!QFile::exists(bundled->ownPath()));
    }

    // Breaking a rule or taking a name is refused before anything is computed.
    void refusesAnUnacceptableSoil_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Written in another case than the bundled soil, to show that a clash of names does not
        // depend on case.
        QTest::newRow("a bundled soil's name")
            << QStringList{"--name", "silt LOAM", "--like", "Loam"} << "bundled soil";
        // Clashes with "Field 7 loam", which the test stores before each row.
        QTest::newRow("an own soil's name")
            << QStringList{"--name", "FIELD 7 LOAM", "--like", "Loam"} << "own soil";
        QTest::newRow("θs above 1")
            << QStringList{"--name",  "x",   "--theta-r", "0", "--theta-s", "1.2",
                           "--alpha", "0.1", "-n",        "2", "--ks",      "5"}
            << "θs (saturated water content) must be a number from 0.2 to 0.7.";
        // One character more than the 50 allowed.
        QTest::newRow("a name too long")
            << QStringList{"--name", QString(51, 'x'), "--like", "Loam"} << "at most 50 characters";
    }
    void refusesAnUnacceptableSoil() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        addOne("Field 7 loam");
        // The whole file is compared byte for byte, so a changed page shows even where the soils
        // listed would be the same.
        const QByteArray before = readAll(bundled->ownPath());
        const Run run = soil("add", arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QCOMPARE(readAll(bundled->ownPath()), before);
    }

    // A database the soil could not be stored in is refused before anything is computed.
    void refusesADatabaseItCannotWrite_data() {
        // The kind is more than a label: the test compares it to decide what to put at the path,
        // or whether to limit the file size.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "no name"
                                 << "it has no name";
        QTest::newRow("missing folder") << "missing folder"
                                        << "does not exist";
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
        QTest::newRow("pipe") << "pipe"
                              << "it is not a regular file";
        // A write beyond a process's file size limit fails with EFBIG, not with the ENOSPC of a
        // disc that is really full, so the words for EFBIG are expected.
        QTest::newRow("full disc") << "full disc" << QString::fromLocal8Bit(std::strerror(EFBIG));
    }
    void refusesADatabaseItCannotWrite() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QString db = bundled->folder() + "/own.db";
        if (kind == "no name")
            db.clear();
        else if (kind == "missing folder")
            db = bundled->folder() + "/no/such/own.db";
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(db));
        else if (kind == "pipe")
            QVERIFY(FileTargets::makePipe(db));
        // Only the "full disc" row gets a limit, of 8192 bytes for a file. wetgen() is called
        // directly because on() would name the fixture's own path instead of db.
        const Run run = wetgen({"add", "--db", db, "--bundled", bundled->path(), "--name", "Dune",
                                "--like", "sand", "-j", "1"},
                               kind == "full disc" ? 8192 : RLIM_INFINITY);
        QCOMPARE(run.status, 1);
        // The progress of a computation speaks of "cases"; its absence shows that the tool refused
        // before it began to compute.
        QVERIFY2(run.errors.contains("cannot be written") && run.errors.contains(message) &&
                     !run.errors.contains("cases"),
                 qPrintable(run.errors));
        QVERIFY(!run.errors.contains(".new-"));
        // trickle.mdb is expected in the folder; a further name would be something the tool left
        // behind.
        QCOMPARE(FileTargets::strays(bundled->folder() + "/own.db"), QStringList{"trickle.mdb"});
    }

    void leavesADamagedDatabaseAsItWas() {
        // The 16 bytes with which an SQLite file begins, the last of them a zero, hence the
        // explicit length. The file passes for a database at first sight, but the rest is no valid
        // content.
        writeAll(bundled->ownPath(), QByteArray("SQLite format 3\0", 16) + QByteArray(4000, 'x'));
        const QByteArray before = readAll(bundled->ownPath());
        // One request that reads and two that would write; each has to fail and name the file.
        for (const QStringList& request :
             {QStringList{"list"}, QStringList{"add", "--name", "x", "--like", "Loam"},
              QStringList{"remove", "--name", "x"}}) {
            const Run run = soil(request.first(), request.mid(1));
            QCOMPARE(run.status, 1);
            QVERIFY2(run.errors.contains(bundled->ownPath()), qPrintable(run.errors));
        }
        QCOMPARE(readAll(bundled->ownPath()), before);
        QCOMPARE(soil("list", {}).status, 1);
        // A file that is absent gets a message of its own, different from that for a damaged one.
        QFile::remove(bundled->ownPath());
        QVERIFY(soil("list").errors.contains("there is no own soils database"));
    }

    // The process killed while it computes: the database stays as it was and still lists.
    void aKilledComputationLeavesTheDatabaseAsItWas() {
        // Takes the place of the copy init() made. It has to come before addOne(), which stores
        // through the paths of the current copy.
        bundled = std::make_unique<BundledCopy>(5, 48);
        addOne("Kept");
        const QByteArray before = readAll(bundled->ownPath());
        // Started directly, because wetgen() would return only after the process had ended.
        QProcess process;
        process.start(QStringLiteral(OMBRIX_WETGEN),
                      QStringList{"soil", "add"} + on() +
                          QStringList{"--name", "Killed", "--like", "Silty Clay", "-j", "2"});
        QByteArray progress;
        // The macro evaluates this again and again, and each read takes away what has arrived. The
        // pieces are added up so that a "cases" split over two reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT((progress += process.readAllStandardError()).contains("cases"),
                                 60000);
        // Sends SIGKILL, which a process cannot catch, so the tool gets no chance to tidy up.
        process.kill();
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(readAll(bundled->ownPath()), before);
        QCOMPARE(listed().size(), 1);
        QVERIFY(listed().at(0).startsWith("1001\tKept"));
    }

    // The process killed or stopped while it stores, its cases computed and the database
    // held by another program: the database stays as it was, and nothing is left beside it
    // nor in the temporary folder.
    void aKillWhileStoringLeavesNothing_data() {
        // SIGKILL ends the process without any code of its own running; SIGTERM could be handled.
        // Both have to leave the same state behind.
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }
    void aKillWhileStoringLeavesNothing() {
        QFETCH(int, signal);
        addOne("Kept");
        const QByteArray before = readAll(bundled->ownPath());
        // Given to the child as TMPDIR, so that a temporary file it leaves can be told from those
        // of other programs.
        QTemporaryDir temporary;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", temporary.path());
        process.setProcessEnvironment(environment);
        {
            // The lock has to be held before the tool starts, or the tool could finish storing
            // before the signal reaches it.
            const HeldDatabase other(bundled->ownPath());
            QVERIFY(other.held());
            process.start(QStringLiteral(OMBRIX_WETGEN),
                          QStringList{"soil", "add"} + on() +
                              QStringList{"--name", "Killed", "--like", "loam", "-j", "6"});
            // The database open for reading and writing is the sign that the tool has got as far
            // as storing.
            QTRY_VERIFY_WITH_TIMEOUT(openForWriting(process.processId(), bundled->ownPath()),
                                     60000);
            // The system call, since QProcess::kill() can send no signal but SIGKILL.
            QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
            // Waits inside the block, while the lock is still held. Were the lock given up first,
            // the tool might complete its store before it died.
            QVERIFY(process.waitForFinished(60000));
        }
        // CrashExit means that the signal itself ended the process. A tool that caught SIGTERM and
        // exited with a code would not pass.
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readAll(bundled->ownPath()), before);
        QCOMPARE(FileTargets::strays(bundled->ownPath()), QStringList{"trickle.mdb"});
        // Hidden and System are included so that dot files, sockets and the like count as
        // leftovers too.
        QCOMPARE(
            QDir(temporary.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList());
        // Listing once more shows that the database still opens and that no lock remains on it.
        QCOMPARE(listed().size(), 1);
        QVERIFY(listed().at(0).startsWith("1001\tKept"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWetgenSoil)
#include "test_wetgen_soil.moc"
