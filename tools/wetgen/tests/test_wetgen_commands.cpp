// Checks of the ombrix-wetgen program: bad requests to every command are refused before any
// case is computed, with a message naming the file and line, and leave no file behind; an
// interrupted build leaves nothing behind.
#include "tests/support/BuildFixtures.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace fixtures;

namespace {

const QString program = QStringLiteral(OMBRIX_WETGEN_PROGRAM);

} // namespace

// Runs the real program as a child process and judges it by its exit, its standard error and the
// files it leaves. Qt Test calls each _data function first and then runs the test of the same name
// once for every row.
class TestWetgenCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void badRequestIsRefusedBeforeComputing_data();
    void badRequestIsRefusedBeforeComputing();
    void interruptedBuildLeavesNothing_data();
    void interruptedBuildLeavesNothing();

private:
    // Parts of a build of Sand in three shards, and parts that do not belong or were tampered.
    QTemporaryDir parts;
};

// Qt Test calls this once before the other tests, so the merge rows can share one set of parts.
// Those rows must leave the folder as it is, which the refusal test checks after each run.
void TestWetgenCommands::initTestCase() {
    const QString sandFile = parts.filePath("sand.csv"), loamyFile = parts.filePath("loamy.csv");
    writeFile(sandFile, source + header + sand);
    writeFile(loamyFile, source + header + loamySand);
    const auto part = [&](const QString& name, const BuildPlan& plan) {
        DatabaseWriter::write(parts.filePath(name), madeUp(plan));
    };
    // The complete split that merges cleanly in itself; the merge rows below swap, drop or add one
    // part so that a single thing is wrong.
    for (int k = 1; k <= 3; ++k)
        part(QString("p%1.mdb").arg(k), plan(sandFile, 1, {k, 3}));
    // Each of the next three parts differs from p1 to p3 in one respect: the split (1/2), the soil
    // catalogue, and the hours (2 instead of 1).
    part("half1.mdb", plan(sandFile, 1, {1, 2}));
    part("loamy3.mdb", plan(loamyFile, 1, {3, 3}));
    part("long3.mdb", plan(sandFile, 2, {3, 3}));
    // Completes the two-hour split begun with long3, because a front can only shrink between two
    // hours of the same case.
    for (int k = 1; k <= 2; ++k)
        part(QString("long%1.mdb").arg(k), plan(sandFile, 2, {k, 3}));
    QVERIFY(QFile::copy(parts.filePath("p1.mdb"), parts.filePath("p1-copy.mdb")));
    // Copies a good part under a new name and changes it with one SQL statement, so the original
    // stays usable for other rows.
    const auto edited = [&](const QString& name, const QString& from, const QString& sql) {
        QVERIFY(QFile::copy(parts.filePath(from), parts.filePath(name)));
        // Makes the copy writable whatever permissions it took over from the original; otherwise
        // the statement below could fail.
        QFile(parts.filePath(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        SqliteFile(parts.filePath(name), SqliteFile::Mode::Create).exec(sql);
    };
    // FlowRate holds the number of the flow rate, not litres: 5 stands for the 8 L/h that the
    // merge row expects in its message.
    edited("hourless2.mdb", "p2.mdb", "DELETE FROM [BuriedData-c] WHERE FlowRate = 5");
    edited("foreign2.mdb", "p2.mdb", "UPDATE Provenance SET Value = 'x' WHERE Key = 'Grid'");
    // Holds the cases of shard 1 under the label 2/3, so the set of labels looks complete and only
    // a comparison of the cases themselves can tell.
    edited("relabelled2.mdb", "p1.mdb", "UPDATE Provenance SET Value = '2/3' WHERE Key = 'Shard'");
    edited("other.mdb", "p1.mdb", "DROP TABLE CaseLog");
    // With one hour per case this matches the single row of flow rate 5. In a two-hour part it
    // matches two rows, so the shrinking case adds a condition on Time.
    const QString lastRow = "UPDATE [BuriedData-c] SET r = %1 WHERE FlowRate = 5";
    edited("negative2.mdb", "p2.mdb", lastRow.arg("-5"));
    edited("huge2.mdb", "p2.mdb", lastRow.arg("1e300"));
    // SQLite keeps text that does not convert to a number as text even in a numeric column, so the
    // bad value really reaches the merge.
    edited("text2.mdb", "p2.mdb", lastRow.arg("'abc'"));
    // Leaves hour 1 at 0.022 m and sets hour 2 to 0.001 m: each value is a possible size by
    // itself, and only their order in time is wrong.
    edited("shrinking2.mdb", "long2.mdb", (lastRow + " AND Time = 2").arg("0.001"));
    writeFile(parts.filePath("text.mdb"), "not a database\n");
}

void TestWetgenCommands::badRequestIsRefusedBeforeComputing_data() {
    // %D: the row's own folder, which holds soils.csv when the row gives one; %P: the parts.
    QTest::addColumn<QString>("arguments");
    // An empty catalogue means that no soils.csv is written for the row.
    QTest::addColumn<QByteArray>("catalogue");
    // A piece of the expected standard error, searched for with contains, so it may stop before
    // the end of the real message.
    QTest::addColumn<QString>("message");
    const QByteArray good = source + header + sand;
    // Ends in a space so that rows can append options. A row that needs other values for these
    // options either gives them again or spells out its whole command line.
    const QString build = "build --hours 1 --soils %D/soils.csv ";
    const auto row = [&](const char* name, const QString& arguments, const QByteArray& catalogue,
                         const QString& message) {
        QTest::newRow(name) << arguments << catalogue << message;
    };

    row("build: no output", build, good, "give the file to write with -o");
    row("build: output in a missing folder", build + "-o %D/missing/folder/x.mdb", good,
        "cannot write %D/missing/folder/x.mdb: the folder %D/missing/folder does not exist");
    row("build: output is a folder", build + "-o %D", good, "cannot write %D: it is a folder");
    row("build: output under a file", build + "-o %D/soils.csv/x.mdb", good,
        "%D/soils.csv is not a folder");
    // /proc exists, so the check for a missing folder passes, but no file can be created there
    // even by root; the refusal has to come from trying.
    row("build: output where no file can be made", build + "-o /proc/x.mdb", good,
        "cannot write /proc/x.mdb: cannot create a file in its folder");
    row("build: no inlet head", build + "-o %D/x.mdb --inlet-head 0", good,
        "--inlet-head needs a number from 1 to 50, not 0: drip laterals");
    row("build: a negative emitter exponent", build + "-o %D/x.mdb --emitter-exponent -0.5", good,
        "--emitter-exponent needs a number from 0 to 1, not -0.5: 0 for a pressure-compensating");
    row("build: output is a device", build + "-o /dev/null", good,
        "cannot write /dev/null: it is not a regular file");
    row("build: output is the catalogue", build + "-o %D/soils.csv", good,
        "cannot write %D/soils.csv: it is the soil catalogue");
    // The prefix already gives --hours 1; the expected message quotes 1.5, so the later of two
    // values is the one that counts.
    row("build: hours not whole", build + "-o %D/x.mdb --hours 1.5", good,
        "--hours needs a whole number of at least 1, not \"1.5\"");
    // The short option -j is reported under its long name, --threads.
    row("build: no threads", build + "-o %D/x.mdb -j 0", good,
        "--threads needs a whole number of at least 1, not \"0\"");
    row("build: an argument too many", "build extra -o %D/x.mdb", good,
        "unexpected argument \"extra\"");
    row("build: an unknown option", build + "-o %D/x.mdb --frob", good, "Unknown option 'frob'");
    // In turn: no slash, K below 1, K above N, N of zero, no numbers, and one part too many. The
    // temporary text behind qPrintable lives until the call to row ends, and newRow copies the
    // name.
    for (const char* shard : {"3", "0/3", "4/3", "1/0", "a/b", "1/2/3"})
        row(qPrintable(QString("build: shard %1").arg(shard)),
            build + "-o %D/x.mdb --shard " + shard, good,
            QString("--shard needs K/N with whole numbers 1 <= K <= N, not \"%1\"").arg(shard));
    // One soil gives 30 cases, so 31 is the smallest number of shards that the build must refuse.
    row("build: more shards than cases", build + "-o %D/x.mdb --shard 1/31", good,
        "--shard 1/31: the build has only 30 cases");

    const QString catalogueBuild = build + "-o %D/x.mdb";
    row("catalogue: missing", "build --soils %D/none.csv -o %D/x.mdb", {},
        "cannot read the soil catalogue %D/none.csv: No such file or directory");
    // The message stops after the colon, leaving open the reason that follows it.
    row("catalogue: a folder", "build --soils %D -o %D/x.mdb", {},
        "cannot read the soil catalogue %D: ");
    row("catalogue: no header line", catalogueBuild, sand,
        "%D/soils.csv line 1: expected the header line "
        "Name,Texture,ClayPercent,Classification,ThetaR,ThetaS,Alpha,N,Ks");
    row("catalogue: header only", catalogueBuild, source + header,
        "%D/soils.csv: no soils (give the header line, then one soil a line)");
    row("catalogue: thetaR above thetaS", catalogueBuild,
        header + "Sand,Coarse,3,USDA sand,0.45,0.43,0.145,2.68,712.8\n",
        "%D/soils.csv line 2: θr (residual water content) must be a number from 0 to 0.25.");
    row("catalogue: a name twice", catalogueBuild, good + "\r\nsand," + sand.mid(5),
        "%D/soils.csv line 5: sand is already on line 3");
    row("catalogue: a word for a number", catalogueBuild,
        header + "Sand,Coarse,3,USDA sand,0.045,0.43,high,2.68,712.8\n",
        "%D/soils.csv line 2: Alpha is not a number: \"high\"");
    // Number parsers commonly accept "inf", so it needs a refusal of its own beside that of plain
    // words.
    row("catalogue: infinite Ks", catalogueBuild,
        header + "Sand,Coarse,3,USDA sand,0.045,0.43,0.145,2.68,inf\n",
        "%D/soils.csv line 2: Ks is not a number: \"inf\"");
    row("catalogue: a short line", catalogueBuild, header + "Sand,Coarse,3,USDA sand,0.045\n",
        "%D/soils.csv line 2: expected 9 comma-separated fields "
        "(Name,Texture,ClayPercent,Classification,ThetaR,ThetaS,Alpha,N,Ks), found 5");
    // The open quote takes in the commas after it, so the line must be reported for the quote and
    // not for its number of fields.
    row("catalogue: a quote left open", catalogueBuild,
        header + "Sand,Coarse,3,\"USDA sand,0.045,0.43,0.145,2.68,712.8\n",
        "%D/soils.csv line 2: a quoted field is not closed");
    // The byte C4 opens a two-byte UTF-8 sequence, but the h after it cannot continue one. The h
    // also ends the C++ hex escape, as it is no hex digit.
    row("catalogue: not UTF-8", catalogueBuild,
        good + "Lehm,Mittel,18,\xC4hnlich Lehm,"
               "0.078,0.43,0.036,1.56,24.96\n",
        "%D/soils.csv line 4: not text in UTF-8");
    row("catalogue: no name", catalogueBuild, header + "," + sand.mid(5),
        "%D/soils.csv line 2: the soil has no name");
    row("catalogue: n of 1", catalogueBuild,
        header + "Sand,Coarse,3,USDA sand,0.045,0.43,0.145,1,712.8\n",
        "%D/soils.csv line 2: n must be a number from 1.05 to 8.");
    row("catalogue: clay over 100 %", catalogueBuild,
        header + "Sand,Coarse,130,USDA sand,0.045,0.43,0.145,2.68,712.8\n",
        "%D/soils.csv line 2: ClayPercent must be 0 to 100");

    // A valid request for one hour; the rows below append the one option that is wrong, and repeat
    // --hours to replace the 1.
    const QString soilCase = "case --soils %D/soils.csv --soil Sand --hours 1 ";
    row("case: unknown soil", "case --soils %D/soils.csv --soil Clay", good,
        "no soil named \"Clay\" in %D/soils.csv");
    row("case: bad catalogue", soilCase, header + "Sand,Coarse\n",
        "%D/soils.csv line 2: expected 9 comma-separated fields");
    row("case: a parameter missing", "case --theta-r 0.1 --theta-s 0.4 --alpha 0.1 --n 2", {},
        "give --soil or --ks");
    row("case: thetaR above thetaS", "case --theta-r 0.5 --theta-s 0.4 --alpha 0.1 --n 2 --ks 10",
        {}, "--theta-r needs a number from 0 to 0.25, not 0.5: class means");
    // 0.2 lies within the range of θr, but the difference of 0.05 is under the required 0.1, so
    // this row reaches the check of the two values together.
    row("case: thetaS too near thetaR",
        "case --theta-r 0.2 --theta-s 0.25 --alpha 0.1 --n 2 --ks 10", {},
        "θs (saturated water content) must exceed θr (residual water content) by at least 0.1");
    // 1e-300 is a valid number above zero, so a test for a positive value would let it through;
    // only the lower bound stops it. The other rows with 1e-300 do the same for their options.
    row("case: a tiny Ks", "case --theta-r 0.1 --theta-s 0.4 --alpha 0.1 --n 2 --ks 1e-300", {},
        "--ks needs a number from 0.1 to 5000, not 1e-300: class means");
    row("case: a tiny alpha", "case --theta-r 0.1 --theta-s 0.4 --alpha 1e-300 --n 2 --ks 10", {},
        "--alpha needs a number from 0.001 to 0.5, not 1e-300");
    row("case: n of a uniform sand and more",
        "case --theta-r 0.1 --theta-s 0.4 --alpha 0.1 --n 9 --ks 10", {},
        "--n needs a number from 1.05 to 8, not 9");
    row("case: a word for Ks", "case --theta-r 0.1 --theta-s 0.4 --alpha 0.1 --n 2 --ks abc", {},
        "--ks needs a number, not \"abc\"");
    row("case: hours not whole", soilCase + "--hours 2.5", good,
        "--hours needs a whole number of at least 1, not \"2.5\"");
    row("case: no flow", soilCase + "--flow 0", good,
        "--flow needs a number from 0.1 to 50, not 0");
    row("case: a tiny flow", soilCase + "--flow 1e-300", good,
        "--flow needs a number from 0.1 to 50, not 1e-300");
    row("case: saturated start", soilCase + "--h0 0", good,
        "--h0 needs a number from -15000 to -50, not 0");
    // A whole number above 1 passes the check that refuses 2.5, so this row reaches the upper
    // limit of 96 hours.
    row("case: a million hours", soilCase + "--hours 1000000", good,
        "--hours needs a number from 1 to 96, not 1000000");
    row("case: unknown placement", soilCase + "--placement sideways", good,
        "--placement is surface or buried, not \"sideways\"");
    row("case: no refinement", soilCase + "--refine 0", good,
        "--refine needs a number from 0.5 to 4, not 0");
    row("case: refined a hundredfold", soilCase + "--refine 100", good,
        "--refine needs a number from 0.5 to 4, not 100");
    row("case: no time step", soilCase + "--max-step -1", good,
        "--max-step needs a number from 0.001 to 1, not -1");
    row("case: a tiny time step", soilCase + "--max-step 1e-300", good,
        "--max-step needs a number from 0.001 to 1, not 1e-300");
    row("case: negative threshold", soilCase + "--threshold -0.1", good,
        "--threshold needs a number from 0.001 to 0.1, not -0.1");
    row("case: an inlet head of a water tower", soilCase + "--inlet-head 100", good,
        "--inlet-head needs a number from 1 to 50, not 100");
    row("case: a word for the inlet head", soilCase + "--inlet-head high", good,
        "--inlet-head needs a number, not \"high\"");
    row("case: an emitter exponent above laminar flow", soilCase + "--emitter-exponent 2", good,
        "--emitter-exponent needs a number from 0 to 1, not 2");
    row("case: positive air entry", soilCase + "--air-entry 2", good,
        "--air-entry needs a number from -10 to 0, not 2");
    // The soil given with --soil is layer 1, so the first --layer option is layer 2 in the
    // messages.
    row("case: a layer of an unknown soil", soilCase + "--layer Clay@0.3", good,
        "--layer Clay@0.3 (layer 2): no soil named \"Clay\" in the catalogue or the own soils");
    row("case: a layer without its depth", soilCase + "--layer Sand", good,
        "--layer Sand (layer 2): give SOIL@DEPTH_M");
    row("case: a word for a layer's depth", soilCase + "--layer Sand@deep", good,
        "--layer Sand@deep (layer 2): the depth \"deep\" is not a number of metres");
    row("case: a layer at the surface", soilCase + "--layer Sand@0", good,
        "layer 2 (Sand): its top at 0 m is not below the surface");
    row("case: a layer above the surface", soilCase + "--layer Sand@-0.2", good,
        "layer 2 (Sand): its top at -0.2 m is not below the surface");
    // The depths must increase in the order given. The second option, at 0.3 m, is layer 3 and is
    // the one blamed, since 0.3 is not below 0.5.
    row("case: layers not deeper down", soilCase + "--layer Sand@0.5 --layer Sand@0.3", good,
        "layer 3 (Sand): its top at 0.3 m is not below the top of the layer above it, 0.5 m");
    row("case: a layer below the domain", soilCase + "--layer Sand@6", good,
        "layer 2 (Sand): its top at 6 m lies below the domain, 5 m deep");
    // Four --layer options and the surface soil make five layers, one more than allowed, although
    // the depths are in order.
    row("case: five layers",
        soilCase + "--layer Sand@0.1 --layer Sand@0.2 --layer Sand@0.3 --layer Sand@0.4", good,
        "layer 5 (Sand): a soil profile has at most 4 layers");

    const QString merge = "merge -o %D/whole.mdb ";
    row("merge: no output", "merge %P/p1.mdb %P/p2.mdb %P/p3.mdb", {},
        "give the file to write with -o");
    // One part of three is also an incomplete split, yet the message expected is the one about the
    // output folder.
    row("merge: output in a missing folder", "merge -o %D/no/whole.mdb %P/p1.mdb", {},
        "the folder %D/no does not exist");
    row("merge: no parts", merge, {}, "give the parts to merge");
    row("merge: a part missing", merge + "%P/p1.mdb %P/p9.mdb", {}, "%P/p9.mdb: no such file");
    row("merge: a part of text", merge + "%P/p1.mdb %P/text.mdb", {},
        "%P/text.mdb: file is not a database");
    row("merge: a part of another kind", merge + "%P/other.mdb", {},
        "%P/other.mdb: not a database of ombrix-wetgen: it has no table CaseLog");
    row("merge: a shard missing", merge + "%P/p1.mdb %P/p3.mdb", {}, "missing shard 2/3");
    // All three shards are there, so nothing is missing and only the duplicate can be the reason
    // for the refusal.
    row("merge: a shard twice", merge + "%P/p1.mdb %P/p2.mdb %P/p3.mdb %P/p1-copy.mdb", {},
        "%P/p1.mdb and %P/p1-copy.mdb are both shard 1/3");
    row("merge: shards of two splits", merge + "%P/p1.mdb %P/p2.mdb %P/p3.mdb %P/half1.mdb", {},
        "%P/half1.mdb is shard 1/2 and %P/p1.mdb is shard 1/3: parts of different splits");
    row("merge: another catalogue", merge + "%P/p1.mdb %P/p2.mdb %P/loamy3.mdb", {},
        "%P/loamy3.mdb and %P/p1.mdb come from different soil catalogues");
    row("merge: other hours", merge + "%P/p1.mdb %P/p2.mdb %P/long3.mdb", {},
        "%P/long3.mdb and %P/p1.mdb come from different settings (Hours differs)");
    row("merge: a part without an hour", merge + "%P/p1.mdb %P/hourless2.mdb %P/p3.mdb", {},
        "%P/hourless2.mdb: Sand, 8 L/h, Dry, buried has 0 of its 1 hours");
    row("merge: a part of other settings", merge + "%P/p1.mdb %P/foreign2.mdb %P/p3.mdb", {},
        "%P/foreign2.mdb: written by another version or with other settings of ombrix-wetgen "
        "(its Grid differs)");
    row("merge: a part named for another shard", merge + "%P/p1.mdb %P/relabelled2.mdb %P/p3.mdb",
        {}, "%P/relabelled2.mdb (shard 2/3) lacks the case Sand, 0.5 L/h, Dry, buried");

    // arg replaces only a percent sign followed by a digit, so %D and %P stay in the text until
    // the test expands them.
    const QString tampered = merge + "%P/p1.mdb %P/%1 %P/p3.mdb";
    row("merge: a negative size", tampered.arg("negative2.mdb"), {},
        "%P/negative2.mdb: [BuriedData-c] row 5: r is -5, not a size");
    // The value is finite and positive, so it passes as a size; only the extent of the case's
    // mesh, 0.2 m, shows that it is impossible.
    row("merge: a size beyond the mesh", tampered.arg("huge2.mdb"), {},
        "%P/huge2.mdb: [BuriedData-c] row 5: r is 1e+300 m, beyond the mesh of its case, 0.2 m");
    row("merge: a size of text", tampered.arg("text2.mdb"), {},
        "%P/text2.mdb: [BuriedData-c] row 5: r is 'abc', not a number");
    // Rows count the hours within each flow rate: rate 5 at hour 2 of 2 is row (5 - 1) x 2 + 2 =
    // 10, while the one-hour parts above have it in row 5.
    row("merge: a front shrinking in time", merge + "%P/long1.mdb %P/shrinking2.mdb %P/long3.mdb",
        {}, "%P/shrinking2.mdb: [BuriedData-c] row 10: r falls from 0.022 m at hour 1 to 0.001 m");

    // Empty arguments start the program without a command, which prints the usage on standard
    // error, as the test requires standard output to stay empty.
    row("no command", "", {}, "Usage: ombrix-wetgen COMMAND");
    row("unknown command", "frob", {}, "unknown command 'frob'");
    row("unknown option", "--frob", {}, "unknown option '--frob'");
    row("unknown option of a command", "build --frob", {}, "Unknown option 'frob'");
}

// Runs one row: it sets up the folder, starts the program and checks the refusal. The order of the
// checks lets a failure show the program's own messages where there are any.
void TestWetgenCommands::badRequestIsRefusedBeforeComputing() {
    QFETCH(QString, arguments);
    QFETCH(QByteArray, catalogue);
    QFETCH(QString, message);
    QTemporaryDir folder;
    if (!catalogue.isEmpty())
        writeFile(folder.filePath("soils.csv"), catalogue);
    // Both folders are listed before the run, because a refused command must neither leave a new
    // file nor remove one of its inputs.
    const QStringList before = filesIn(folder.path()), partsBefore = filesIn(parts.path());
    // Takes the text by value, as replace changes it in place and the fetched row must keep its
    // placeholders.
    const auto expand = [&](QString text) {
        return text.replace("%D", folder.path()).replace("%P", parts.path());
    };
    QProcess run;
    // No shell is involved: the line is cut at spaces, so no argument of a row, nor the path of a
    // temporary folder, may contain one.
    run.start(program, expand(arguments).split(' ', Qt::SkipEmptyParts));
    QVERIFY(run.waitForFinished(60000));
    const QString errors = QString::fromUtf8(run.readAllStandardError());
    // Comes before the exit code, which means something only after a normal exit; a crash must not
    // pass as a refusal.
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.exitCode() != 0, qPrintable(errors));
    QVERIFY2(errors.contains(expand(message)), qPrintable(errors));
    // The interruption test waits for the same words as the sign that computing has begun, so a
    // change of that message must be made in both places.
    QVERIFY2(!errors.contains("to compute"), "computing started before the refusal");
    QCOMPARE(run.readAllStandardOutput(), QByteArray());
    QCOMPARE(filesIn(folder.path()), before);
    QCOMPARE(filesIn(parts.path()), partsBefore);
}

void TestWetgenCommands::interruptedBuildLeavesNothing_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
}

// Waits until the build says that it has cases to compute, sends the signal, and then checks how
// the process ended and what it left in the folder.
void TestWetgenCommands::interruptedBuildLeavesNothing() {
    QFETCH(int, signal);
    QTemporaryDir folder;
    writeFile(folder.filePath("soils.csv"), source + header + sand);
    QProcess run;
    // waitForReadyRead watches the current read channel, which is standard output by default;
    // without this line the loop below would not wake for the progress messages.
    run.setReadChannel(QProcess::StandardError);
    // One thread and no --hours option, unlike the one-hour builds above: the build must still be
    // running when the signal arrives.
    run.start(program, {"build", "--soils", folder.filePath("soils.csv"), "-j", "1", "-o",
                        folder.filePath("trickle.mdb")});
    QVERIFY(run.waitForStarted());
    QByteArray errors;
    // The text is collected because the words may arrive split over two reads. The loop also ends
    // when 30 seconds pass without output or the process stops, and the check after it tells these
    // apart.
    while (!errors.contains("to compute") && run.waitForReadyRead(30000))
        errors += run.readAllStandardError();
    QVERIFY2(errors.contains("to compute"), errors.constData());
    ::kill(pid_t(run.processId()), signal);
    QVERIFY(run.waitForFinished(30000));
    // QProcess reports CrashExit when a signal ended the process. A handler that cleaned up and
    // then called exit would give NormalExit and fail here.
    QCOMPARE(run.exitStatus(), QProcess::CrashExit);
    // Reads only what came after the loop's last read, so the word has to follow the start of
    // computing.
    QVERIFY(run.readAllStandardError().contains("interrupted"));
    // The listing must hold the catalogue alone: neither the output nor any other file the build
    // made beside it.
    QCOMPARE(filesIn(folder.path()), QStringList{"soils.csv"});
}

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestWetgenCommands)
#include "test_wetgen_commands.moc"
