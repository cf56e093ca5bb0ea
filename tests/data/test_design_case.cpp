#include "data/DesignCaseReader.h"
#include "data/clsBusinessLayer.h"
#include "settings/basIndProfile.h"
#include "tests/data/SimulationWindow.h"
#include "tests/support/FixtureFolder.h"

#include <QtTest>

namespace {
// Soil 1 at the second flow rate (2 L/h): three surface hours and two buried ones; the
// first flow rate has its own rows, which the case must not pick up.
const QString Rows = QStringLiteral(R"sql(
INSERT INTO SoilTypeData VALUES (1, 'Loam', 'Medium', 22, 'Loam');
INSERT INTO FlowRateData VALUES (1, 0.5), (2, 2);
INSERT INTO TimeData VALUES (1, 1), (2, 2), (3, 3);
INSERT INTO [SurfaceData-c] (SoilType, FlowRate, Time, z, r) VALUES
    (1, 2, 1, 0.0953, 0.2118), (1, 2, 2, 0.1356, 0.2549), (1, 2, 3, 0.1669, 0.2819),
    (1, 1, 1, 0.5, 0.5);
INSERT INTO [BuriedData-c6] (SoilType, FlowRate, Time, r, zplus, zminus) VALUES
    (1, 2, 1, 0.1306, 0.1422, 0.1233), (1, 2, 2, 0.1662, 0.1835, 0.1551);
)sql");

QString hoursText(const QVector<WettedHour>& hours) {
    QStringList rows;
    for (const WettedHour& hour : hours)
        rows.append(QStringLiteral("%1: %2 %3 %4")
                        .arg(hour.hour)
                        .arg(hour.r)
                        .arg(hour.zplus)
                        .arg(hour.zminus));
    return rows.join(QStringLiteral(", "));
}
} // namespace

class TestDesignCase : public QObject {
    Q_OBJECT
private slots:
    // Every hour of the case, also those past the window's maximum time, with the flow rate
    // and the maximum time as listed; a surface emitter sits at 0.
    void readsTheSurfaceCase() {
        FixtureFolder fixture(Rows);
        QCOMPARE(fixture.error(), QString());
        SimulationWindow window;
        window.select(false, window.controls.dry, "1", 1, 1);
        clsBusinessLayer queries;
        DesignCase designCase;
        QCOMPARE(readDesignCase(queries, &window, designCase), QString());
        QCOMPARE(hoursText(designCase.hours),
                 "1: 0.2118 0.0953 0, 2: 0.2549 0.1356 0, 3: 0.2819 0.1669 0");
        QCOMPARE(designCase.flow, 2.0);
        QCOMPARE(designCase.emitterDepth, 0.0);
        QCOMPARE(designCase.shownHours, 2.0);
    }

    // A buried emitter takes zplus and zminus from its table and its depth from the graph
    // settings, as the graph draws it.
    void readsTheBuriedCaseAtTheSettingsDepth() {
        FixtureFolder fixture(Rows);
        GraphSettings settings;
        QCOMPARE(LoadGraphSettings(settings), QString());
        settings.EmitterDepth = 0.4f;
        QCOMPARE(SaveGraphSettings(settings), QString());
        SimulationWindow window;
        window.select(true, window.controls.moist, "1", 1, 0);
        clsBusinessLayer queries;
        DesignCase designCase;
        QCOMPARE(readDesignCase(queries, &window, designCase), QString());
        QCOMPARE(hoursText(designCase.hours), "1: 0.1306 0.1422 0.1233, 2: 0.1662 0.1835 0.1551");
        QCOMPARE(designCase.emitterDepth, static_cast<double>(0.4f));
        QCOMPARE(designCase.shownHours, 1.0);
    }

    void aCaseWithoutRowsReadsNoHours() {
        FixtureFolder fixture(Rows);
        SimulationWindow window;
        window.select(true, window.controls.wet, "1", 1, 0);
        clsBusinessLayer queries;
        DesignCase designCase;
        designCase.hours = {{1, 1, 1, 1}};
        QVERIFY(readDesignCase(queries, &window, designCase).contains("Empty RS"));
        QVERIFY(designCase.hours.isEmpty());
    }
};

QTEST_MAIN(TestDesignCase)
#include "test_design_case.moc"
