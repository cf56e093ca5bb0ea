/*
 * Checks how the business layer turns the choices in a simulation window into SQL, ellipses on the
 * graph and status strings. A test sets the window's controls, calls a method such as ShowGraph
 * with the window and compares what it returns and leaves behind. Success is an empty string, an
 * empty result set comes back as a status line, and other failures arrive as a NumberedError
 * caught by raised(). Settings reach the graph through the settings file, so tests save them
 * before drawing.
 */
#include "data/WindowControls.h"
#include "data/clsBusinessLayer.h"
#include "data/clsDataLayer.h"
#include "platform/core/LastError.h"
#include "platform/core/NumberedError.h"
#include "platform/database/AdoRecordset.h"
#include "settings/basIndProfile.h"
#include "tests/data/SimulationWindow.h"
#include "tests/support/FixtureFolder.h"
#include "tests/support/Raised.h"

#include <QtTest>
#include <QtWidgets>

namespace {
// Two soils, two flow rates, the hours 1 to 48. Soil 1 has rows in every table but the empty
// [SurfaceData-c3]; [BuriedData-c] lacks hour 14 and [BuriedData-c6] has no radius at hour 8.
const QString Rows = QStringLiteral(R"sql(
INSERT INTO SoilTypeData VALUES (1, 'Sand', 'Coarse', 5, 'Sand'), (2, 'Loam', 'Medium', 22, 'Loam');
INSERT INTO FlowRateData VALUES (1, 2), (2, 4);
WITH RECURSIVE hours(t) AS (SELECT 1 UNION ALL SELECT t + 1 FROM hours WHERE t < 48)
INSERT INTO TimeData SELECT t, t FROM hours;
INSERT INTO [SurfaceData-c] (SoilType, FlowRate, Time, z, r)
    SELECT 1, f.FlowRateNo, Time, Time / 50.0, Time / 100.0 + f.FlowRateNo / 1000.0
    FROM TimeData, FlowRateData f;
INSERT INTO [SurfaceData-c6] (SoilType, FlowRate, Time, z, r)
    SELECT 1, 2, Time, Time / 25.0, Time / 50.0 FROM TimeData WHERE Time <= 24;
INSERT INTO [BuriedData-c] (SoilType, FlowRate, Time, r, zplus, zminus)
    SELECT 1, 1, Time, Time / 100.0, Time / 40.0, Time / 80.0 FROM TimeData
    WHERE Time <= 24 AND Time <> 14;
INSERT INTO [BuriedData-c6] (SoilType, FlowRate, Time, r, zplus, zminus)
    SELECT 1, 1, Time, CASE WHEN Time = 8 THEN NULL ELSE Time / 100.0 END, Time / 40.0, 0.1
    FROM TimeData WHERE Time <= 24;
INSERT INTO [BuriedData-c3] (SoilType, FlowRate, Time, r, zplus, zminus)
    SELECT 1, 1, Time, Time / 100.0, Time / 40.0, Time / 80.0 FROM TimeData WHERE Time <= 24;
)sql");

const QString EmptyRs = QStringLiteral("sfMoveFirstAdd\t-46\tEmpty RS\n");

QStringList labelsOf(const GraphEllipse* graph) {
    QStringList labels;
    for (const clsData& record : graph->Ellipses())
        labels.append(record.label);
    return labels;
}

QList<qint32> coloursOf(const GraphEllipse* graph) {
    QList<qint32> colours;
    for (const clsData& record : graph->Ellipses())
        colours.append(record.Color);
    return colours;
}

// Loads first, so the settings not changed here go back as stored. Slot i gets colour 100 + i,
// which lets a test read the slot from a drawn colour: 103 means slot 3.
void saveSettings(qint16 maxSim, const QString& timeScale = QStringLiteral("LOG")) {
    GraphSettings settings;
    QCOMPARE(LoadGraphSettings(settings), QString());
    settings.MaxSim = maxSim;
    settings.TimeScale = timeScale;
    for (int i = 1; i <= 8; ++i)
        settings.Color.at(static_cast<size_t>(i)) = 100 + i;
    QCOMPARE(SaveGraphSettings(settings), QString());
}
} // namespace

// QtTest runs init() and cleanup() around each test function, and around each row of a data-driven
// one. Settings and drawings so do not carry over, which the tests that expect default settings
// rely on.
class TestQueries : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FixtureFolder> fixture;
    std::unique_ptr<SimulationWindow> window;
    // Obtained for one window in init() and not deleted by this class; use it only while that
    // window stands.
    clsBusinessLayer* layer = nullptr;

private slots:
    void init() {
        fixture = std::make_unique<FixtureFolder>(Rows);
        QCOMPARE(fixture->error(), QString());
        window = std::make_unique<SimulationWindow>();
        layer = WindowControls::create(SimulationControls::QueryLayer, window.get());
    }
    void cleanup() {
        window.reset();
        fixture.reset();
    }

    // The rows are built before init() makes a window, so water holds a radio button's object name
    // for the test to look up. flow and time are list indices from 0 while the SQL counts from 1:
    // flow 2 gives FlowRate = 3, time 23 gives Time <= 24.
    void buildsTheSimulationQueries_data() {
        QTest::addColumn<bool>("buried");
        QTest::addColumn<QString>("water");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("flow");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("surface dry") << false << SimulationControls::DryOption.objectName() << "1"
                                     << 0 << 0 << "[SurfaceData-c]"
                                     << " Where SoilType = 1 and FlowRate = 1";
        QTest::newRow("surface moist") << false << SimulationControls::MoistOption.objectName()
                                       << "1" << 0 << 0 << "[SurfaceData-c6]"
                                       << " Where SoilType = 1 and FlowRate = 1";
        QTest::newRow("surface wet") << false << SimulationControls::WetOption.objectName() << "1"
                                     << 0 << 0 << "[SurfaceData-c3]"
                                     << " Where SoilType = 1 and FlowRate = 1";
        QTest::newRow("buried dry") << true << SimulationControls::DryOption.objectName() << "2"
                                    << 2 << 23 << "[BuriedData-c]"
                                    << " Where SoilType = 2 and FlowRate = 3";
        QTest::newRow("buried moist") << true << SimulationControls::MoistOption.objectName() << "3"
                                      << 1 << 4 << "[BuriedData-c6]"
                                      << " Where SoilType = 3 and FlowRate = 2";
        // Blanks around the tag do not reach the SQL: ' 4 ' becomes SoilType = 4.
        QTest::newRow("buried wet") << true << SimulationControls::WetOption.objectName() << " 4 "
                                    << 0 << 47 << "[BuriedData-c3]"
                                    << " Where SoilType = 4 and FlowRate = 1";
    }
    void buildsTheSimulationQueries() {
        QFETCH(bool, buried);
        QFETCH(QString, water);
        QFETCH(QString, tag);
        QFETCH(int, flow);
        QFETCH(int, time);
        QFETCH(QString, table);
        QFETCH(QString, numbers);
        window->select(buried, window->findChild<QRadioButton*>(water), tag, flow, time);
        QCOMPARE(clsBusinessLayer::SimulationTable(window.get()), table);
        QCOMPARE(clsBusinessLayer::SimulationSql(window.get()),
                 "Select * from " + table + numbers + " and Time <= " + QString::number(time + 1) +
                     " Order by Time");
        // Export leaves out the hour limit that drawing sets, and so covers the whole series of
        // the case.
        QCOMPARE(clsBusinessLayer::ExportSql(window.get()),
                 "Select * from " + table + numbers + " Order by Time");
    }

    // The order matters because the simulation query takes the flow rate number as list index plus
    // one. Sorted otherwise, a choice would fetch another rate's rows.
    void queriesTheChoiceListsInTheirOrder() {
        QCOMPARE(QString(clsBusinessLayer::SoilSql),
                 QString("Select * from SoilTypeData Order by SoilTypeNo"));
        QCOMPARE(QString(clsBusinessLayer::FlowSql),
                 QString("Select * from FlowRateData Order by FlowRateNo"));
        QCOMPARE(QString(clsBusinessLayer::TimeSql), QString("Select * from TimeData Order by ID"));
        QCOMPARE(QString(clsBusinessLayer::SoilListSql),
                 QString("Select Name,Texture,[Clay (%)],[Soil Classification] from SoilTypeData "
                         "Order by SoilTypeNo"));
    }

    // The soil sits in a label: its text is the name in the first row, its tag the soil number
    // that the query uses later. The flow list shows rates, not numbers, so entry 0 reads 2, the
    // rate of FlowRateNo 1.
    void fillsTheWindowOnLoad() {
        QCOMPARE(layer->ShowComboSoil(window.get()), QString());
        QCOMPARE(layer->ShowComboFlow(window.get()), QString());
        QCOMPARE(layer->ShowComboTime(window.get()), QString());
        QCOMPARE(window->controls.soil->text(), QString("Sand"));
        QCOMPARE(WindowControls::tag(window->controls.soil), QString("1"));
        QCOMPARE(window->controls.flow->count(), 2);
        QCOMPARE(window->controls.flow->currentText(), QString("2"));
        QCOMPARE(window->controls.time->count(), 48);
        QCOMPARE(window->controls.time->itemText(47), QString("48"));
        QCOMPARE(window->controls.time->currentIndex(), 0);
    }

    void anEmptySoilTableLeavesTheLabel() {
        // Made after the fixture of init(), this one is what the layer's next query reads. Its
        // soil table has no row, so the old label text stays.
        FixtureFolder empty(QString{});
        window->controls.soil->setText("before");
        QCOMPARE(layer->ShowComboSoil(window.get()), EmptyRs);
        QCOMPARE(window->controls.soil->text(), QString("before"));
    }

    // The expected hours are maximum to the power i / maxSim, rounded, for i from 1 to maxSim. For
    // 24 and 6 that is 1.70, 2.88, 4.90, 8.32, 14.13 and 24, hence 2, 3, 5, 8, 14 and 24. The
    // colours column holds the colour slot of each step.
    void choosesTheTimeSteps_data() {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("maxSim");
        QTest::addColumn<QList<int>>("hours");
        QTest::addColumn<QList<int>>("colours");
        QTest::newRow("24/6") << 24 << 6 << QList<int>{2, 3, 5, 8, 14, 24}
                              << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("48/6") << 48 << 6 << QList<int>{2, 4, 7, 13, 25, 48}
                              << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("24/8") << 24 << 8 << QList<int>{1, 2, 3, 5, 7, 11, 16, 24}
                              << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
        QTest::newRow("10/5") << 10 << 5 << QList<int>{2, 3, 4, 6, 10} << QList<int>{1, 2, 3, 4, 5};
        // With fewer hours than steps, each hour is one step, in slots 1, 2, 3. The power rule
        // would have given hour 1 twice and left slot 2 unused.
        QTest::newRow("3/6") << 3 << 6 << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
        QTest::newRow("1/6") << 1 << 6 << QList<int>{1} << QList<int>{1};
        QTest::newRow("24/1") << 24 << 1 << QList<int>{24} << QList<int>{1};
        // The first two powers, 1.51 and 2.29, both round to 2. The repeated hour is dropped but
        // later steps keep their slots, so five ellipses use slots 1, 3, 4, 5 and 6.
        QTest::newRow("12/6") << 12 << 6 << QList<int>{2, 3, 5, 8, 12} << QList<int>{1, 3, 4, 5, 6};
    }
    void choosesTheTimeSteps() {
        QFETCH(int, maximum);
        QFETCH(int, maxSim);
        QFETCH(QList<int>, hours);
        QFETCH(QList<int>, colours);
        saveSettings(static_cast<qint16>(maxSim));
        window->select(false, window->controls.dry, "1", 0, maximum - 1);
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        QStringList labels;
        QList<qint32> expectedColours;
        for (int i = 0; i < hours.size(); ++i) {
            labels.append(QString::number(hours.at(i)) + " Hour");
            expectedColours.append(100 + colours.at(i));
        }
        QCOMPARE(labelsOf(window->controls.graph), labels);
        QCOMPARE(coloursOf(window->controls.graph), expectedColours);
        // The graph keeps the number set, not the number drawn: the 12/6 row draws five ellipses
        // and still reports 6.
        QCOMPARE(window->controls.graph->MaxSim(), qint16(maxSim));
    }

    // The stored scale is LIN, then LOG, and the hours stay the same: the choice of steps follows
    // the power rule in both cases.
    void theTimeScaleChangesNothing() {
        window->select(false, window->controls.dry, "1", 0, 23);
        saveSettings(6, "LIN");
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        const QStringList linear = labelsOf(window->controls.graph);
        saveSettings(6, "LOG");
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        QCOMPARE(labelsOf(window->controls.graph), linear);
    }

    // Hand-edited settings beyond the options dialog's ranges are drawn as stored; only values
    // the graph cannot draw take their defaults.
    void drawsHandEditedSettingsTheGraphCanDraw_data() {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<float>("maxX");
        QTest::addColumn<float>("maxY");
        QTest::addColumn<qint16>("xDecPlaces");
        QTest::addColumn<float>("width");
        QTest::newRow("beyond the dialog's ranges")
            << QByteArray("MaxX=3\r\nMaxY=3\r\nXDecPlaces=3\r\nWidth=8") << 3.0f << 3.0f
            << qint16(3) << 8.0f;
        QTest::newRow("not drawable")
            << QByteArray("MaxX=0\r\nMaxY=-1\r\nXDecPlaces=-1\r\nWidth=500") << 1.5f << 1.5f
            << qint16(1) << 1.5f;
    }
    void drawsHandEditedSettingsTheGraphCanDraw() {
        QFETCH(QByteArray, entries);
        QFETCH(float, maxX);
        QFETCH(float, maxY);
        QFETCH(qint16, xDecPlaces);
        QFETCH(float, width);
        // Opening for writing empties the file, so settings other than these four take their
        // defaults, among them the six steps counted below. The file is closed before drawing
        // because its bytes may be buffered until then.
        QFile file(SettingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Graph Settings]\r\n" + entries + "\r\n");
        file.close();
        window->select(false, window->controls.dry, "1", 0, 23);
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        const GraphEllipse* graph = window->controls.graph;
        QCOMPARE(graph->EllipseCount(), qint16(6));
        QCOMPARE(graph->MaxX(), maxX);
        QCOMPARE(graph->MaxY(), maxY);
        QCOMPARE(graph->XDecPlaces(), xDecPlaces);
        QCOMPARE(graph->LineWidth(), width);
    }

    void drawsASurfaceCaseFromTheDatabase() {
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.AutoScaleX = 1;
        settings.BackOn = 1;
        settings.MaxX = 0.8f;
        settings.MaxY = 1.2f;
        settings.XDecPlaces = 2;
        settings.YDecPlaces = 0;
        settings.Width = 2.5f;
        QCOMPARE(SaveGraphSettings(settings), QString());
        // The lists need entries before an index can be chosen. Flow index 1 then means FlowRateNo
        // 2 with rate 4, and time index 23 means hour 24.
        QCOMPARE(layer->ShowComboSoil(window.get()), QString());
        QCOMPARE(layer->ShowComboFlow(window.get()), QString());
        QCOMPARE(layer->ShowComboTime(window.get()), QString());
        window->controls.flow->setCurrentIndex(1);
        window->controls.time->setCurrentIndex(23);
        GraphEllipse* graph = window->controls.graph;
        graph->setEmitterDepth(0.7f);
        strLastError = "stale";
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        const QList<clsData> records = graph->Ellipses();
        QCOMPARE(labelsOf(graph),
                 (QStringList{"2 Hour", "3 Hour", "5 Hour", "8 Hour", "14 Hour", "24 Hour"}));
        const clsData& last = records.last();
        // Hour 24 at FlowRateNo 2 was stored as r = 24 / 100 + 2 / 1000 = 0.242 and z = 24 / 50 =
        // 0.48. A surface row has no second extent, so zminus is 0.
        QCOMPARE(last.Radius1, 0.242f);
        QCOMPARE(last.Radius2, 0.242f);
        QCOMPARE(last.zplus, 0.48f);
        QCOMPARE(last.zminus, 0.0f);
        QCOMPARE(records.first().zplus, 0.04f);
        QCOMPARE(last.Color, 5); // the default colours 0 to 7
        QCOMPARE(graph->EmitterDepth(), 0.0f);
        QCOMPARE(graph->AutoScaleX(), true);
        QCOMPARE(graph->AutoScaleY(), false);
        QCOMPARE(graph->DrawBackground(), true);
        QCOMPARE(graph->MaxX(), 0.8f);
        QCOMPARE(graph->MaxY(), 1.2f);
        QCOMPARE(graph->XDecPlaces(), qint16(2));
        QCOMPARE(graph->YDecPlaces(), qint16(0));
        QCOMPARE(graph->LineWidth(), 2.5f);
        QCOMPARE(graph->MaxSim(), qint16(6));
        QCOMPARE(graph->FlowRate(), QString("4"));
        QCOMPARE(graph->SoilType(), QString("Sand"));
        QCOMPARE(graph->WaterContent(), QString("Dry"));
        QCOMPARE(strLastError, QString());
        // Steps are picked by filtering the loaded rows, and the last step's filter stays on the
        // dataset.
        QCOMPARE(layer->DataLayer().colDatasets.Item("Simulation").Filter(), QString("Time =24"));
    }

    // Hour 24 in the wet buried table has zplus = 24 / 40 = 0.6, zminus = 24 / 80 = 0.3 and r =
    // 0.24. A buried case takes its emitter depth from the settings, here the unchanged default.
    void drawsABuriedCaseWithTheSettingsDepth() {
        window->select(true, window->controls.wet, "1", 0, 23);
        window->controls.graph->setWaterContent("old");
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        const clsData last = window->controls.graph->Ellipses().last();
        QCOMPARE(last.zplus, 0.6f);
        QCOMPARE(last.zminus, 0.3f);
        QCOMPARE(last.Radius1, 0.24f);
        QCOMPARE(window->controls.graph->EmitterDepth(), 0.25f);
        QCOMPARE(window->controls.graph->WaterContent(), QString("Wet"));
    }

    void keepsOnlyTheLatestSimulationRows() {
        window->select(false, window->controls.dry, "1", 0, 23);
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        window->select(false, window->controls.moist, "1", 1, 9);
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        const DatasetCollection& datasets = layer->DataLayer().colDatasets;
        QCOMPARE(datasets.Count(), 1);
        AdoRecordset& simulation = datasets.Item("Simulation");
        // ShowGraph leaves the last step's filter on, which would hide the other rows from the
        // count. Ten rows are the moist hours 1 to 10 alone; kept dry rows would make 34. Moist z
        // at hour 1 is 1 / 25 = 0.04, dry z 0.02.
        simulation.setFilter(QString());
        QCOMPARE(simulation.RecordCount(), 10);
        QCOMPARE(simulation.value("z"), QVariant(0.04));
    }

    void anEmptyCaseEmptiesTheGraphWithoutDrawing() {
        window->select(false, window->controls.dry, "1", 0, 23);
        QCOMPARE(layer->ShowGraph(window.get()), QString());
        QCOMPARE(window->controls.graph->EllipseCount(), qint16(6));
        // The wet surface table is empty. The six ellipses go, but the graph's texts are not
        // updated, so WaterContent still names the dry case drawn before.
        window->select(false, window->controls.wet, "1", 0, 23);
        QCOMPARE(layer->ShowGraph(window.get()), EmptyRs);
        QCOMPARE(window->controls.graph->EllipseCount(), qint16(0));
        QCOMPARE(window->controls.graph->WaterContent(), QString("Dry"));
    }

    void failuresReachTheCaller_data() {
        QTest::addColumn<bool>("buried");
        QTest::addColumn<QString>("water");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("records");
        // The steps are 2, 3, 5, 8, 14 and 24; hour 14 has no row, so four ellipses are drawn
        // before the failure.
        QTest::newRow("missing hour") << true << SimulationControls::DryOption.objectName() << "1"
                                      << int(ErrorNumbers::NoCurrentRecord) << "Time =14" << 4;
        // The radius is missing at hour 8, the fourth step, so three ellipses come first. %1
        // stands for the database path, unknown until init() has run.
        QTest::newRow("null radius")
            << true << SimulationControls::MoistOption.objectName() << "1"
            << int(ErrorNumbers::InvalidUseOfNull)
            << "Invalid use of Null (column 'r' of 'Simulation' read from '%1')" << 3;
        QTest::newRow("soil tag") << false << SimulationControls::DryOption.objectName() << "abc"
                                  << int(ErrorNumbers::TypeMismatch) << "lblSoilDes" << 0;
    }
    void failuresReachTheCaller() {
        QFETCH(bool, buried);
        QFETCH(QString, water);
        QFETCH(QString, tag);
        QFETCH(int, error);
        QFETCH(QString, named);
        QFETCH(int, records);
        window->select(buried, window->findChild<QRadioButton*>(water), tag, 0, 23);
        // raised() hands back the error as a value, so the graph can be checked after the failure:
        // steps drawn before it stay.
        const NumberedError failure = raised([&] { return layer->ShowGraph(window.get()); });
        QCOMPARE(failure.number(), error);
        named = named.replace("%1", fixture->databasePath());
        QVERIFY2(failure.description().contains(named), qPrintable(failure.description()));
        QCOMPARE(window->controls.graph->EllipseCount(), qint16(records));
    }

    // The depth is written as soon as a step's extents are read, before its radius.
    void aStepFailingAtItsRadiusHasSetTheEmitterDepth() {
        // One step means the chosen hour alone, here hour 8 with its missing radius. No earlier
        // step can have changed the depth from 0.7 to 0.25.
        saveSettings(1);
        window->select(true, window->controls.moist, "1", 0, 7);
        window->controls.graph->setEmitterDepth(0.7f);
        QCOMPARE(raised([&] { return layer->ShowGraph(window.get()); }).number(),
                 int(ErrorNumbers::InvalidUseOfNull));
        QCOMPARE(window->controls.graph->EllipseCount(), qint16(0));
        QCOMPARE(window->controls.graph->EmitterDepth(), 0.25f);
    }

    void aTimeThatIsNoNumberReachesTheCaller() {
        window->select(false, window->controls.dry, "1", 0, 3);
        // The index stays 3, so the query text is still valid. The mismatch comes from the entry's
        // own text, which ShowGraph reads as the hour.
        window->controls.time->setItemText(3, "four");
        QCOMPARE(raised([&] { return layer->ShowGraph(window.get()); }).number(),
                 int(ErrorNumbers::TypeMismatch));
    }

    void aMissingTableReachesTheCaller() {
        // The script creates TimeData alone, so SQLite finds no [SurfaceData-c] and its own error
        // code becomes the number.
        FixtureFolder bare("CREATE TABLE TimeData (ID INTEGER, Time INTEGER);", false);
        window->select(false, window->controls.dry, "1", 0, 3);
        const NumberedError failure = raised([&] { return layer->ShowGraph(window.get()); });
        QCOMPARE(failure.number(), SQLITE_ERROR);
        QVERIFY2(failure.description().contains("SurfaceData-c") &&
                     failure.description().contains(bare.databasePath()),
                 qPrintable(failure.description()));
    }

    void returnsEveryTimeStepForPrinting() {
        window->select(false, window->controls.dry, "1", 1, 4);
        QVector<QVector<QVariant>> rows;
        // The outer index is the column, the inner one the row. The chosen time, index 4, does not
        // limit the rows: 48 come back. Hour 1 at FlowRateNo 2 has z = 1 / 50 = 0.02 and r = 0.01
        // + 0.002 = 0.012.
        QCOMPARE(layer->ReturnDataForPrint(window.get(), rows), QString());
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(3).size(), 48);
        QCOMPARE(rows.at(3).at(47), QVariant(48));
        QCOMPARE(rows.at(4).at(0), QVariant(0.02));
        QCOMPARE(rows.at(5).at(0), QVariant(0.012));

        window->select(false, window->controls.wet, "1", 0, 4);
        // An empty result leaves the vector as the last call filled it, so a caller must look at
        // the returned text before using the rows.
        QCOMPARE(layer->ReturnDataForPrint(window.get(), rows), EmptyRs);
        QCOMPARE(rows.size(), 6);
    }

    void fillsTheSoilList() {
        QWidget soilWindow;
        auto* list = new QTreeWidget(&soilWindow);
        list->setObjectName("lvSoil");
        clsBusinessLayer soilLayer;
        QCOMPARE(soilLayer.ShowSoilLV(&soilWindow), QString());
        QCOMPARE(list->columnCount(), 4);
        QCOMPARE(list->headerItem()->text(2), QString("Clay (%)"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(0), QString("Loam"));
    }
};

// The tests build widgets, so they need the QApplication that QTEST_MAIN makes. The moc output is
// included because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestQueries)
#include "test_queries.moc"
