// Own soils changed after they were stored: recomputed in place (the number kept, the old rows
// gone with the new ones' arrival), duplicated, exported to a soil file and imported from one
// with the same values, model and rows; a taken name on import refused as a name; damaged, foreign
// and newer soil files refused by name, the own-soils database left as it was.
#include "soils/BundledDatabase.h"
#include "soils/OwnSoilAddition.h"
#include "soils/OwnSoilsStore.h"
#include "soils/SoilFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/OwnSoils.h"

#include <QTest>
#include <sqlite3.h>

#include <functional>

namespace {

QString failure(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Every row of one soil in every table that holds its rows, without its number and row
// numbers: what must come through a copy unchanged.
QStringList rowsOf(const QString& path, qint64 soil) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    QStringList rows;
    for (const QString& table : BundledDatabase::dataTables() + QStringList{"CaseLog"}) {
        sqlite3_stmt* query = nullptr;
        const QByteArray sql =
            QString("SELECT * FROM [%1] WHERE SoilType = %2").arg(table).arg(soil).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &query, nullptr);
        while (query && sqlite3_step(query) == SQLITE_ROW) {
            QStringList row{table};
            for (int c = 0; c < sqlite3_column_count(query); ++c) {
                const QString column = QString::fromUtf8(sqlite3_column_name(query, c));
                if (column != "ID" && column != "SoilType")
                    row << QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(query, c)));
            }
            rows << row.join(',');
        }
        sqlite3_finalize(query);
    }
    sqlite3_close(db);
    rows.sort();
    return rows;
}

// A soil's record as text, its name left out: its values must come through unchanged.
QString valuesOf(const SoilRecord& soil) {
    QStringList values{soil.texture, soil.classification, QString::number(soil.clayPercent)};
    const auto& p = soil.parameters;
    for (double value : {p.thetaR, p.thetaS, p.alpha, p.n, p.Ks})
        values << QString::number(value, 'g', 17);
    for (const SoilLayer& layer : soil.layers)
        values << layer.name << QString::number(layer.top) << QString::number(layer.soil.n);
    values << (soil.airEntryHead ? QString::number(*soil.airEntryHead) : QString("by the rule"));
    return values.join('|');
}

// The format version a soil file records.
QString versionOf(const QString& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT Value FROM SoilFile WHERE Key = 'Version'", -1, &query, nullptr);
    QString version;
    if (query && sqlite3_step(query) == SQLITE_ROW)
        version = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    sqlite3_finalize(query);
    sqlite3_close(db);
    return version;
}

// Two layers below the surface loam, with the air-entry head chosen for the surface: a
// layered soil's layers and its model must travel with it.
SoilRecord layeredLoam(const QString& name) {
    SoilRecord soil = ownLoam(name);
    soil.airEntryHead = -2.0;
    soil.layers = {{"Sand", {0.045, 0.43, 0.145, 2.68, 29.7}, 5.0},
                   {"Clay", {0.068, 0.38, 0.008, 1.09, 0.2}, 40.0}};
    return soil;
}

} // namespace

class TestSoilChanges : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<BundledCopy> bundled;
    std::unique_ptr<OwnSoilsStore> store;

    DatabaseLayout layout() const { return OwnSoilAddition::layoutFor(store->bundled()); }
    OwnSoil stored(const QString& name) const { return store->soil(name); }
    QString exportedFile(const QString& name) {
        const QString file = bundled->folder() + "/" + name + SoilFile::suffix();
        store->exportSoil(name, file);
        return file;
    }

private slots:
    void init() {
        bundled = std::make_unique<BundledCopy>(2, 3);
        QCOMPARE(bundled->error(), QString());
        store = std::make_unique<OwnSoilsStore>(bundled->ownPath(),
                                                BundledDatabase::open(bundled->path()));
        QCOMPARE(store->add(syntheticBuild(layeredLoam("Field 7"), layout())), qint64(1001));
        QCOMPARE(store->add(syntheticBuild(ownLoam("Orchard"), layout())), qint64(1002));
    }
    void cleanup() {
        store.reset();
        bundled.reset();
    }

    // The edited soil keeps its number; its values and rows are the new ones; the other
    // soil is untouched.
    void recomputesInPlace() {
        const QStringList orchard = rowsOf(bundled->ownPath(), 1002);
        SoilRecord edited = ownLoam("Field 7 (limed)");
        edited.parameters.n = 1.7;
        BuildResult build = syntheticBuild(edited, layout());
        for (CaseResult& result : build.results)
            for (HourResult& hour : result.hours)
                hour.r *= 2;
        store->replace(1001, build);
        const OwnSoil soil = stored("Field 7 (limed)");
        QCOMPARE(soil.number, qint64(1001));
        QCOMPARE(valuesOf(soil.record), valuesOf(edited));
        QCOMPARE(store->list().size(), size_t(2));
        QVERIFY(failure([&] { store->soil("Field 7"); }).contains("named 'Field 7'"));
        // The new rows are the build's: written by themselves, they read the same.
        BuildResult alone = build;
        alone.firstSoilNumber = 1001;
        OwnSoilsStore fresh(bundled->folder() + "/fresh.db", store->bundled());
        fresh.add(alone);
        QCOMPARE(rowsOf(bundled->ownPath(), 1001), rowsOf(fresh.path(), 1001));
        QCOMPARE(rowsOf(bundled->ownPath(), 1002), orchard);
        // Another soil's name is not taken over; a removed soil is not brought back.
        QVERIFY(failure([&] {
                    store->replace(1001, syntheticBuild(ownLoam("Orchard"), layout()));
                }).contains("that of an own soil"));
        store->remove("Orchard");
        QVERIFY(failure([&] {
                    store->replace(1002, syntheticBuild(ownLoam("Orchard"), layout()));
                }).contains("no longer"));
    }

    void duplicatesUnderANewName() {
        QCOMPARE(store->duplicate("field 7", "Field 7 copy"), qint64(1003));
        const OwnSoil copy = stored("Field 7 copy");
        QCOMPARE(valuesOf(copy.record), valuesOf(stored("Field 7").record));
        QCOMPARE(copy.record.layers.size(), size_t(2));
        QCOMPARE(rowsOf(bundled->ownPath(), 1003), rowsOf(bundled->ownPath(), 1001));
        QVERIFY(!rowsOf(bundled->ownPath(), 1003).isEmpty());
        const QByteArray before = readAll(bundled->ownPath());
        for (const char* taken : {"ORCHARD", "Loam", "7", ""})
            QVERIFY_THROWS_EXCEPTION(RefusedName,
                                     store->duplicate("Field 7", QString::fromLatin1(taken)));
        QCOMPARE(readAll(bundled->ownPath()), before);
    }

    // A soil file carries the soil's values, layers and every row to another user's own
    // soils, made by the first import.
    void exportsAndImports() {
        const QString file = exportedFile("Field 7");
        const OwnSoil offered = SoilFile::read(file, store->bundled());
        QCOMPARE(offered.record.name, QString("Field 7"));
        BundledCopy colleague(2, 3);
        OwnSoilsStore theirs(colleague.ownPath(), BundledDatabase::open(colleague.path()));
        QCOMPARE(theirs.importSoil(file, "Field 7"), qint64(1001));
        const OwnSoil imported = theirs.soil("Field 7");
        QCOMPARE(valuesOf(imported.record), valuesOf(stored("Field 7").record));
        QCOMPARE(rowsOf(colleague.ownPath(), 1001), rowsOf(bundled->ownPath(), 1001));
        QCOMPARE(theirs.list().size(), size_t(1));
        // A soil with a chosen model is written in the format that holds it, one without in
        // the format older programs read.
        QCOMPARE(versionOf(file), QString::number(SoilFile::Version));
        QCOMPARE(versionOf(exportedFile("Orchard")), QString("1"));
        // Back home, its name taken: refused as a name, taken under another.
        const QByteArray before = readAll(bundled->ownPath());
        QVERIFY_THROWS_EXCEPTION(RefusedName, store->importSoil(file, "field 7"));
        QCOMPARE(readAll(bundled->ownPath()), before);
        QCOMPARE(store->importSoil(file, "Field 7 (Anna)"), qint64(1003));
        QCOMPARE(rowsOf(bundled->ownPath(), 1003), rowsOf(bundled->ownPath(), 1001));
    }

    void refusesAnUnfitSoilFile_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer format") << "UPDATE SoilFile SET Value = '3' WHERE Key = 'Version'"
                                      << "was written by a newer version of Ombrix (soil file "
                                         "format 3; this version reads format 2 and older)";
        QTest::newRow("no version") << "UPDATE SoilFile SET Value = 'x' WHERE Key = 'Version'"
                                    << "is damaged";
        QTest::newRow("not a soil file") << "DROP TABLE SoilFile"
                                         << "is not a soil file of Ombrix";
        QTest::newRow("rows missing") << "DELETE FROM [SurfaceData-c] WHERE Time = 3"
                                      << "is damaged (its table SurfaceData-c has 4 rows of the "
                                         "soil's 6)";
        QTest::newRow("two soils") << "INSERT INTO SoilTypeData SELECT 1009, 'Other', Texture, "
                                      "[Clay (%)], [Soil Classification], ThetaR, ThetaS, "
                                      "AlphaPerCm, N, KsCmPerDay FROM SoilTypeData"
                                   << "holds 2 soils, not one";
        QTest::newRow("other flow rates") << "UPDATE FlowRateData SET FlowRate = 7"
                                          << "other flow rates";
        QTest::newRow("parameters out of range") << "UPDATE SoilTypeData SET N = 40"
                                                 << "was not imported: n must be";
        QTest::newRow("not a database") << "text"
                                        << "is not a soil file of Ombrix";
        QTest::newRow("pages overwritten") << "bytes"
                                           << "database disk image is malformed";
    }
    void refusesAnUnfitSoilFile() {
        QFETCH(QString, damage);
        QFETCH(QString, message);
        const QString file = exportedFile("Orchard");
        if (damage == "text") {
            writeAll(file, "Name,Texture\nOrchard,Medium\n");
        } else if (damage == "bytes") {
            QByteArray bytes = readAll(file);
            for (qsizetype at = 4096; at < bytes.size(); at += 7)
                bytes[at] = char(0x5a);
            writeAll(file, bytes);
        } else {
            QCOMPARE(runSql(file, damage), QString());
        }
        store->remove("Orchard");
        const QByteArray before = readAll(bundled->ownPath());
        const QString refused = failure([&] { store->importSoil(file, "Orchard"); });
        QVERIFY2(refused.contains(message) && refused.contains(file), qPrintable(refused));
        QCOMPARE(readAll(bundled->ownPath()), before);
    }

    // An export over an existing file replaces it whole; one that cannot be written says so
    // and leaves nothing behind.
    void exportReplacesAWholeFile() {
        const QString file = bundled->folder() + "/soil" + SoilFile::suffix();
        writeAll(file, "an older note");
        store->exportSoil("Orchard", file);
        QCOMPARE(SoilFile::read(file, store->bundled()).record.name, QString("Orchard"));
        QVERIFY(failure([&] {
                    store->exportSoil("Orchard", bundled->folder());
                }).contains("cannot be written"));
        QVERIFY(failure([&] { store->exportSoil("Nowhere", file); }).contains("'Nowhere'"));
    }
};

QTEST_GUILESS_MAIN(TestSoilChanges)
#include "test_soil_changes.moc"
