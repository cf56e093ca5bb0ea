/*
 * Runs the ombrix-render program as a child process on a small fixture database and judges it from
 * outside: exit code, the text on its two output streams and the files it leaves. render() starts
 * it and packs the outcome into a Run, which the tests compare. Exit code 0 means done, 1 that
 * reading or writing failed, and 2 that the request itself was refused.
 */
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileTargets.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/PdfPages.h"

#include <QImage>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

namespace {
// One soil with one flow rate: surface rows for the dry soil only, hours 1 to 24.
const QString Rows = QStringLiteral(R"sql(
INSERT INTO SoilTypeData VALUES (1, 'Sand', 'Coarse', 5, 'Sand'), (2, 'Loam', 'Medium', 22, 'Loam');
INSERT INTO FlowRateData VALUES (1, 4);
WITH RECURSIVE hours(t) AS (SELECT 1 UNION ALL SELECT t + 1 FROM hours WHERE t < 24)
INSERT INTO TimeData SELECT t, t FROM hours;
INSERT INTO [SurfaceData-c] (SoilType, FlowRate, Time, z, r)
    SELECT 1, 1, Time, Time / 50.0, Time / 100.0 FROM TimeData;
)sql");

// The outcome of one run; status is the exit code, or -1 when the program crashed, a value no test
// accepts.
struct Run {
    int status;
    QString errors;
    QString output;
};

// Runs the tool; a limit on the size of the files it writes stands in for a full disc.
Run render(const QStringList& arguments, rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcess process;
    // Set before start(), so the limit is in place when the program opens its files.
    limitChildFileSize(process, fileSizeLimit);
    process.start(QStringLiteral(OMBRIX_RENDER), arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput())};
}

// An unreadable or missing file gives an empty array, so the content checks of the callers fail
// instead of needing a check of their own.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestRender : public QObject {
    Q_OBJECT
private slots:
    void drawsACaseIntoAPng() {
        FixtureFolder fixture(Rows);
        QCOMPARE(fixture.error(), QString());
        const QString output = fixture.path() + "/case.png";
        // The soil is stored as Sand and asked for as sand, so names match whatever the case.
        const Run run =
            render({"--folder", fixture.path(), "--soil", "sand", "--flow", "4", "--time", "24",
                    "--surface", "--water", "dry", "--size", "300x500", "--output", output});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        const QImage image(output);
        QCOMPARE(image.size(), QSize(300, 500));
        QVERIFY(QFile::exists(fixture.path() + "/Quellan.ini"));
        // Something besides the background was drawn: a dark outline pixel somewhere.
        bool dark = false;
        // Both loops stop at the first dark pixel, a grey value below 64 of 255.
        for (int y = 0; y < image.height() && !dark; ++y)
            for (int x = 0; x < image.width() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 64;
        QVERIFY(dark);
    }

    // An own soil in the own-soils database of the folder is found by its name and drawn
    // like a bundled soil: an own copy of the sand's rows gives the sand's picture, but for
    // the soil's name at the top.
    void drawsAnOwnSoilOfItsFolder() {
        FixtureFolder fixture(Rows);
        const QString own = fixture.path() + "/own-soils.db";
        // The own database starts as a full copy and is then cut down: one soil, number 1001, and
        // the sand's surface rows renumbered to it. Both pictures so come from the same r and z
        // values.
        QVERIFY(QFile::copy(fixture.databasePath(), own));
        QCOMPARE(runSql(own, "DELETE FROM SoilTypeData; INSERT INTO SoilTypeData VALUES (1001, "
                             "'Field 7', 'Medium', 20, 'own'); UPDATE [SurfaceData-c] SET "
                             "SoilType = 1001;"),
                 QString());
        const QStringList common{"--folder", fixture.path(), "--flow", "4",
                                 "--time",   "24",           "--size", "300x500"};
        const QString ownPicture = fixture.path() + "/own.png";
        const QString sandPicture = fixture.path() + "/sand.png";
        Run run = render(common + QStringList{"--soil", "FIELD 7", "--output", ownPicture});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        run = render(common + QStringList{"--soil", "Sand", "--output", sandPicture});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        const QImage ownImage(ownPicture), sandImage(sandPicture);
        // 7 per cent of 500 pixels gives a strip of 35 rows at the top for the name. The 300 x 465
        // pixels below must match exactly, while the whole pictures must differ, since the names
        // do.
        const int nameStrip = 500 * 7 / 100;
        QCOMPARE(ownImage.copy(0, nameStrip, 300, 500 - nameStrip),
                 sandImage.copy(0, nameStrip, 300, 500 - nameStrip));
        QVERIFY(ownImage != sandImage);
    }

    // The vector formats hold the graph's texts as text, the soil's name among them, on a
    // page of the graph's own size (300 x 500 pixels at 96 to the inch, less the margin).
    void writesTheFormatOfTheExtension() {
        FixtureFolder fixture(Rows);
        const QString svg = fixture.path() + "/case.SVG";
        const QString pdf = fixture.path() + "/case.pdf";
        // The soil is given by its number here, and flow and time are left to their defaults. The
        // upper-case SVG shows that the extension's case does not matter.
        for (const QString& output : {svg, pdf}) {
            const Run run = render({"--folder", fixture.path(), "--soil", "1", "--size", "300x500",
                                    "--output", output});
            QVERIFY2(run.status == 0, qPrintable(run.errors));
        }
        const QByteArray document = fileBytes(svg);
        QVERIFY(document.contains("<svg"));
        QVERIFY(document.contains(">Sand<"));
        QVERIFY(fileBytes(pdf).startsWith("%PDF"));
        const QList<QSizeF> pages = pdfPageSizes(pdf);
        QCOMPARE(pages.size(), 1);
        // In points, 72 to the inch, 300 pixels at 96 to the inch are 225 and 500 are 375. The
        // margin takes some off, so these are upper bounds that the page must stay below.
        QVERIFY2(pages[0].width() > 215 && pages[0].width() < 225,
                 qPrintable(QString::number(pages[0].width())));
        QVERIFY(pages[0].height() > 365 && pages[0].height() < 375);
    }

    // The picture replaces a link rather than writing through it; a write the disc cuts short
    // leaves nothing and says why in the system's words.
    void writesThePictureInOneStep_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit"); // bytes the tool may write into one file
        QTest::addColumn<QString>("message");
        // The limit travels as an int. On Linux RLIM_INFINITY has all bits set, so it becomes -1
        // here and turns back into the same value in rlim_t(limit).
        QTest::newRow("link to file") << "link to file" << int(RLIM_INFINITY) << "";
        const QString full = QString::fromLocal8Bit(std::strerror(EFBIG));
        // 2048 bytes are too few for the picture, so the write fails with EFBIG, whose system text
        // the message must carry.
        QTest::newRow("full disc") << "new name" << 2048 << full;
        QTest::newRow("full disc, svg") << "new name" << 2048 << full;
    }
    void writesThePictureInOneStep() {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(QString, message);
        FixtureFolder fixture(Rows);
        QTemporaryDir folder;
        // The picture's format comes from the row's name: a tag ending in svg gives case.svg,
        // others case.png.
        const QString suffix = QString(QTest::currentDataTag()).endsWith("svg") ? "svg" : "png";
        const QString output = folder.filePath("case." + suffix);
        QVERIFY(FileTargets::make(output, kind));
        const Run run = render(
            {"--folder", fixture.path(), "--size", "300x500", "--output", output}, rlim_t(limit));
        if (message.isEmpty()) {
            QVERIFY2(run.status == 0, qPrintable(run.errors));
            // The link itself has become a plain file, and the file it pointed to still holds its
            // old content.
            QCOMPARE(FileTargets::kindOf(output), QString("file"));
            QCOMPARE(QImage(output).size(), QSize(300, 500));
            QCOMPARE(fileBytes(FileTargets::asideOf(output)), FileTargets::OldContent);
        } else {
            QCOMPARE(run.status, 1);
            // The check is on the end of the text, so other messages may come before this one.
            QVERIFY2(run.errors.endsWith("ombrix-render: \"" + output +
                                         "\" cannot be written: " + message + "\n"),
                     qPrintable(run.errors));
            QCOMPARE(FileTargets::kindOf(output), QString("none"));
        }
        // No temporary file may stay beside the target, whether the run succeeded or failed.
        QCOMPARE(FileTargets::strays(output), QStringList());
    }

    void listsTheDatabase() {
        FixtureFolder fixture(Rows);
        const Run run = render({"--folder", fixture.path(), "--list"});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY2(run.output.startsWith(
                     "soils: 1 Sand, 2 Loam\nflow rates (l/h): 4\ntimes (h): 1, 2, 3,"),
                 qPrintable(run.output));
        QVERIFY(run.output.endsWith(", 23, 24\n"));
        // The list goes to standard output and draws nothing, so the folder must hold no PNG.
        QVERIFY(QDir(fixture.path()).entryList({"*.png"}).isEmpty());
    }

    void answersHelpAndVersionOnStandardOutput() {
        const Run help = render({"--help"});
        QCOMPARE(help.status, 0);
        QVERIFY2(help.output.startsWith("Usage: ombrix-render [options]\n"), // not its path
                 qPrintable(help.output));
        QVERIFY(help.output.contains("--list"));
        const Run version = render({"--version"});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.output, QStringLiteral("ombrix-render " OMBRIX_VERSION "\n"));
    }

    void refusesBadRequests_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown soil")
            << QStringList{"--soil", "Peat"}
            << "soil 'Peat' is not in the database (soils: 1 Sand, 2 Loam)";
        QTest::newRow("unknown flow")
            << QStringList{"--flow", "2"} << "flow rate '2' is not in the database (flow rates: 4)";
        QTest::newRow("unknown time") << QStringList{"--time", "48"} << "(times: 1, 2, 3, 4,";
        QTest::newRow("empty flow") << QStringList{"--flow", ""} << "--flow needs a value";
        QTest::newRow("empty time") << QStringList{"--time", " "} << "--time needs a value";
        QTest::newRow("format") << QStringList{"--output", "case.jpg"} << ".png, .svg or .pdf";
        // The choices in this row and the next exist, but the fixture has surface rows for the dry
        // sand alone, so the query comes back empty. That too counts as a refused request, exit
        // code 2.
        QTest::newRow("no rows") << QStringList{"--water", "wet"} << "no rows";
        QTest::newRow("no rows for soil 2") << QStringList{"--soil", "2"} << "no rows";
        QTest::newRow("water") << QStringList{"--water", "damp"} << "--water";
        QTest::newRow("size") << QStringList{"--size", "big"} << "--size";
        QTest::newRow("placement") << QStringList{"--buried", "--surface"} << "--buried";
        QTest::newRow("unknown option") << QStringList{"--colour"} << "colour";
        QTest::newRow("view of no scenario")
            << QStringList{"--view", "plan"} << "--view needs --scenario";
        // This test writes no row.ombrix, yet the message is about --view: the option's value is
        // judged first.
        QTest::newRow("unknown view") << QStringList{"--scenario", "row.ombrix", "--view", "top"}
                                      << "--view takes emitter, midpoint, along or plan, not 'top'";
        QTest::newRow("plan too deep") << QStringList{"--scenario", "row.ombrix", "--depth", "5"}
                                       << "--depth takes a depth from 0 to 3 m, not '5'";
    }
    void refusesBadRequests() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        FixtureFolder fixture(Rows);
        const QString output = fixture.path() + "/case.png";
        // A row's arguments come last, so the format row can give --output again; the later value
        // is the one that counts.
        const Run run =
            render(QStringList{"--folder", fixture.path(), "--output", output} + arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY(!QFile::exists(output));
    }

    void reportsAMissingDatabase() {
        QTemporaryDir folder;
        // The folder is empty, so the request is sound but its data cannot be read: exit code 1,
        // with the path that was tried.
        const Run run = render({"--folder", folder.path(), "--output", folder.path() + "/x.png"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains(folder.path() + "/trickle.mdb"), qPrintable(run.errors));
    }
};

// The test itself opens no window and QImage works without a GUI application, so a
// QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestRender)
#include "test_render.moc"
