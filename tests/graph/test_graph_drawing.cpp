/*
 * Checks the bulb graph's drawing code by its effect on a surface that keeps a list of the
 * operations drawn on it instead of painting pixels. A test fills a GraphState with records and
 * properties, then runs either the full pipeline through DrawGraph or a single step of the scene,
 * axes or legend. It then compares the recorded coordinates, colours, line widths and texts with
 * values worked out by hand from fractions of the picture's size. The steps share the state:
 * DrawGraph leaves scales, ranges and the depth label width in it, and later calls read them, so a
 * step called without DrawGraph works at scale 1.
 */
#include "graph/GraphAxes.h"
#include "graph/GraphLegend.h"
#include "graph/GraphPipeline.h"
#include "graph/GraphScene.h"
#include "graph/GraphState.h"
#include "graph/RgbValue.h"
#include "platform/core/LastError.h"
#include "tests/graph/RecordingSurface.h"

#include <QtTest>

namespace {

// Float precision on purpose, because the recorded angles are floats and are matched with QCOMPARE
// instead of QNEAR.
constexpr float Pi = 3.14159265f;

// The tolerance is absolute and in surface units, so 0.01 is a hundredth of a unit whether the
// value is 1 or 4000. Float coordinates near 4000 are exact to well under a thousandth, which
// leaves room for the rounding of a few multiplications. A NaN fails the comparison.
bool near(double actual, double expected, double tolerance = 0.01) {
    return std::fabs(actual - expected) <= tolerance;
}

// A macro and not a function because QVERIFY2 returns from the function it stands in: a failure
// has to end the test itself and report the test's own line. Both arguments are expanded twice, so
// they must not have side effects.
#define QNEAR(actual, expected)                                                                    \
    QVERIFY2(near((actual), (expected)),                                                           \
             qPrintable(QStringLiteral("%1 is not %2").arg(actual).arg(expected)))

// Sets just the fields a caller supplies; the rest keep the defaults of clsData. zplus is the
// reach below the emitter and zminus the reach above it, both in metres and both given as positive
// numbers.
clsData record(const QString& label, float radius, float zplus, float zminus = 0.0f,
               qint32 color = rgbValue(255, 0, 0)) {
    clsData data;
    data.label = label;
    data.Radius1 = radius;
    data.zplus = zplus;
    data.zminus = zminus;
    data.Color = color;
    return data;
}

// A 3000 x 4000 picture with the graph state and its pipeline.
struct Graph {
    GraphState state;
    RecordingSurface picture{QStringLiteral("PictureBox"), 3000, 4000};
    // Declared last because it is built from the two members above, and members are initialised in
    // the order of their declaration. Changes a test makes to state afterwards are seen by the
    // pipeline.
    GraphPipeline pipeline{state, picture};

    // A failing QVERIFY returns from this helper only. The test is marked as failed but its body
    // carries on after the call.
    void add(const clsData& data) { QVERIFY(state.ellipses.add(data)); }
    // Six bulbs growing in even steps: the sixth has radius 0.3, depth 0.42 and red 240, so the
    // colour stays within a byte and the count within the 1 to 8 that DrawGraph accepts.
    void addSix() {
        for (int i = 1; i <= 6; ++i)
            add(record(QString::number(i) + " Hour", 0.05f * i, 0.07f * i, 0.0f,
                       rgbValue(40 * i, 0, 0)));
    }
};

} // namespace

// The drawing steps, checked on a recording surface.
class TestGraphDrawing : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the private slots in the order declared here, and runs a slot once for each
    // row made by the slot of the same name ending in _data. A test that is not declared here does
    // not run. Tests build their own state, but strLastError is global and outlives them.
    void fitsScalesToThePicture();
    void autoScales();
    void findsFirstWidestAndDeepest();
    void copiesOnlyTheCallerFields();
    void refusesRecordCountsOutOfRange_data();
    void refusesRecordCountsOutOfRange();
    void refusesRangesWithoutScale_data();
    void refusesRangesWithoutScale();
    void drawsARecordWithoutWidthAsItsDepth();
    void drawsEllipsesAtWholeLineWidths();
    void runsTheStepsInOrder();
    void reportsTheFirstRefusedStep();
    void stepsRefuseOtherTargets_data();
    void stepsRefuseOtherTargets();
    void readsThePointerInMetres();
    void labelsTheDepthAxis_data();
    void labelsTheDepthAxis();
    void widerLabelsMoveTheDepthAxis();
    void labelsTheDistanceAxis();
    void paintsThePlainScene();
    void paintsTheGradientBands();
    void drawsTheSceneOnAPrinterPage();
    void laysOutTheLegend_data();
    void laysOutTheLegend();
    void equalScaleGivesBothAxesOneScale_data();
    void equalScaleGivesBothAxesOneScale();
    void labelsTheAxesInTheChosenUnits_data();
    void labelsTheAxesInTheChosenUnits();
    void titlesTheAxesWithTheirUnits_data();
    void titlesTheAxesWithTheirUnits();
    void showsTheFlowInTheChosenUnits();
    void wrapsALongSoilNameAboveTheFlowRate();
};

// With the default ranges of 0.5 m across and 1.5 m down, the scales are 0.333 x 3000 / 0.5 = 1998
// and 0.45 x 4000 / 1.5 = 1200 units a metre. The record's 0.3 m radius then becomes 599.4 units
// and its 0.45 m depth 540.
void TestGraphDrawing::fitsScalesToThePicture() {
    Graph graph;
    graph.state.properties.EmitterDepth = 0.0f;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    QCOMPARE(strLastError, QString());
    QCOMPARE(graph.state.xScale, 1998.0f);
    QCOMPARE(graph.state.yScale, 1200.0f);

    // DrawGraph writes the scaled sizes back into the held record, so they are read from the state
    // and not from the surface.
    const clsData& drawn = graph.state.ellipses.records().first();
    QNEAR(drawn.Scaledr, 599.4);
    QNEAR(drawn.ScaledZplus, 540.0);
    QCOMPARE(drawn.ScaledZminus, 0.0f);

    const QList<RecordedOp> arcs = graph.picture.named("Arc");
    QCOMPARE(arcs.size(), 2);
    // The arguments of an Arc are centre x, centre y, radius, start angle, end angle and aspect,
    // where aspect is height over width. A bulb takes two arcs, first the half below the emitter
    // from Pi to 2 Pi, then the half above from 0 to Pi.
    const QList<float>& below = arcs[0].args;
    QNEAR(below[0], 1500.0);
    QNEAR(below[1], 1200.0);
    QNEAR(below[2], 599.4); // aspect < 1: the radius is the horizontal one
    QCOMPARE(below[3], Pi);
    QCOMPARE(below[4], 6.2831853f);
    QNEAR(below[5], 540.0 / 599.4);
    const QList<float>& above = arcs[1].args;
    QNEAR(above[2], 599.4);
    QCOMPARE(above[3], 0.0f);
    QCOMPARE(above[4], Pi);
    // zminus is 0, so the upper half has no height: it is still drawn, as an arc flattened to
    // aspect 0.
    QCOMPARE(above[5], 0.0f);
    QCOMPARE(arcs[0].foreColor, rgbValue(255, 0, 0));
}

// Autoscaling takes the ranges from the records instead of MaxX and MaxY. The depth range is the
// emitter depth plus the largest zplus, 0.3 + 0.6 = 0.9 m, which gives 2000 units a metre; the
// width range is the largest radius, 0.4 m, which gives 2497.5.
void TestGraphDrawing::autoScales() {
    Graph graph;
    graph.state.properties.AutoScaleY = true;
    graph.state.properties.AutoScaleX = true;
    graph.state.properties.EmitterDepth = 0.3f;
    graph.add(record("1 Hour", 0.2f, 0.6f, 0.1f));
    graph.add(record("2 Hour", 0.4f, 0.5f, 0.1f));
    graph.add(record("3 Hour", 0.4f, 0.2f, 0.1f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    QNEAR(graph.state.yScale, 0.45 * 4000 / 0.9);
    QNEAR(graph.state.xScale, 999 / 0.4);

    // The deepest bulb ends at 0.75 x SH; the widest touches 0.167 x SW and SW - 0.167 x SW.
    const QList<RecordedOp> arcs = graph.picture.named("Arc");
    // The first record is 499.5 units wide and 1200 deep, so its aspect is above 1 and the
    // recorded radius is the vertical one. The emitter lies at 1200 + 0.3 x 2000 = 1800, and 1800
    // + 1200 reaches 3000.
    const QList<float>& deepBelow = arcs[0].args;
    QNEAR(deepBelow[1] + deepBelow[2], 0.75 * 4000);
    // Each record draws two arcs, so index 2 is the lower half of the second record, the first of
    // the two that share the largest radius.
    const QList<float>& wideBelow = arcs[2].args;
    // An Arc's radius is the longer half-axis. At aspect 1 or more that is the vertical one, and
    // dividing by the aspect brings back the horizontal one: here 1000 units deep with aspect 1000
    // / 999 gives 999 across.
    const float across = wideBelow[5] < 1 ? wideBelow[2] : wideBelow[2] / wideBelow[5];
    QNEAR(wideBelow[0] - across, 0.167 * 3000);
    QNEAR(wideBelow[0] + across, 3000 - 0.167 * 3000);
}

// An empty set answers with a null pointer, so callers must check before they read. On a tie the
// earlier record wins: b and c share radius 0.4 and b is returned, a and c share depth 0.3 and a
// is returned.
void TestGraphDrawing::findsFirstWidestAndDeepest() {
    EllipseSet set;
    QVERIFY(set.widest() == nullptr);
    QVERIFY(set.deepest() == nullptr);
    set.add(record("a", 0.1f, 0.3f));
    set.add(record("b", 0.4f, 0.2f));
    set.add(record("c", 0.4f, 0.3f));
    QCOMPARE(set.widest()->label, QString("b"));
    QCOMPARE(set.deepest()->label, QString("a"));
}

// The set keeps its own copy of a record. The scaled sizes belong to the drawing code, so values a
// caller puts there are dropped and start at 0.
void TestGraphDrawing::copiesOnlyTheCallerFields() {
    EllipseSet set;
    clsData data = record("1 Hour", 0.3f, 0.45f, 0.1f, rgbValue(1, 2, 3));
    data.Radius2 = 0.2f;
    data.Scaledr = 5.0f;
    data.ScaledZplus = 6.0f;
    data.ScaledZminus = 7.0f;
    QVERIFY(set.add(data));
    // Changed after the add to show that the held record does not follow the caller's object.
    data.Radius1 = 9.0f;
    const clsData& held = set.records().first();
    QCOMPARE(held.Radius1, 0.3f);
    QCOMPARE(held.Radius2, 0.2f);
    QCOMPARE(held.zplus, 0.45f);
    QCOMPARE(held.zminus, 0.1f);
    QCOMPARE(held.label, QString("1 Hour"));
    QCOMPARE(held.Color, rgbValue(1, 2, 3));
    QCOMPARE(held.Scaledr, 0.0f);
    QCOMPARE(held.ScaledZplus, 0.0f);
    QCOMPARE(held.ScaledZminus, 0.0f);
}

// The two counts that lie just outside the accepted 1 to 8.
void TestGraphDrawing::refusesRecordCountsOutOfRange_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("none") << 0;
    QTest::newRow("nine") << 9;
}

// The set itself takes nine records; it is DrawGraph that checks the count, before it touches the
// picture or the scales, which therefore still hold their starting value of 1.
void TestGraphDrawing::refusesRecordCountsOutOfRange() {
    QFETCH(int, records);
    Graph graph;
    for (int i = 0; i < records; ++i)
        graph.add(record(QString::number(i), 0.1f, 0.1f));
    // Planted so that the check below can tell an untouched strLastError from one that was
    // cleared. A refused count is reported by the return value alone, unlike a refused range,
    // which is also stored.
    strLastError = QStringLiteral("before");
    QCOMPARE(graph.pipeline.DrawGraph(),
             QString("Procedure Drawgraph, Collection count out of Range 1-8"));
    QVERIFY(graph.picture.ops.isEmpty());
    QCOMPARE(graph.state.xScale, 1.0f);
    QCOMPARE(graph.state.yScale, 1.0f);
    QCOMPARE(strLastError, QString("before"));
}

// A range must be above 0 because the scales divide by it. The rows reach this through zero and
// negative maxima, and through records that leave autoscaling nothing to measure.
void TestGraphDrawing::refusesRangesWithoutScale_data() {
    QTest::addColumn<float>("maxX");
    QTest::addColumn<float>("maxY");
    QTest::addColumn<bool>("autoScale");
    QTest::addColumn<QString>("message");
    const QString depth = "Procedure DrawGraph,The depth range of the graph must be greater than 0";
    const QString width =
        "Procedure DrawGraph,The horizontal range of the graph must be greater than 0";
    QTest::newRow("MaxX 0") << 0.0f << 1.5f << false << width;
    QTest::newRow("MaxY 0") << 0.5f << 0.0f << false << depth;
    QTest::newRow("negative MaxX") << -0.5f << 1.5f << false << width;
    // Here both ranges are 0, as the record has no size and the emitter depth is 0. The depth
    // message is expected, which fixes the order of the checks: depth before width. MaxX and MaxY
    // are positive but have no say while autoscaling is on.
    QTest::newRow("autoscaled zeros") << 0.5f << 1.5f << true << depth;
}

void TestGraphDrawing::refusesRangesWithoutScale() {
    QFETCH(float, maxX);
    QFETCH(float, maxY);
    QFETCH(bool, autoScale);
    QFETCH(QString, message);
    Graph graph;
    graph.state.properties.MaxX = maxX;
    graph.state.properties.MaxY = maxY;
    graph.state.properties.AutoScaleX = autoScale;
    graph.state.properties.AutoScaleY = autoScale;
    graph.state.properties.EmitterDepth = 0.0f;
    graph.add(record("1 Hour", 0.0f, 0.0f));
    QCOMPARE(graph.pipeline.DrawGraph(), message);
    // strLastError holds the same text without the leading procedure name, which DrawGraph adds
    // only to what it returns.
    QCOMPARE(strLastError, message.mid(QString("Procedure DrawGraph,").size()));
    // The ranges are checked before the first step draws and before a scale is stored, so a
    // refusal leaves both the picture and the state's scales as they were.
    QVERIFY(graph.picture.ops.isEmpty());
    QCOMPARE(graph.state.xScale, 1.0f);
    QCOMPARE(graph.state.yScale, 1.0f);
}

// A radius of 0 leaves no width to divide by for an arc's aspect, so the record is drawn as one
// vertical line from zminus above the emitter to zplus below it.
void TestGraphDrawing::drawsARecordWithoutWidthAsItsDepth() {
    Graph graph;
    graph.state.properties.EmitterDepth = 0.25f;
    graph.add(record("1 Hour", 0.0f, 0.45f, 0.1f));
    // DrawEllipse is called without DrawGraph, so no scale has been worked out and a metre is one
    // unit: the line runs from 1200.15 to 1200.70.
    QCOMPARE(graph.pipeline.DrawEllipse(graph.picture), QString());
    QVERIFY(graph.picture.named("Arc").isEmpty());
    const QList<RecordedOp> lines = graph.picture.named("Line");
    QCOMPARE(lines.size(), 1);
    const float centreY = 1200.25f; // the yScale is still 1
    QNEAR(lines[0].args[0], 1500.0);
    QNEAR(lines[0].args[1], centreY - 0.1);
    QNEAR(lines[0].args[3], centreY + 0.45);
}

// LineWidth is a float but the surface takes whole widths, so 1.5 is drawn as 2. The ellipse step
// must put the width back to 1, or the ground line, emitter and axes would be drawn with the
// bulbs' width.
void TestGraphDrawing::drawsEllipsesAtWholeLineWidths() {
    Graph graph;
    graph.state.properties.LineWidth = 1.5f;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    for (const RecordedOp& arc : graph.picture.named("Arc"))
        QCOMPARE(arc.drawWidth, qint16(2));
    QCOMPARE(graph.picture.DrawWidth(), qint16(4)); // the legend leaves 4
    // Every step after the ellipses draws its lines 1 pixel wide, up to the legend.
    bool afterEllipses = false;
    // Walks the operations in drawing order. The check starts after the arcs and stops at the
    // first Line of width 4, which is the legend's first swatch.
    for (const RecordedOp& op : graph.picture.ops) {
        if (op.name == "Arc")
            afterEllipses = true;
        else if (afterEllipses && op.name == "Line" && op.drawWidth == 4)
            break;
        else if (afterEllipses)
            QCOMPARE(op.drawWidth, qint16(1));
    }
}

// The order matters because later steps paint over earlier ones: the bottom strip and the side
// strips cover what a large bulb draws outside the plot, so they must come after the ellipses.
void TestGraphDrawing::runsTheStepsInOrder() {
    Graph graph;
    graph.state.properties.DrawBackground = false;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    QStringList kinds;
    // Runs of the same operation are folded into one entry. The two arcs count as one Arc, and the
    // bottom strip and the sky, drawn one after the other, as one Box.
    for (const RecordedOp& op : graph.picture.ops) {
        if (kinds.isEmpty() || kinds.last() != op.name)
            kinds.append(op.name);
    }
    // ground, ellipse, bottom strip and sky, ground line, emitter, then axes and legend
    QCOMPARE(kinds.mid(0, 5), QStringList({"Box", "Arc", "Box", "Line", "Circle"}));
    const QList<RecordedOp> boxes = graph.picture.named("Box");
    QCOMPARE(boxes.size(), 5); // plain: ground, bottom strip, sky and the two side strips
    // The left strip ends where the depth axis stands, at 0.042 of the width plus the width of the
    // widest depth label. It therefore depends on the label width that this same drawing stored in
    // the state.
    QNEAR(boxes[3].args[2], 0.042 * 3000 + graph.state.yLabelWidth);
    QNEAR(boxes[4].args[0], 0.917 * 3000);
}

// DrawGraph stops at the first step that refuses and passes its message on behind its own name.
// The ground is the first step and does not accept a Printer, so nothing is recorded. The state
// and pipeline are built by hand because the Graph helper has a fixed PictureBox.
void TestGraphDrawing::reportsTheFirstRefusedStep() {
    GraphState state;
    RecordingSurface printer(QStringLiteral("Printer"), 3000, 4000);
    GraphPipeline pipeline(state, printer);
    state.ellipses.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(pipeline.DrawGraph(),
             QString("Procedure DrawGraph,Incorrect object type, Procedure DrawGround"));
    QCOMPARE(strLastError, QString("Incorrect object type, Procedure DrawGround"));
    QVERIFY(printer.ops.isEmpty());
}

// Six of the steps also draw on a Printer; the ground and the covering strips draw on a PictureBox
// only. A Form is refused by each of the eight. That makes 6 x 2 + 2 x 3 = 18 rows.
void TestGraphDrawing::stepsRefuseOtherTargets_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("refused");
    const QStringList everywhere = {"DrawEllipse", "DrawSky",   "DrawEmitter",
                                    "DrawYAxis",   "DrawXAxis", "DrawLegend"};
    for (const QString& step : everywhere) {
        QTest::addRow("Form %s", qPrintable(step)) << "Form" << step << true;
        QTest::addRow("Printer %s", qPrintable(step)) << "Printer" << step << false;
    }
    // The step names here and above must match the keys of the map in the test that uses them.
    for (const QString& step : {QString("DrawGround"), QString("CoverSpillOver")}) {
        QTest::addRow("Form %s", qPrintable(step)) << "Form" << step << true;
        QTest::addRow("Printer %s", qPrintable(step)) << "Printer" << step << true;
        QTest::addRow("PictureBox %s", qPrintable(step)) << "PictureBox" << step << false;
    }
}

void TestGraphDrawing::stepsRefuseOtherTargets() {
    QFETCH(QString, kind);
    QFETCH(QString, step);
    QFETCH(bool, refused);
    Graph graph;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    // The target differs in size from the picture the steps were built with. What decides between
    // drawing and refusing is the kind of surface, which is the text given to its constructor.
    RecordingSurface target(kind, 1500, 2000);
    GraphScene scene(graph.state, graph.picture);
    GraphAxes axes(graph.state, graph.picture);
    GraphLegend legend(graph.state, graph.picture);
    const QMap<QString, std::function<QString()>> steps = {
        {"DrawGround", [&] { return scene.DrawGround(target, 0, 100); }},
        {"CoverSpillOver", [&] { return scene.CoverSpillOver(target); }},
        {"DrawSky", [&] { return scene.DrawSky(target); }},
        {"DrawEmitter", [&] { return scene.DrawEmitter(target); }},
        {"DrawEllipse", [&] { return graph.pipeline.DrawEllipse(target); }},
        {"DrawYAxis", [&] { return axes.DrawYAxis(target); }},
        {"DrawXAxis", [&] { return axes.DrawXAxis(target); }},
        {"DrawLegend", [&] { return legend.DrawLegend(target); }},
    };
    // An unknown name would make the map insert an empty function, and calling that throws
    // std::bad_function_call. The message checked below comes straight from the step, so it lacks
    // the prefix that DrawGraph adds.
    const QString result = steps[step]();
    if (refused) {
        QCOMPARE(result, "Incorrect object type, Procedure " + step);
        QVERIFY(target.ops.isEmpty());
    } else {
        QCOMPARE(result, QString());
        QVERIFY(!target.ops.isEmpty());
    }
}

// Turns a surface position into metres from the point where the centre line meets the ground line,
// here 1500, 1200. x grows to the right and z downwards, so a pointer above the ground gives a
// negative z.
void TestGraphDrawing::readsThePointerInMetres() {
    Graph graph;
    // Before the first drawing both scales are 1, so the result is the plain distance in units:
    // 1510 - 1500 = 10 and 1180 - 1200 = -20.
    GraphPoint before = GraphPipeline::pointerPosition(graph.state, graph.picture, 1510, 1180);
    QCOMPARE(before.x, 10.0f);
    QCOMPARE(before.z, -20.0f);
    graph.addSix();
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    GraphPoint origin = GraphPipeline::pointerPosition(graph.state, graph.picture, 1500, 1200);
    QCOMPARE(origin.x, 0.0f);
    QCOMPARE(origin.z, 0.0f);
    // At 1998 and 1200 units a metre, (2499 - 1500) / 1998 = 0.5 and (1500 - 1200) / 1200 = 0.25.
    GraphPoint point = GraphPipeline::pointerPosition(graph.state, graph.picture, 2499, 1500);
    QCOMPARE(point.x, 0.5f);
    QCOMPARE(point.z, 0.25f);
    // The scales outlive the records.
    graph.state.ellipses.removeAll();
    // The conversion reads only the stored scales and not the records, so (501 - 1500) / 1998 =
    // -0.5 still holds with an empty set.
    point = GraphPipeline::pointerPosition(graph.state, graph.picture, 501, 1200);
    QCOMPARE(point.x, -0.5f);
}

// The depth range is split into five equal steps: 1.5 m gives 0.3, and the autoscaled 0.3 + 0.6 =
// 0.9 m gives 0.18, which needs the second decimal place. The printed form has a space in place of
// the plus sign, a trailing space and no zero before the point; the plain form is the one used for
// measuring.
void TestGraphDrawing::labelsTheDepthAxis_data() {
    QTest::addColumn<bool>("autoScale");
    QTest::addColumn<qint16>("places");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("plain");
    QTest::addColumn<float>("labelWidth"); // the widest plain text, 10 units a character
    QTest::newRow("MaxY 1.5") << false << qint16(1)
                              << QStringList{" 0 ", " .3 ", " .6 ", " .9 ", " 1.2 ", " 1.5 "}
                              << QStringList{"0", "0.3", "0.6", "0.9", "1.2", "1.5"} << 30.0f;
    QTest::newRow("autoscaled") << true << qint16(2)
                                << QStringList{" 0 ", " .18 ", " .36 ", " .54 ", " .72 ", " .9 "}
                                << QStringList{"0", "0.18", "0.36", "0.54", "0.72", "0.9"} << 40.0f;
}

void TestGraphDrawing::labelsTheDepthAxis() {
    QFETCH(bool, autoScale);
    QFETCH(qint16, places);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, plain);
    QFETCH(float, labelWidth);
    Graph graph;
    graph.state.properties.AutoScaleY = autoScale;
    graph.state.properties.YDecPlaces = places;
    graph.state.properties.EmitterDepth = 0.3f;
    graph.add(record("1 Hour", 0.2f, 0.6f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    // DrawGraph was needed for the scales and ranges. Its operations are dropped so that the
    // counts below cover the depth axis alone.
    graph.picture.ops.clear();
    GraphAxes axes(graph.state, graph.picture);
    QCOMPARE(axes.DrawYAxis(graph.picture), QString());

    const QList<RecordedOp> prints = graph.picture.named("Print");
    QCOMPARE(prints.size(), 6);
    QCOMPARE(graph.state.yLabelWidth, labelWidth);
    const QList<RecordedOp> lines = graph.picture.named("Line");
    // The axis itself comes first, followed by one tick for each of the six labels.
    QCOMPARE(lines.size(), 7);
    QNEAR(lines[0].args[0], 0.042 * 3000 + labelWidth);
    QNEAR(lines[0].args[1], 0.3 * 4000);
    QNEAR(lines[0].args[3], 0.875 * 4000);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(prints[i].text, labels[i]);
        QCOMPARE(prints[i].foreColor, 0);
        // The ticks stand at fixed fractions of the height, 0.45 of it in five steps of 0.09, so
        // they are the same in both rows; only the labels follow the range. The last tick is at
        // 0.75 x 4000 = 3000, while the axis runs on to 3500.
        const float tickY = static_cast<float>((0.3 + 0.09 * i) * 4000);
        QNEAR(lines[i + 1].args[1], tickY);
        QNEAR(lines[i + 1].args[0], 0.025 * 3000 + labelWidth);
        QNEAR(lines[i + 1].args[2], 0.042 * 3000 + labelWidth);
        QNEAR(prints[i].args[1], tickY - 10); // centred on the tick
        // the plain text's right edge on the label column
        QNEAR(prints[i].args[0] + graph.picture.TextWidth(plain[i]), labelWidth);
    }
}

// The widest label has three characters, so it measures 30 units at 10 a character and 75 at 25 a
// character. The distance axis must begin 45 units further right to keep meeting the depth axis.
void TestGraphDrawing::widerLabelsMoveTheDepthAxis() {
    Graph narrow;
    narrow.addSix();
    QCOMPARE(narrow.pipeline.DrawGraph(), QString());
    GraphState wideState;
    RecordingSurface widePicture(QStringLiteral("PictureBox"), 3000, 4000, 25.0f);
    GraphPipeline wide(wideState, widePicture);
    for (const clsData& data : narrow.state.ellipses.records())
        wideState.ellipses.add(data);
    QCOMPARE(wide.DrawGraph(), QString());
    const float extra = wideState.yLabelWidth - narrow.state.yLabelWidth;
    QCOMPARE(extra, 45.0f);
    // Finds the left half of the distance axis: a level line at 0.875 of the height that starts at
    // the centre and ends to the left of it. The comparison of the two ends leaves out the right
    // half. It gives 0 if there is no such line, and the difference checked below then fails.
    const auto axisStart = [](const RecordingSurface& picture) {
        for (const RecordedOp& op : picture.named("Line")) {
            if (op.args[1] == op.args[3] && near(op.args[1], 0.875 * 4000) &&
                near(op.args[0], 1500) && op.args[2] < op.args[0])
                return op.args[2];
        }
        return 0.0f;
    };
    QNEAR(axisStart(widePicture) - axisStart(narrow.picture), extra);
}

void TestGraphDrawing::labelsTheDistanceAxis() {
    Graph graph;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    graph.picture.ops.clear();
    GraphAxes axes(graph.state, graph.picture);
    QCOMPARE(axes.DrawXAxis(graph.picture), QString());

    // The distance between two labels. Half the axis is 0.333 x 3000 = 999 units for the 0.5 m
    // range, and a label stands at each two fifths of it, so u is 399.6 units or 0.2 m. The
    // outermost labels are at 0.8 of the range.
    const float u = 2 * (0.5f * 3000 - 0.167f * 3000) / 5;
    const QList<RecordedOp> prints = graph.picture.named("Print");
    const QStringList texts = {" 0 ", " .2 ", " .4 ", "-.2 ", "-.4 "};
    const QList<float> xs = {1500, 1500 + u, 1500 + 2 * u, 1500 - u, 1500 - 2 * u};
    QCOMPARE(prints.size(), 5);
    const QList<RecordedOp> lines = graph.picture.named("Line");
    QNEAR(lines[0].args[2], 0.917 * 3000);
    QNEAR(lines[4].args[2], 0.042 * 3000 + graph.state.yLabelWidth);
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(prints[j].text, texts[j]);
        QNEAR(prints[j].args[1], 0.908 * 4000);
        // Labels are centred by the width of the plain number, without the spaces of the printed
        // form, so the width has to be measured on text such as -0.2.
        const QString plain = QString::number(j < 3 ? 0.2 * j : -0.2 * (j - 2));
        QNEAR(prints[j].args[0] + graph.picture.TextWidth(plain) / 2, xs[j]);
        const RecordedOp& tick = lines[j < 3 ? j + 1 : j + 2];
        QNEAR(tick.args[0], xs[j]);
        QNEAR(tick.args[1], 0.875 * 4000);
        QNEAR(tick.args[3], 0.892 * 4000);
    }
}

void TestGraphDrawing::paintsThePlainScene() {
    Graph graph;
    graph.state.properties.EmitterDepth = 0.25f;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    const QList<RecordedOp> boxes = graph.picture.named("Box");
    QCOMPARE(boxes.size(), 5);
    // Left, top, right and bottom of each box, in drawing order: ground, bottom strip, sky, left
    // strip, right strip. The left strip ends at 0.042 x 3000 = 126 plus the 30 units of the
    // widest depth label.
    const QList<QList<float>> areas = {{0, 1200, 3000, 4000},
                                       {0, 3500, 3000, 4000},
                                       {0, 0, 3000, 1200},
                                       {0, 1200, static_cast<float>(126 + 30), 4000},
                                       {2751, 1200, 3000, 4000}};
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i].foreColor, rgbValue(255, 255, 255));
        QCOMPARE(boxes[i].fillColor, rgbValue(255, 255, 255));
        QCOMPARE(boxes[i].fillStyle, qint16(0));
        for (int c = 0; c < 4; ++c)
            QNEAR(boxes[i].args[c], areas[i][c]);
    }
    // Kept as a copy because the list it is taken from is a temporary that ends with this
    // statement.
    const RecordedOp groundLine = graph.picture.named("Line").first();
    QCOMPARE(groundLine.foreColor, 0);
    QCOMPARE(groundLine.drawWidth, qint16(1));
    QCOMPARE(groundLine.args, QList<float>({0, 1200, 3000, 1200}));
    const RecordedOp emitter = graph.picture.named("Circle").first();
    QNEAR(emitter.args[0], 1500);
    // The emitter's depth is scaled like the bulbs: 0.25 m x 1200 units a metre = 300 below the
    // ground line. Its radius is a fixed 0.0083 of the picture's width and does not follow the
    // scale.
    QNEAR(emitter.args[1], 1200 + 300);
    QNEAR(emitter.args[2], 24.9);
    QCOMPARE(emitter.foreColor, 0);
    QCOMPARE(emitter.fillColor, 0);
    QCOMPARE(emitter.fillStyle, qint16(0));
}

// The background needs no records and no scales, so the three steps are called directly, in the
// order in which the pipeline runs them. Each area is cut into bands of equal height that meet
// without a gap.
void TestGraphDrawing::paintsTheGradientBands() {
    Graph graph;
    graph.state.properties.DrawBackground = true;
    GraphScene scene(graph.state, graph.picture);
    QCOMPARE(scene.DrawGround(graph.picture, 0, 3000), QString());
    QCOMPARE(scene.CoverSpillOver(graph.picture), QString());
    QCOMPARE(scene.DrawSky(graph.picture), QString());
    const QList<RecordedOp> boxes = graph.picture.named("Box");
    QCOMPARE(boxes.size(), 17 + 3 + 20);
    // The soil above the bottom strip is 0.875 - 0.3 = 0.575 of the height, 2300 units in 17 bands
    // of about 135.3.
    const float soil = 0.575f * 4000 / 17;
    for (int k = 0; k < 17; ++k) {
        const RecordedOp& band = boxes[k];
        QCOMPARE(band.foreColor, rgbValue(255, 255 - 5 * k, 153 - 5 * k));
        QCOMPARE(band.fillColor, band.foreColor);
        QNEAR(band.args[1], 1200 + k * soil);
        QNEAR(band.args[3], 1200 + (k + 1) * soil);
    }
    QNEAR(boxes[16].args[3], 0.875 * 4000);
    const float strip = 0.125f * 4000 / 3;
    // The strip carries on the ground's colour sequence at band 17 and does not begin again at 0,
    // so no edge shows where it covers the lower ground. Its last band, 19, is 255 - 95 = 160
    // green and 153 - 95 = 58 blue.
    for (int k = 17; k < 20; ++k) {
        const RecordedOp& band = boxes[k];
        QCOMPARE(band.foreColor, rgbValue(255, 255 - 5 * k, 153 - 5 * k));
        QNEAR(band.args[1], 3500 + (k - 17) * strip);
        QNEAR(band.args[3], 3500 + (k - 16) * strip);
    }
    QCOMPARE(boxes[19].foreColor, rgbValue(255, 160, 58));
    const float sky = 0.3f * 4000 / 20;
    // The sky is painted upwards from the ground line. Band 0 covers 1140 to 1200 with red 204,
    // and band 19 reaches the top edge with red 204 - 95 = 109.
    for (int k = 0; k < 20; ++k) {
        const RecordedOp& band = boxes[20 + k];
        QCOMPARE(band.foreColor, rgbValue(204 - 5 * k, 255, 255));
        QNEAR(band.args[1], (19 - k) * sky);
        QNEAR(band.args[3], (20 - k) * sky);
    }
    QCOMPARE(boxes[39].foreColor, rgbValue(109, 255, 255));
    QNEAR(boxes[20].args[3], 1200);
}

void TestGraphDrawing::drawsTheSceneOnAPrinterPage() {
    Graph graph;
    graph.state.properties.EmitterDepth = 0.0f;
    RecordingSurface page(QStringLiteral("Printer"), 6000, 8000);
    // The scene is given the picture at construction and the page only as the target of each step.
    // That is why the page, twice the size, still gets a sky 3000 wide and an emitter of radius
    // 24.9.
    GraphScene scene(graph.state, graph.picture);
    QCOMPARE(scene.DrawSky(page), QString());
    QCOMPARE(scene.DrawEmitter(page), QString());
    // Positions are fractions of the picture, not of the page.
    QCOMPARE(page.named("Box").first().args, QList<float>({0, 0, 3000, 1200}));
    const RecordedOp emitter = page.named("Circle").first();
    QNEAR(emitter.args[1], 1200);
    QNEAR(emitter.args[2], 24.9);
}

// Three entries make a column: six records fill two columns, and eight start a third one.
void TestGraphDrawing::laysOutTheLegend_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("six") << 6;
    QTest::newRow("eight") << 8;
}

void TestGraphDrawing::laysOutTheLegend() {
    QFETCH(int, records);
    Graph graph;
    for (int i = 1; i <= records; ++i)
        graph.add(record(QString::number(i) + " Hour", 0.1f, 0.1f, 0.0f, rgbValue(i, 0, 0)));
    graph.state.properties.SoilType = "Loam";
    graph.state.properties.FlowRate = "4";
    graph.state.properties.WaterContent = "Dry (10m Suction)";
    // The legend is placed by fractions of the picture alone, so it can be drawn without running
    // DrawGraph first.
    GraphLegend legend(graph.state, graph.picture);
    QCOMPARE(legend.DrawLegend(graph.picture), QString());

    const QList<RecordedOp> swatches = graph.picture.named("Line");
    QCOMPARE(swatches.size(), records);
    for (int i = 0; i < records; ++i) {
        // Integer division picks the column and the remainder the row. For i = 4 that is column 1,
        // row 1: the swatch starts at (0.375 + 0.167) x 3000 = 1626 and lies at (0.15 + 0.05) x
        // 4000 = 800.
        const double column = 0.375 * (i / 3);
        const double y = (0.15 + 0.05 * (i % 3)) * 4000;
        const RecordedOp& swatch = swatches[i];
        // The red value is the record's number, which ties each swatch to its own record and
        // proves that they are drawn in the order of adding.
        QCOMPARE(swatch.foreColor, rgbValue(i + 1, 0, 0));
        QCOMPARE(swatch.drawWidth, qint16(4));
        QNEAR(swatch.args[0], (column + 0.167) * 3000);
        QNEAR(swatch.args[2], (column + 0.167 + 0.042) * 3000);
        QNEAR(swatch.args[1], y);
        QNEAR(swatch.args[3], y);
        const RecordedOp label = graph.picture.printed(QString::number(i + 1) + " Hour").first();
        QCOMPARE(label.foreColor, 0);
        QVERIFY(!label.fontBold && !label.fontItalic);
        QNEAR(label.args[0], (column + 0.25) * 3000);
        QNEAR(label.args[1], y - 10); // centred on the swatch
    }
    if (records == 8)
        QNEAR(graph.picture.printed("7 Hour").first().args[0], 3000);

    const RecordedOp soil = graph.picture.printed("Loam").first();
    QCOMPARE(soil.foreColor, rgbValue(0, 0, 128));
    QVERIFY(soil.fontBold && !soil.fontItalic);
    QNEAR(soil.args[0], 60);
    QNEAR(soil.args[1], 40);
    const RecordedOp flow = graph.picture.printed("( 4 L/Hr )").first();
    QVERIFY(!flow.fontBold && !flow.fontItalic);
    QNEAR(flow.args[0], 300);
    QNEAR(flow.args[1], 280);
    const RecordedOp water = graph.picture.printed("Dry (10m Suction)").first();
    QVERIFY(water.fontBold && water.fontItalic);
    QNEAR(water.args[0], 2250);
    QNEAR(water.args[1], 280);
    // Bold and italic are switched off again so that text printed later is plain. The line width
    // is left at the swatches' 4, so whatever draws lines next has to set its own.
    QVERIFY(!graph.picture.FontBold() && !graph.picture.FontItalic());
    QCOMPARE(graph.picture.DrawWidth(), qint16(4));
}

// The smaller of the two scales for both axes; the axis it shortens spans more metres.
void TestGraphDrawing::equalScaleGivesBothAxesOneScale_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("xRange");
    QTest::addColumn<float>("yRange");
    // MaxX 0.5 and MaxY 1.5: 999 / 0.5 across against 1800 / 1.5 down.
    QTest::newRow("tall") << 3000.0f << 4000.0f << 1200.0f << 999.0f / 1200 << 1.5f;
    // 1998 / 0.5 across against 900 / 1.5 down.
    QTest::newRow("wide") << 6000.0f << 2000.0f << 600.0f << 1998.0f / 600 << 1.5f;
}

// The depth has the smaller scale in both rows, so yRange stays 1.5 and the distance axis is
// stretched: the tall picture shows 999 / 1200 = 0.8325 m to each side, the wide one 1998 / 600 =
// 3.33 m.
void TestGraphDrawing::equalScaleGivesBothAxesOneScale() {
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(float, scale);
    QFETCH(float, xRange);
    QFETCH(float, yRange);
    GraphState state;
    RecordingSurface picture(QStringLiteral("PictureBox"), width, height);
    GraphPipeline pipeline(state, picture);
    state.properties.EmitterDepth = 0.0f;
    state.properties.EqualScale = true;
    QVERIFY(state.ellipses.add(record("1 Hour", 0.3f, 0.3f)));
    QCOMPARE(pipeline.DrawGraph(), QString());
    QCOMPARE(state.xScale, scale);
    QCOMPARE(state.yScale, scale);
    QNEAR(state.xRange, xRange);
    QNEAR(state.yRange, yRange);
    // As wide as deep: a circle below the emitter.
    const QList<float> below = picture.named("Arc").first().args;
    QNEAR(below[2], 0.3 * scale);
    QNEAR(below[5], 1.0);
    // The depth axis's last label is its whole range, the distance axis's 0.8 of its own.
    QVERIFY(!picture.printed(DrawingSurface::numberForm(std::round(yRange * 10) / 10)).isEmpty());
    // The labels must come from the stretched range and not from MaxX. In the tall picture 0.8 x
    // 0.8325 = 0.666 is printed as 0.7, in the wide one 0.8 x 3.33 = 2.664 as 2.7.
    const float lastAcross = std::round(0.8f * xRange * 10) / 10;
    QVERIFY(!picture.printed(DrawingSurface::numberForm(lastAcross)).isEmpty());
    QVERIFY(!picture.printed(DrawingSurface::numberForm(-lastAcross)).isEmpty());
}

// The ticks stay at round metric steps and only their labels are converted. Each label is rounded
// from its own metres and not built up from a rounded step: 0.9 m is 35.4 in and prints 35, where
// three steps of 12 would give 36.
void TestGraphDrawing::labelsTheAxesInTheChosenUnits_data() {
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<int>("places"); // of both axes, for metres
    QTest::addColumn<QStringList>("depths");
    QTest::addColumn<QStringList>("distances");
    QTest::newRow("metric") << UnitSystem::Metric << 1
                            << QStringList{" 0 ", " .3 ", " .6 ", " .9 ", " 1.2 ", " 1.5 "}
                            << QStringList{" 0 ", " .2 ", " .4 ", "-.2 ", "-.4 "};
    // 0.3 m = 11.81 in, 0.2 m = 7.87 in; inches carry one decimal place fewer.
    const QStringList inches{" 0 ", " 12 ", " 24 ", " 35 ", " 47 ", " 59 "};
    const QStringList inchesAcross{" 0 ", " 8 ", " 16 ", "-8 ", "-16 "};
    QTest::newRow("US customary") << UnitSystem::UsCustomary << 1 << inches << inchesAcross;
    // One place fewer than none stays at none, so this row must match the one before it.
    QTest::newRow("US customary, no places")
        << UnitSystem::UsCustomary << 0 << inches << inchesAcross;
    QTest::newRow("US customary, two places for metres")
        << UnitSystem::UsCustomary << 2
        << QStringList{" 0 ", " 11.8 ", " 23.6 ", " 35.4 ", " 47.2 ", " 59.1 "}
        << QStringList{" 0 ", " 7.9 ", " 15.7 ", "-7.9 ", "-15.7 "};
}

void TestGraphDrawing::labelsTheAxesInTheChosenUnits() {
    QFETCH(UnitSystem, units);
    QFETCH(int, places);
    QFETCH(QStringList, depths);
    QFETCH(QStringList, distances);
    Graph graph;
    graph.state.properties.Units = units;
    graph.state.properties.XDecPlaces = qint16(places);
    graph.state.properties.YDecPlaces = qint16(places);
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    // The pipeline has already printed axis labels and the legend. Clearing them leaves just the
    // two axes called below, whose labels then arrive as depths first and distances second.
    graph.picture.ops.clear();
    GraphAxes axes(graph.state, graph.picture);
    QCOMPARE(axes.DrawYAxis(graph.picture), QString());
    QCOMPARE(axes.DrawXAxis(graph.picture), QString());
    QStringList printed;
    for (const RecordedOp& op : graph.picture.named("Print"))
        printed.append(op.text);
    QCOMPARE(printed, depths + distances);
}

// The row with titles off leaves both expected texts empty, and the test reads that as no title in
// either unit.
void TestGraphDrawing::titlesTheAxesWithTheirUnits_data() {
    QTest::addColumn<bool>("titles");
    QTest::addColumn<UnitSystem>("units");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("distance");
    QTest::newRow("off") << false << UnitSystem::Metric << QString() << QString();
    QTest::newRow("metric") << true << UnitSystem::Metric << "Depth (m)"
                            << "Distance (m)";
    QTest::newRow("US customary") << true << UnitSystem::UsCustomary << "Depth (in)"
                                  << "Distance (in)";
}

// The depth axis's title in the plot's lower left corner above the distance axis, the
// distance axis's centred under its labels.
void TestGraphDrawing::titlesTheAxesWithTheirUnits() {
    QFETCH(bool, titles);
    QFETCH(UnitSystem, units);
    QFETCH(QString, depth);
    QFETCH(QString, distance);
    Graph graph;
    graph.state.properties.AxisTitles = titles;
    graph.state.properties.Units = units;
    graph.add(record("1 Hour", 0.3f, 0.45f));
    QCOMPARE(graph.pipeline.DrawGraph(), QString());
    // Looks for the titles of both unit systems, so that a title in the wrong unit fails as well
    // as a missing one.
    for (const QString title : {"Depth (m)", "Depth (in)", "Distance (m)", "Distance (in)"})
        QCOMPARE(graph.picture.printed(title).isEmpty(), title != depth && title != distance);
    if (!titles)
        return;
    const RecordedOp y = graph.picture.printed(depth).last();
    QNEAR(y.args[0], (0.042 + 0.017) * 3000 + graph.state.yLabelWidth);
    // Text is 20 units high on this surface, so the depth title sits with its lower edge on the
    // distance axis at 3500. The distance title is one text height below the top of the axis
    // labels at 3632.
    QNEAR(y.args[1], 0.875 * 4000 - 20);
    QCOMPARE(y.foreColor, 0);
    const RecordedOp x = graph.picture.printed(distance).first();
    QNEAR(x.args[0] + graph.picture.TextWidth(distance) / 2, 1500);
    QNEAR(x.args[1], 0.908 * 4000 + 20);
}

// FlowRate is text in litres an hour whatever units are chosen; the legend converts it when it
// prints, and the number and its unit have to change together.
void TestGraphDrawing::showsTheFlowInTheChosenUnits() {
    Graph graph;
    graph.add(record("1 Hour", 0.1f, 0.1f));
    graph.state.properties.FlowRate = "4";
    graph.state.properties.Units = UnitSystem::UsCustomary;
    GraphLegend legend(graph.state, graph.picture);
    QCOMPARE(legend.DrawLegend(graph.picture), QString());
    // 4 L/h = 1.057 US gallons an hour.
    QCOMPARE(graph.picture.printed("( 1.06 gal/h )").size(), 1);
    QVERIFY(graph.picture.printed("( 4 L/Hr )").isEmpty());
}

// A name wider than the graph is printed whole, in lines of a smaller type that fit the width
// and stay above the flow rate; the type size comes back for what follows.
void TestGraphDrawing::wrapsALongSoilNameAboveTheFlowRate() {
    Graph graph;
    graph.picture.setFontSize(60); // 75 units a character: 38 to a line of the graph
    // At 50 characters of 75 units the name needs 3750 units, more than the 2880 that a line may
    // take. Two lines at the full size would be 2 x 150 = 300 high and run past the flow rate at
    // 280, so the type must shrink as well as wrap.
    const QString name = "Terrace 4 lower orchard silty loam over gravel bed";
    graph.state.properties.SoilType = name;
    graph.state.properties.FlowRate = "4";
    GraphLegend legend(graph.state, graph.picture);
    QCOMPARE(legend.DrawLegend(graph.picture), QString());
    QStringList lines;
    // The soil name is recognised by its look, dark blue and bold but not italic, because its text
    // is now spread over several prints.
    for (const RecordedOp& op : graph.picture.named("Print"))
        if (op.foreColor == rgbValue(0, 0, 128) && op.fontBold && !op.fontItalic) {
            lines << op.text;
            QVERIFY(op.fontSize < 60);
            // TextWidth measures at the size the surface has now, which is 60 again, so the result
            // is scaled down to the size the line was printed in.
            QVERIFY(graph.picture.TextWidth(op.text) * op.fontSize / 60 <= 0.96 * 3000);
            // Text is 20 units high at size 8, so this is the lower edge of the line. It may not
            // pass the top of the flow rate at 280, with one unit allowed for rounding.
            QVERIFY(op.args[1] + 20 * op.fontSize / 8 <= 280 + 1);
        }
    QCOMPARE(lines.size(), 2);
    // The lines joined by single spaces must give the name back, so breaks fall between words and
    // nothing is cut off.
    QCOMPARE(lines.join(' '), name);
    QCOMPARE(graph.picture.printed("( 4 L/Hr )").first().fontSize, 60.0f);
    QCOMPARE(graph.picture.FontSize(), 60.0f);
}

// The moc output has to be included below because the class with Q_OBJECT is defined in this
// source file and not in a header; without it the class's meta-object would be undefined at link
// time.
QTEST_MAIN(TestGraphDrawing)
#include "test_graph_drawing.moc"
