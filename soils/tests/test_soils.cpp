// The user's own soils below the program: the texture triangle, the rules a new soil keeps,
// the store (adding, listing, removing; clashing names; damaged and foreign databases left
// as they were), and one soil computed and stored, stopped, or matching a bundled soil.
#include "soils/BundledDatabase.h"
#include "soils/OwnSoilAddition.h"
#include "soils/OwnSoilRules.h"
#include "soils/OwnSoilsFile.h"
#include "soils/OwnSoilsStore.h"
#include "soils/TextureTriangle.h"
#include "tests/support/CreatedNames.h"
#include "tests/support/FileBytes.h"
#include "tests/support/OwnSoils.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

#include <cmath>
#include <functional>

namespace {

// The twelve names a valid composition may get. An empty result is not among them, so looking a
// class up here also catches a composition that was refused.
const QStringList Classes{"Sand",
                          "Loamy Sand",
                          "Sandy Loam",
                          "Loam",
                          "Silt Loam",
                          "Silt",
                          "Sandy Clay Loam",
                          "Clay Loam",
                          "Silty Clay Loam",
                          "Sandy Clay",
                          "Silty Clay",
                          "Clay"};

// Runs a step and returns the text of the std::exception it threw, or an empty string when it
// threw none. A contains() check on the result therefore also fails when a step that should be
// refused goes through.
QString failure(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The rows of one soil in a data table: flow rate, time and the sizes.
QList<QVariantList> rowsOf(const QString& path, const QString& table, int soil) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    // The order by flow rate and time lets two soils be compared row by row, whatever order the
    // rows were stored in.
    const QByteArray sql =
        QStringLiteral("SELECT * FROM [%1] WHERE SoilType = %2 ORDER BY FlowRate, Time")
            .arg(table)
            .arg(soil)
            .toUtf8();
    // A statement that cannot be prepared leaves the pointer null; the loop is then skipped and
    // the result is empty.
    sqlite3_prepare_v2(db, sql.constData(), -1, &rows, nullptr);
    QList<QVariantList> result;
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
        QVariantList row;
        // The first two columns are left out, so a soil's rows can be compared with those of a
        // soil stored under another number.
        for (int c = 2; c < sqlite3_column_count(rows); ++c)
            row << sqlite3_column_double(rows, c);
        result << row;
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return result;
}

// Polls with the event loop running, for up to 100 seconds. A timeout is recorded as a failure but
// returns from this helper alone, so the callers go on to check the outcome, the failure text or
// the stored soils themselves.
void waitForEnd(OwnSoilAddition& addition) {
    QTRY_VERIFY_WITH_TIMEOUT(addition.outcome() != OwnSoilAddition::Outcome::Running, 100000);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each of its data rows, so
// none sees the soils of another. Tests that need other flow rates or hours replace both the
// bundled copy and the store, since the store is opened on the copy's paths.
class TestSoils : public QObject {
    Q_OBJECT
private:
    // Declared before the store, so that it is destroyed after it.
    std::unique_ptr<BundledCopy> bundled;
    std::unique_ptr<OwnSoilsStore> store;

    // Read from the current store at each call, so builds fit the bundled copy in use even after a
    // test has replaced it.
    DatabaseLayout layout() const { return OwnSoilAddition::layoutFor(store->bundled()); }
    // Stores a soil with made-up rows, without running an OwnSoilAddition, and returns the number
    // the store gave it.
    qint64 addSynthetic(const SoilRecord& soil) {
        return store->add(syntheticBuild(soil, layout()));
    }
    // Gives entries such as "1001 First" in the order of the store's list, so one comparison
    // checks numbers, names and order together.
    QStringList ownNames() const {
        QStringList names;
        for (const OwnSoil& soil : store->list())
            names << QString::number(soil.number) + " " + soil.record.name;
        return names;
    }

private slots:
    void init() {
        // Two flow rates and three hours, so a stored soil has 2 x 3 = 6 rows in each data table.
        // The own-soils database does not exist yet; the first addition makes it.
        bundled = std::make_unique<BundledCopy>(2, 3);
        QCOMPARE(bundled->error(), QString());
        store = std::make_unique<OwnSoilsStore>(bundled->ownPath(),
                                                BundledDatabase::open(bundled->path()));
    }
    void cleanup() {
        // The store goes first, as it works on files in the copy's folder.
        store.reset();
        bundled.reset();
    }

    // Points on the class limits of the triangle go to the class the manual draws them in.
    void classifiesByTheTriangle_data() {
        QTest::addColumn<double>("sand");
        QTest::addColumn<double>("silt");
        QTest::addColumn<double>("clay");
        QTest::addColumn<QString>("texture");
        // Most points come in pairs on either side of a limit. Sand, for instance, ends where silt
        // + 1.5 x clay reaches 15: 86/14/0 gives 14 and 91/0/9 gives 13.5, both Sand, while
        // 85/15/0 and 90/0/10 give 15 and are Loamy Sand. The last three are no compositions and
        // get an empty class: a sum of 110, a negative content, and a sum of 99.9.
        const struct {
            double sand, silt, clay;
            const char* texture;
        } points[] = {
            {100, 0, 0, "Sand"},
            {0, 100, 0, "Silt"},
            {0, 0, 100, "Clay"},
            {86, 14, 0, "Sand"},
            {85, 15, 0, "Loamy Sand"},
            {91, 0, 9, "Sand"},
            {90, 0, 10, "Loamy Sand"},
            {71, 29, 0, "Loamy Sand"},
            {70, 30, 0, "Sandy Loam"},
            {53, 40, 7, "Sandy Loam"},
            {52, 41, 7, "Loam"},
            {45, 49, 6, "Sandy Loam"},
            {45, 48, 7, "Loam"},
            {31, 49, 20, "Loam"},
            {30, 50, 20, "Silt Loam"},
            {9, 80, 11, "Silt"},
            {8, 80, 12, "Silt Loam"},
            {10, 79, 11, "Silt Loam"},
            {52, 28, 20, "Loam"},
            {53, 27, 20, "Sandy Clay Loam"},
            {40, 34, 26, "Loam"},
            {40, 33, 27, "Clay Loam"},
            {55, 11, 34, "Sandy Clay Loam"},
            {55, 10, 35, "Sandy Clay"},
            {46, 24, 30, "Sandy Clay Loam"},
            {45, 25, 30, "Clay Loam"},
            {21, 49, 30, "Clay Loam"},
            {20, 50, 30, "Silty Clay Loam"},
            {30, 31, 39, "Clay Loam"},
            {30, 30, 40, "Clay"},
            {10, 51, 39, "Silty Clay Loam"},
            {10, 50, 40, "Silty Clay"},
            {16, 39, 45, "Clay"},
            {15, 40, 45, "Silty Clay"},
            {46, 9, 45, "Sandy Clay"},
            {45, 10, 45, "Clay"},
            {33.3, 33.3, 33.4, "Clay Loam"},
            {50, 30, 30, ""},
            {-1, 51, 50, ""},
            {40, 40, 19.9, ""},
        };
        // Rows are named by their composition, such as "86/14/0", so a failure shows the point at
        // once.
        for (const auto& p : points)
            QTest::addRow("%g/%g/%g", p.sand, p.silt, p.clay)
                << p.sand << p.silt << p.clay << QString::fromLatin1(p.texture);
    }
    void classifiesByTheTriangle() {
        QFETCH(double, sand);
        QFETCH(double, silt);
        QFETCH(double, clay);
        QFETCH(QString, texture);
        QCOMPARE(TextureTriangle::textureClass(sand, silt, clay), texture);
    }

    // No composition falls through the limits into the last class, clay, by a gap.
    void everyCompositionHasItsClass() {
        // Counts in tenths of a percent and steps by half a percent, which gives 20301
        // compositions. Multiples of 0.5 are exact in binary, so the three contents sum to exactly
        // 100 and silt does not drop below zero.
        for (int c = 0; c <= 1000; c += 5)
            for (int s = 0; s <= 1000 - c; s += 5) {
                const double clay = c / 10.0, sand = s / 10.0, silt = 100 - clay - sand;
                const QString texture = TextureTriangle::textureClass(sand, silt, clay);
                QVERIFY(Classes.contains(texture));
                // Clay has limits of its own: at least 40 clay, at most 45 sand and less than 40
                // silt. A point that slipped past its own class and ended up here would lie
                // outside them.
                if (texture == QLatin1String("Clay"))
                    QVERIFY2(clay >= 40 && sand <= 45 && silt < 40,
                             qPrintable(QString("%1/%2/%3").arg(sand).arg(silt).arg(clay)));
            }
    }

    void checksEachRule_data() {
        // The value's meaning depends on the field: a length in characters for the three texts,
        // cm/day for "ks", a depth in cm for "layer top". An empty message means that the soil
        // must be accepted, which pins the limits themselves as allowed (50 characters, n of 1.05
        // and of 8).
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "name" << 0.0 << "The soil needs a name.";
        QTest::newRow("51 characters") << "name" << 51.0 << "at most 50 characters";
        QTest::newRow("50 characters") << "name" << 50.0 << "";
        QTest::newRow("long texture") << "texture" << 51.0 << "texture may have at most 50";
        QTest::newRow("long classification")
            << "classification" << 101.0 << "classification may have at most 100";
        QTest::newRow("clay below 0")
            << "clay" << -1.0 << "Clay (%) must be a number from 0 to 100";
        QTest::newRow("clay above 100") << "clay" << 100.5 << "Clay (%)";
        QTest::newRow("clay 100") << "clay" << 100.0 << "";
        QTest::newRow("θr below 0") << "thetaR" << -0.01 << "θr (residual water content) must";
        QTest::newRow("θr 0") << "thetaR" << 0.0 << "";
        QTest::newRow("θr 0.25") << "thetaR" << 0.25 << "";
        QTest::newRow("θr above 0.25") << "thetaR" << 0.26 << "θr (residual water content) must";
        QTest::newRow("θs 0") << "thetaS" << 0.0
                              << "θs (saturated water content) must be a "
                                 "number from 0.2 to 0.7.";
        QTest::newRow("θs 0.7") << "thetaS" << 0.7 << "";
        QTest::newRow("θs above 0.7") << "thetaS" << 0.71 << "θs (saturated";
        QTest::newRow("α 0") << "alpha" << 0.0 << "α (1/cm) must be a number from 0.001 to 0.5.";
        QTest::newRow("n 1") << "n" << 1.0 << "n must be a number from 1.05 to 8.";
        QTest::newRow("n 1.05") << "n" << 1.05 << "";
        QTest::newRow("n 8") << "n" << 8.0 << "";
        QTest::newRow("n 8.5") << "n" << 8.5 << "n must be";
        QTest::newRow("Ks 0") << "ks" << 0.0 << "Ks (cm/day) must be a number from 0.1 to 5000.";
        // Above zero yet far below 0.1, so a check for a positive value would not be enough.
        QTest::newRow("Ks 1e-300") << "ks" << 1e-300 << "Ks (cm/day) must be";
        // Comparisons with NaN are false, so a rule written as "below the least or above the most"
        // would let it through; this row keeps that from happening.
        QTest::newRow("Ks not a number") << "ks" << std::nan("") << "Ks (cm/day)";
        QTest::newRow("a layer at 0.3 m") << "layer top" << 30.0 << "";
        QTest::newRow("a layer at the surface")
            << "layer top" << 0.0 << "layer 2 (Sand): its top at 0 m is not below the surface";
        // 600 cm, which the message gives as 6 m.
        QTest::newRow("a layer below the domain")
            << "layer top" << 600.0 << "layer 2 (Sand): its top at 6 m lies below the domain";
        QTest::newRow("a layer's n 1") << "layer n" << 1.0 << "layer 2 (Sand): n must be";
    }
    void checksEachRule() {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QString, message);
        // The rows change one thing in a soil that is otherwise accepted, so a message can only
        // come from that change.
        SoilRecord soil = ownLoam();
        // Ks is held per hour while the rows and the message speak of cm/day, hence the division
        // by 24 below.
        auto& p = soil.parameters;
        // The é here is a single UTF-16 unit, so the value is the name's length both in units and
        // in characters; 0 gives the empty name.
        if (field == "name")
            soil.name = QString(int(value), QChar(u'é'));
        else if (field == "texture")
            soil.texture = QString(int(value), 'x');
        else if (field == "classification")
            soil.classification = QString(int(value), 'x');
        else if (field == "clay")
            soil.clayPercent = value;
        else if (field == "thetaR")
            p.thetaR = value;
        else if (field == "thetaS")
            p.thetaS = value;
        else if (field == "alpha")
            p.alpha = value;
        else if (field == "n")
            p.n = value;
        else if (field == "ks")
            p.Ks = value / 24;
        else // a layer of sand at 0.3 m, and what the row changes
            soil.layers = {{"Sand",
                            {0.045, 0.43, 0.145, field == "layer n" ? value : 2.68, 29.7},
                            field == "layer top" ? value : 30.0}};
        // The layers list starts below the surface soil, which counts as layer 1; its first entry
        // is therefore "layer 2" in the messages.
        const QString problem = OwnSoilRules::problem(soil);
        if (message.isEmpty())
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.contains(message), qPrintable(problem));
    }

    // A name is refused when it would break a listing or a terminal, would not show, or
    // could not be told from a soil's number; its characters are counted as a reader sees
    // them.
    void checksTheName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The same message covers invisible format characters, such as the zero-width space, as
        // well as true control characters.
        const QString invisible = "may not hold control characters";
        QTest::newRow("line break") << "Field\n7" << invisible;
        QTest::newRow("tab") << "Field\t7" << invisible;
        QTest::newRow("carriage return") << "Field\r7" << invisible;
        // An escape sequence that would turn the text after it red in a terminal listing.
        QTest::newRow("escape sequence") << "Field \x1b[31m7" << invisible;
        QTest::newRow("zero-width space") << QString::fromUtf8("Lo\u200bam") << invisible;
        QTest::newRow("right-to-left mark") << QString::fromUtf8("Field\u200f 7") << invisible;
        QTest::newRow("whole number") << "5"
                                      << "may not be a whole number";
        // The spaces around the digits must not hide that the name is a number.
        QTest::newRow("an own soil's number") << " 1001 "
                                              << "may not be a whole number";
        // The digits of 1001 in their full-width forms, which a reader would take for that soil
        // number.
        QTest::newRow("full-width number")
            << QString::fromUtf8("\uff11\uff10\uff10\uff11") << "may not be a whole number";
        QTest::newRow("number and text") << "Field 5"
                                         << "";
        // A plain e followed by a combining acute accent: two UTF-16 units that read as one
        // character. Fifty of them are 100 units and still accepted; the limit counts 50.
        const QString accented = QString::fromUtf8("e\u0301");
        QTest::newRow("50 letters with accents") << accented.repeated(50) << "";
        QTest::newRow("51 letters with accents") << accented.repeated(51) << "at most 50";
        // This character lies outside the 16-bit range and takes a surrogate pair, so again 100
        // units count as 50 characters.
        QTest::newRow("50 seedlings") << QString::fromUtf8("\U0001F331").repeated(50) << "";
    }
    void checksTheName() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        SoilRecord soil = ownLoam(name);
        const QString problem = OwnSoilRules::problem(soil);
        if (message.isEmpty())
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.contains(message), qPrintable(problem));
    }

    // The name's length in characters as a reader counts them, not in UTF-16 units.
    void countsTheNameAsItIsRead_data() { addNameLengthRows(); }
    void countsTheNameAsItIsRead() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The whole message is compared, not a part of it, and the check of the name alone must
        // say the same as the check of the whole soil.
        QCOMPARE(OwnSoilRules::nameProblem(name), message);
        QCOMPARE(OwnSoilRules::problem(ownLoam(name)), message);
    }

    void layoutFollowsTheBundledLists() {
        const DatabaseLayout bundledLayout = layout();
        QCOMPARE(bundledLayout.flowRates, (std::vector<double>{0.5, 1}));
        QCOMPARE(bundledLayout.hours, 3);
        // A copy, so the changes below do not reach the store's own lists.
        BundledDatabase gaps = store->bundled();
        // Three times as before, but hour 3 is missing: the number of entries alone must not pass
        // for the number of hours.
        gaps.times = {1, 2, 4};
        QVERIFY(failure([&] { OwnSoilAddition::layoutFor(gaps); }).contains("whole hours"));
        // The times still have their gap, so this also fixes the order of the checks: missing flow
        // rates are told first.
        gaps.flowRates.clear();
        QVERIFY(failure([&] { OwnSoilAddition::layoutFor(gaps); }).contains("no flow rates"));
    }

    void addsListsAndRemoves() {
        QCOMPARE(store->list().size(), size_t(0));
        QCOMPARE(addSynthetic(ownLoam("First")), qint64(1001));
        QCOMPARE(addSynthetic(ownLoam("Second")), qint64(1002));
        QCOMPARE(ownNames(), (QStringList{"1001 First", "1002 Second"}));
        const OwnSoil second = store->list().back();
        QCOMPARE(second.record.texture, QString("Medium"));
        QCOMPARE(second.record.clayPercent, 20.0);
        // The conversion from cm/day to cm/hour and back (24.96 / 24 = 1.04) may cost the last
        // digits; QCOMPARE allows doubles a small relative difference.
        QCOMPARE(second.record.parameters.Ks * 24, 24.96);
        // Every table holds the soil's rows under its number: 2 flow rates x 3 hours.
        for (const QString& table : BundledDatabase::dataTables())
            QCOMPARE(rowsOf(bundled->ownPath(), table, 1002).size(), 6);
        // Removal finds the soil whatever the case of its name, as the check for taken names does.
        store->remove("FIRST");
        QCOMPARE(ownNames(), (QStringList{"1002 Second"}));
        for (const QString& table : BundledDatabase::dataTables())
            QCOMPARE(rowsOf(bundled->ownPath(), table, 1001).size(), 0);
        // 1001 is free again by now, yet the numbering goes on from 1002.
        QCOMPARE(addSynthetic(ownLoam("Third")), qint64(1003));
        QVERIFY(failure([&] { store->remove("First"); }).contains("No own soil"));
    }

    // Storing writes the database alone: a new one appears under its name, an addition makes
    // the database's own journal, and neither a temporary file beside it, nor a super-journal
    // of a transaction over two files, nor anything in the temporary folder appears, even for
    // a moment, so that a kill at any time leaves nothing behind.
    void storesWithoutAnyOtherFile() {
        QTemporaryDir temporary;
        const QByteArray previous = qgetenv("TMPDIR");
        // A failed QCOMPARE returns from the middle of the function, so the variable is put back
        // by a guard and not by a last line.
        const auto restore = qScopeGuard([&previous] { qputenv("TMPDIR", previous); });
        // SQLite on Unix looks to TMPDIR for the folder of its temporary files, unless
        // SQLITE_TMPDIR is set. Pointing it at an empty folder makes a file put there show up.
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        // Both watchers must exist before the first addition, or a file that lives for a moment
        // would be missed.
        CreatedNames beside(bundled->folder()), elsewhere(temporary.path());
        addSynthetic(ownLoam("First"));
        const QStringList created = beside.names();
        // By now the database exists, so this addition changes a file instead of making one; that
        // is where the journal comes in.
        addSynthetic(ownLoam("Second"));
        const QStringList added = beside.names();
        QCOMPARE(created, QStringList{"own-soils.db"});
        // Compared as sets because the journal may come and go more than once during one addition.
        QCOMPARE(QSet<QString>(added.begin(), added.end()), QSet<QString>{"own-soils.db-journal"});
        QCOMPARE(elsewhere.names(), QStringList());
        QCOMPARE(ownNames(), (QStringList{"1001 First", "1002 Second"}));
    }

    // A removed soil's number is never given again, even when it was the highest.
    void neverGivesARemovedSoilsNumberAgain() {
        QCOMPARE(addSynthetic(ownLoam("First")), qint64(1001));
        QCOMPARE(addSynthetic(ownLoam("Second")), qint64(1002));
        store->remove("Second");
        // 1002 was the highest number and is gone from the list; taking the highest stored number
        // plus one would give it out again.
        QCOMPARE(addSynthetic(ownLoam("Third")), qint64(1003));
        store->remove("Third");
        store->remove("First");
        // No soil is left at this point, so the next number must be remembered apart from the
        // soils' own rows.
        QCOMPARE(addSynthetic(ownLoam("Fourth")), qint64(1004));
        QCOMPARE(ownNames(), (QStringList{"1004 Fourth"}));
    }

    // A commit cut short (its writer killed) leaves its journal beside the database: the
    // next reader rolls it back and lists the soils as they were, every row in place.
    void aCommitCutShortIsRolledBack() {
        addSynthetic(ownLoam("First"));
        addSynthetic(ownLoam("Second"));
        const QString own = bundled->ownPath();
        const QByteArray before = readAll(own);
        cutACommitShort(own);
        // Makes sure that the cut commit had really changed the database; otherwise the rollback
        // below would prove nothing.
        QVERIFY(readAll(own) != before);
        // Listing the soils is what opens the database and so triggers the rollback; the journal
        // can be gone only after it.
        QCOMPARE(ownNames(), (QStringList{"1001 First", "1002 Second"}));
        QVERIFY(!QFile::exists(own + "-journal"));
        for (const QString& table : BundledDatabase::dataTables())
            QCOMPARE(rowsOf(own, table, 1002).size(), 6);
    }

    void refusesANameThatIsTaken_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("a bundled soil's") << "Loam"
                                          << "that of a bundled soil";
        QTest::newRow("a bundled soil's, other case and spaces") << " silty CLAY "
                                                                 << "that of a bundled soil";
        // The name ownLoam() gives by default, in another case; the test stores that soil first.
        QTest::newRow("an own soil's") << "field 7 LOAM"
                                       << "that of an own soil";
        QTest::newRow("a bundled soil's, full width")
            << QString::fromUtf8("\uff2c\uff4f\uff41\uff4d") << "that of a bundled soil";
        QTest::newRow("an own soil's, full-width digit")
            << QString::fromUtf8("Field \uff17 loam") << "that of an own soil";
    }
    void refusesANameThatIsTaken() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        addSynthetic(ownLoam());
        // Comparing the file's bytes, not just its list of soils, shows that a refused name causes
        // no write at all.
        const QByteArray before = readAll(bundled->ownPath());
        QVERIFY(failure([&] { addSynthetic(ownLoam(name)); }).contains(message));
        QCOMPARE(readAll(bundled->ownPath()), before);
    }

    // Damaged and foreign databases are refused by name and never written.
    void leavesAnUnfitDatabaseAsItWas_data() {
        // The damage is either one of the words "text" and "truncate", handled in the test itself,
        // or SQL that is run on a good own-soils database.
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a database") << "text"
                                        << "not an SQLite database";
        // The first 2000 bytes keep SQLite's 100-byte header, so the file still passes for a
        // database and fails only when its pages are read.
        QTest::newRow("cut short") << "truncate"
                                   << "cannot be read";
        QTest::newRow("no tables") << "DROP TABLE SoilTypeData;"
                                   << "has no table SoilTypeData";
        QTest::newRow("missing column") << "ALTER TABLE [BuriedData-c6] DROP COLUMN zminus;"
                                        << "has no column zminus";
        QTest::newRow("other flow rates") << "UPDATE FlowRateData SET FlowRate = 3;"
                                          << "other flow rates";
        QTest::newRow("other times") << "DELETE FROM TimeData WHERE ID = 3;"
                                     << "other times";
        // 4 is the bundled loam's number; own soils start at 1001.
        QTest::newRow("a bundled soil's number") << "UPDATE [SurfaceData-c3] SET SoilType = 4;"
                                                 << "numbers below 1001";
        // Reading this view would not end, as its recursion has no stopping condition. The store
        // has to see that it is a view before it reads a row, or the test would hang.
        QTest::newRow("a view without end")
            << "DROP TABLE FlowRateData; CREATE VIEW FlowRateData AS WITH RECURSIVE r(FlowRateNo, "
               "FlowRate) AS (SELECT 1, 0.5 UNION ALL SELECT FlowRateNo + 1, 1 FROM r) SELECT * "
               "FROM r;"
            << "has FlowRateData as a view, not as a table";
        // The LIMIT does not help here: the descending order needs the whole recursion first. The
        // view offers the soil list's columns, so a check of column names would not tell it from
        // the table.
        QTest::newRow("a soil list without end")
            << "ALTER TABLE SoilTypeData RENAME TO Soils; CREATE VIEW SoilTypeData AS WITH "
               "RECURSIVE r(k) AS (SELECT 1001 UNION ALL SELECT k + 1 FROM r) SELECT k AS "
               "SoilTypeNo, s.Name, s.Texture, s.[Clay (%)], s.[Soil Classification] FROM r, "
               "Soils s ORDER BY k DESC LIMIT 1;"
            << "has SoilTypeData as a view, not as a table";
    }
    void leavesAnUnfitDatabaseAsItWas() {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        addSynthetic(ownLoam());
        if (damage == "text") {
            writeAll(bundled->ownPath(), "a note, not soils\n");
        } else if (damage == "truncate") {
            writeAll(bundled->ownPath(), readAll(bundled->ownPath()).left(2000));
        } else {
            QCOMPARE(runSql(bundled->ownPath(), damage), QString());
        }
        // Taken after the damage, so the comparison at the end is with the damaged file.
        const QByteArray before = readAll(bundled->ownPath());
        // Reading, adding and removing must each refuse the database, with the reason and the
        // file's path in the message.
        for (const auto& step : std::vector<std::function<void()>>{
                 [&] { store->list(); }, [&] { addSynthetic(ownLoam("Another")); },
                 [&] { store->remove(ownLoam().name); }}) {
            const QString problem = failure(step);
            QVERIFY2(problem.contains(message) && problem.contains(bundled->ownPath()),
                     qPrintable(problem));
        }
        QCOMPARE(readAll(bundled->ownPath()), before);
    }

    // The bundled sand's parameters, computed as an own soil with the same model and
    // settings, give the bundled sand's rows (to the 0.1 mm they are stored in).
    void aBundledSoilsParametersGiveItsRows() {
        // One flow rate and one hour keep the real computation short. The store is made anew
        // below, since the one from init() belongs to the former copy.
        bundled = std::make_unique<BundledCopy>(1, 1);
        const BundledDatabase facts = BundledDatabase::open(bundled->path());
        store = std::make_unique<OwnSoilsStore>(bundled->ownPath(), facts);
        SoilRecord sand = *facts.soil("Sand");
        // Under its own name the soil would be refused as a bundled one.
        sand.name = "My sand";
        OwnSoilAddition addition(*store, sand, layout(), 3);
        addition.start();
        waitForEnd(addition);
        QCOMPARE(addition.failure(), QString());
        QCOMPARE(addition.number(), qint64(1001));
        QCOMPARE(addition.progress().fraction, 1.0);
        for (const QString& table : BundledDatabase::dataTables()) {
            const QList<QVariantList> own = rowsOf(bundled->ownPath(), table, 1001);
            // Rows are ordered by flow rate and time, so the first one is that of the lowest flow
            // rate's first hour, the one case computed here.
            const QList<QVariantList> theirs = rowsOf(bundled->path(), table, 1).mid(0, 1);
            QCOMPARE(own.size(), 1);
            QCOMPARE(own[0].size(), theirs[0].size());
            // Values stored to 0.1 mm may differ by one step, 1e-4 m. The limit is a hundredth
            // wider so that a difference of exactly one step is not refused for its binary
            // rounding.
            for (int c = 0; c < own[0].size(); ++c)
                QVERIFY2(std::abs(own[0][c].toDouble() - theirs[0][c].toDouble()) <= 1.01e-4,
                         qPrintable(table + ": " + own[0][c].toString() + " vs " +
                                    theirs[0][c].toString()));
        }
    }

    // A layered soil is computed with its layers, keeps them, and loses them with the soil.
    void aLayeredSoilKeepsItsLayers() {
        bundled = std::make_unique<BundledCopy>(1, 1);
        const BundledDatabase facts = BundledDatabase::open(bundled->path());
        store = std::make_unique<OwnSoilsStore>(bundled->ownPath(), facts);
        // A soil without layers stands beside the layered one, to show below that the layers stay
        // with the number they belong to.
        QCOMPARE(addSynthetic(ownLoam("Plain")), qint64(1001));
        SoilRecord layered = *facts.soil("Loam");
        layered.name = "Loam over sand";
        const SoilRecord& sand = *facts.soil("Sand");
        // The tops are depths in cm, from the upper layer down: sand from 5 cm and loam again from
        // 40 cm, under a surface of loam.
        layered.layers = {{sand.name, sand.parameters, 5.0}, {"Loam", layered.parameters, 40.0}};
        layered.surfaceSoil = "Loam";
        OwnSoilAddition addition(*store, layered, layout(), 3);
        addition.start();
        waitForEnd(addition);
        QCOMPARE(addition.failure(), QString());
        QCOMPARE(addition.number(), qint64(1002));
        const OwnSoil stored = store->list().back();
        QCOMPARE(stored.record.layers.size(), size_t(2));
        QCOMPARE(stored.record.layers[0].name, QString("Sand"));
        QCOMPARE(stored.record.layers[0].top, 5.0);
        QCOMPARE(stored.record.layers[0].soil.Ks * 24, sand.parameters.Ks * 24);
        QCOMPARE(stored.record.layers[1].top, 40.0);
        QCOMPARE(stored.record.surfaceSoil, QString("Loam"));
        QCOMPARE(stored.record.parameters.n, layered.parameters.n);
        QVERIFY(store->list().front().record.layers.empty());
        // The sand under 5 cm changed the loam's surface fronts of the first hour.
        const QString table = "SurfaceData-c";
        // Soil numbers start at 1 and the list at 0, hence the - 1 below; the check of the name
        // guards against a change in the bundled order.
        const int bundledLoam = 4;
        QCOMPARE(facts.soils[bundledLoam - 1].name, QString("Loam"));
        QVERIFY(rowsOf(bundled->ownPath(), table, 1002) !=
                rowsOf(bundled->path(), table, bundledLoam).mid(0, 1));
        store->remove("Loam over sand");
        QCOMPARE(ownNames(), (QStringList{"1001 Plain"}));
        // The same soil is stored once more under a new number. Exactly two layers afterwards
        // means that none of the removed soil's were left to be counted with them.
        QVERIFY(addSynthetic(layered) > 1002);
        QCOMPARE(store->list().back().record.layers.size(), size_t(2));
        QVERIFY(store->list().front().record.layers.empty());
    }

    // A stop in the middle of the computation stores nothing and changes nothing stored.
    void aStopLeavesTheDatabaseAsItWas() {
        // Five flow rates and 48 hours make the computation long enough for a stop to fall in its
        // middle.
        bundled = std::make_unique<BundledCopy>(5, 48);
        store = std::make_unique<OwnSoilsStore>(bundled->ownPath(),
                                                BundledDatabase::open(bundled->path()));
        addSynthetic(ownLoam("Kept"));
        const QByteArray before = readAll(bundled->ownPath());
        OwnSoilAddition addition(*store, ownLoam("Stopped"), layout(), 2);
        addition.start();
        // Waits for some progress, so that the stop meets a computation under way and not one that
        // has yet to begin.
        QTRY_VERIFY_WITH_TIMEOUT(addition.progress().fraction > 0, 60000);
        addition.requestStop();
        // requestStop() only asks; the outcome and the file are checked once the addition has
        // ended.
        waitForEnd(addition);
        QCOMPARE(int(addition.outcome()), int(OwnSoilAddition::Outcome::Stopped));
        QCOMPARE(readAll(bundled->ownPath()), before);
        QCOMPARE(ownNames(), (QStringList{"1001 Kept"}));
    }

    // The name is that of a bundled soil. The refusal does not come out of start() as an
    // exception: it ends the addition as Failed, with the reason in failure(). Nothing was stored
    // before, so the database file must not even have been made.
    void aFailureIsToldAndStoresNothing() {
        OwnSoilAddition addition(*store, ownLoam("Sand"), layout(), 2);
        addition.start();
        waitForEnd(addition);
        QCOMPARE(int(addition.outcome()), int(OwnSoilAddition::Outcome::Failed));
        QVERIFY(addition.failure().contains("bundled soil"));
        QVERIFY(!QFile::exists(bundled->ownPath()));
    }
};

// Runs the tests under a QCoreApplication, without a display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSoils)
#include "test_soils.moc"
