// The user's own soils seen through the program's queries: the bundled soils' results stay
// as they were, own soils follow them in every list and draw like them, and an own-soils
// database that does not fit is told once and left out.
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "platform/database/AdoRecordset.h"
#include "soils/BundledDatabase.h"
#include "soils/OwnSoilsLink.h"
#include "soils/OwnSoilsStore.h"
#include "tests/data/SimulationWindow.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/OwnSoils.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Two soils, two flow rates, three hours, every data table full.
const QString Rows = QStringLiteral(R"sql(
INSERT INTO SoilTypeData VALUES (1, 'Sand', 'Coarse', 5, 'Sand'), (2, 'Loam', 'Medium', 22, 'Loam');
INSERT INTO FlowRateData VALUES (1, 2), (2, 4);
INSERT INTO TimeData VALUES (1, 1), (2, 2), (3, 3);
INSERT INTO [SurfaceData-c] (SoilType, FlowRate, Time, z, r)
    SELECT s.SoilTypeNo, f.FlowRateNo, Time, Time / 50.0, s.SoilTypeNo / 10.0 + f.FlowRateNo / 1000.0
    FROM TimeData, FlowRateData f, SoilTypeData s;
INSERT INTO [SurfaceData-c6] SELECT NULL, SoilType, FlowRate, Time, z * 2, r FROM [SurfaceData-c];
INSERT INTO [SurfaceData-c3] SELECT NULL, SoilType, FlowRate, Time, z * 3, r FROM [SurfaceData-c];
INSERT INTO [BuriedData-c] SELECT NULL, SoilType, FlowRate, Time, r, z, z / 2 FROM [SurfaceData-c];
INSERT INTO [BuriedData-c6] SELECT NULL, SoilType, FlowRate, Time, r, z * 2, z FROM [SurfaceData-c];
INSERT INTO [BuriedData-c3] SELECT NULL, SoilType, FlowRate, Time, r, z * 3, z FROM [SurfaceData-c];
)sql");

QString text(const QVariant& value) {
    return value.toString();
}

QStringList soilRows(clsBusinessLayer& layer) {
    AdoRecordset& soils = layer.DataLayer().colDatasets.Item("Soil");
    QStringList rows;
    for (soils.MoveFirst(); !soils.isEOF(); soils.MoveNext()) {
        QStringList row;
        for (int c = 0; c < soils.fieldCount(); ++c)
            row << text(soils.Fields(c).Value()) + ":" + QString::number(soils.Fields(c).Type());
        rows << row.join(',');
    }
    return rows;
}

QStringList listRows(const QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c)
            row << list->topLevelItem(i)->text(c);
        rows << row.join(',');
    }
    return rows;
}

// What the program shows of one soil's case: the graph's records and the exported rows, for
// every placement and initial water content.
QStringList caseOf(SimulationWindow& window, clsBusinessLayer& layer, const QString& soil) {
    QStringList seen;
    for (bool buried : {false, true})
        for (QRadioButton* water :
             {window.controls.dry, window.controls.moist, window.controls.wet}) {
            window.select(buried, water, soil, 1, 2);
            seen << layer.ShowGraph(&window);
            for (const clsData& record : window.controls.graph->Ellipses())
                seen << QString("%1 %2 %3 %4")
                            .arg(record.label)
                            .arg(record.Radius1)
                            .arg(record.zplus)
                            .arg(record.zminus);
            QVector<QVector<QVariant>> rows;
            seen << layer.ReturnDataForPrint(&window, rows);
            for (const auto& column : rows)
                for (const QVariant& value : column)
                    seen << text(value);
        }
    return seen;
}

struct Seen {
    QStringList soils, list, bundledCase;
};

} // namespace

class TestOwnSoils : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureFolder> fixture;
    QStringList notices;

    QString ownPath() const { return fixture->path() + "/own-soils.db"; }
    void addOwnSoils(const QStringList& names) {
        OwnSoilsStore store(ownPath(), BundledDatabase::open(fixture->databasePath()));
        DatabaseLayout layout;
        layout.flowRates = {2, 4};
        layout.hours = 3;
        for (const QString& name : names)
            store.add(syntheticBuild(ownLoam(name), layout));
    }
    Seen look(const QString& soil = "2") {
        Seen seen;
        SimulationWindow window;
        clsBusinessLayer layer;
        seen.soils = QStringList{layer.ShowComboSoil(&window)};
        seen.soils += soilRows(layer);
        seen.bundledCase = caseOf(window, layer, soil);
        QWidget soilWindow;
        auto* list = new QTreeWidget(&soilWindow);
        list->setObjectName("lvSoil");
        clsBusinessLayer listLayer;
        seen.list = QStringList{listLayer.ShowSoilLV(&soilWindow)};
        seen.list += listRows(list);
        return seen;
    }

private slots:
    void init() {
        fixture = std::make_unique<FixtureFolder>(Rows);
        QCOMPARE(fixture->error(), QString());
        notices.clear();
        OwnSoilsLink::setNoticeHandler([this](const QString& notice) { notices << notice; });
    }
    void cleanup() {
        OwnSoilsLink::setNoticeHandler({});
        fixture.reset();
    }

    void leavesTheBundledSoilsResultsAsTheyWere() {
        const Seen before = look();
        addOwnSoils({"Field 7", "Orchard"});
        const Seen after = look();
        QCOMPARE(after.soils.mid(0, 3), before.soils);
        QCOMPARE(after.list.mid(0, 3), before.list);
        QCOMPARE(after.bundledCase, before.bundledCase);
        QCOMPARE(before.soils.size(), 3); // the status and two soils
        QCOMPARE(notices, QStringList());
    }

    void listsAndDrawsOwnSoilsAfterTheBundled() {
        addOwnSoils({"Field 7", "Orchard"});
        const Seen seen = look("1002");
        QCOMPARE(seen.list.mid(3), (QStringList{"Field 7,Medium,20,from the lab sheet",
                                                "Orchard,Medium,20,from the lab sheet"}));
        QVERIFY(seen.soils.at(4).startsWith("1002:"));
        // The synthetic rows: r = 0.01 h + 0.001 (second flow rate), below = 0.02 h + 0.001
        // x the initial state; buried, above = 0.005 h.
        QVERIFY2(seen.bundledCase.contains("3 Hour 0.031 0.06 0"),
                 qPrintable(seen.bundledCase.join('|')));
        QVERIFY(seen.bundledCase.contains("3 Hour 0.031 0.062 0.015"));
        QVERIFY(!seen.bundledCase.contains("sfMoveFirstAdd\t-46\tEmpty RS\n"));
    }

    // Each unfit database is told once, by name, and the bundled soils are listed alone.
    void leavesOutAnUnfitDatabaseAndTellsItOnce_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("told");
        QTest::newRow("not a database") << "text"
                                        << "cannot be read";
        QTest::newRow("damaged") << "truncate"
                                 << "cannot be read";
        QTest::newRow("foreign") << "DROP TABLE [BuriedData-c3];"
                                 << "has no table BuriedData-c3";
        QTest::newRow("other flow rates") << "DELETE FROM FlowRateData WHERE FlowRateNo = 2;"
                                          << "other flow rates";
        QTest::newRow("a view without end")
            << "DROP TABLE FlowRateData; CREATE VIEW FlowRateData AS WITH RECURSIVE r(FlowRateNo, "
               "FlowRate) AS (SELECT 1, 2 UNION ALL SELECT FlowRateNo + 1, 4 FROM r) SELECT * "
               "FROM r;"
            << "has FlowRateData as a view, not as a table";
    }
    void leavesOutAnUnfitDatabaseAndTellsItOnce() {
        QFETCH(QString, damage);
        QFETCH(QString, told);
        const Seen bundledOnly = look();
        addOwnSoils({"Field 7"});
        if (damage == "text")
            writeAll(ownPath(), "not soils");
        else if (damage == "truncate")
            writeAll(ownPath(), readAll(ownPath()).left(3000));
        else
            QCOMPARE(runSql(ownPath(), damage), QString());
        const Seen first = look();
        const Seen second = look();
        QCOMPARE(first.soils, bundledOnly.soils);
        QCOMPARE(second.list, bundledOnly.list);
        QCOMPARE(second.bundledCase, bundledOnly.bundledCase);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices[0].contains(told) && notices[0].contains(ownPath()) &&
                     notices[0].endsWith("Only the bundled soils are listed."),
                 qPrintable(notices[0]));
    }

    // A commit that a kill or a power cut left unfinished is rolled back when the program
    // reads the file: its own soils are listed, and nothing is told.
    void aCommitCutShortIsRolledBack() {
        addOwnSoils({"Field 7"});
        const Seen before = look();
        cutACommitShort(ownPath());
        const Seen after = look();
        QCOMPARE(after.soils, before.soils);
        QCOMPARE(after.list, before.list);
        QCOMPARE(notices, QStringList());
        QVERIFY(!QFile::exists(ownPath() + "-journal"));
    }

    // An own soil's case reads the own-soils database alone once it is known to fit; a file
    // changed since is checked again before it is read.
    void anOwnSoilsCaseFollowsItsFileAsItChanges() {
        addOwnSoils({"Field 7"});
        SimulationWindow window;
        clsBusinessLayer layer;
        QCOMPARE(layer.ShowComboSoil(&window), QString());
        window.select(false, window.controls.dry, "1001", 1, 2);
        QCOMPARE(layer.ShowGraph(&window), QString());
        QCOMPARE(window.controls.graph->EllipseCount(), 3);
        writeAll(ownPath(), "not soils");
        QCOMPARE(layer.ShowGraph(&window), QString("sfMoveFirstAdd\t-46\tEmpty RS\n"));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].contains("cannot be read"));
    }

    void aRepairedDatabaseJoinsAgain() {
        addOwnSoils({"Field 7"});
        const QByteArray good = readAll(ownPath());
        writeAll(ownPath(), "not soils");
        QCOMPARE(look().list.size(), 3);
        writeAll(ownPath(), good);
        QCOMPARE(look().list.size(), 4);
        QCOMPARE(notices.size(), 1);
    }

    void tellsOnceThatTheDatabaseWentMissing() {
        look();
        QCOMPARE(notices, QStringList()); // none there from the start: nothing to tell
        addOwnSoils({"Field 7"});
        QCOMPARE(look().list.size(), 4);
        QVERIFY(QFile::remove(ownPath()));
        QCOMPARE(look().list.size(), 3);
        look();
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].contains("is missing") && notices[0].contains(ownPath()));
    }

    // A soil whose name a bundled soil has taken since (a grown bundled database) is left
    // out, and the rest are listed.
    void leavesOutASoilNamedLikeABundledOne() {
        addOwnSoils({"Field 7", "Orchard"});
        QCOMPARE(runSql(fixture->databasePath(), "UPDATE SoilTypeData SET Name = 'ORCHARD' WHERE "
                                                 "SoilTypeNo = 2;"),
                 QString());
        const Seen seen = look();
        QCOMPARE(seen.list.size(), 4);
        QCOMPARE(seen.list.at(3).section(',', 0, 0), QString("Field 7"));
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0].contains("Orchard"));
    }
};

QTEST_MAIN(TestOwnSoils)
#include "test_own_soils.moc"
