// Checks of a scenario's picture: the colour map lies behind the outline, in the step of the
// water content, with the soil beyond in the initial state's step; a layered soil's cells are
// measured against their own layer's soil on one scale over all layers; its interface is a line
// at its depth, which a uniform soil has not; a saved and opened scenario draws the
// same picture, with its layers too; hours outside the scenario are refused.
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"
#include "scenario/ScenarioGraph.h"
#include "scenario/ScenarioPicture.h"

#include <QTemporaryDir>

#include <QTest>
#include <cmath>

namespace {

ScenarioDocument computed(std::vector<SoilLayer> layers = {}) {
    ScenarioDocument d;
    d.inputs.layers = std::move(layers);
    d.inputs.soilName = "Loam";
    d.inputs.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    d.inputs.flowRate = 2;
    d.inputs.watering = {1};
    d.inputs.hours = 2;
    d.result = Scenario::run(d.inputs.plan(), WetgenSettings().refined(0.5));
    return d;
}

const QSize size(450, 700);

// Sand from 0.1 m under the loam.
const std::vector<SoilLayer> sandBelow{{"Sand", {0.045, 0.43, 0.145, 2.68, 712.8 / 24, 0}, 10}};

// The rows of a column of the picture in the interface line's grey.
std::vector<int> greyRows(const QImage& image, int x) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == QColor(96, 96, 96))
            rows.push_back(y);
    return rows;
}

// The colour the map gives the point (m): its patch's, else the background.
qint32 colourAt(const ColourMap& map, float r, float z) {
    for (const ColourMap::Patch& p : map.patches)
        if (p.r0 <= r && r < p.r1 && p.z0 <= z && z < p.z1)
            return p.colour;
    return map.background;
}

} // namespace

class TestScenarioPicture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void colourMapBehindTheOutline_data();
    void colourMapBehindTheOutline();
    void layersMeasuredAgainstTheirOwnSoil_data();
    void layersMeasuredAgainstTheirOwnSoil();
    void interfaceLineAtItsDepth();
    void openedScenarioDrawsTheSamePicture_data();
    void openedScenarioDrawsTheSamePicture();
    void hourOutsideTheScenarioRefused();
    void outlinedHoursAreDistinctWholeHours_data();
    void outlinedHoursAreDistinctWholeHours();

private:
    ScenarioDocument document, layered;
};

void TestScenarioPicture::initTestCase() {
    document = computed();
    layered = computed(sandBelow);
}

void TestScenarioPicture::colourMapBehindTheOutline_data() {
    QTest::addColumn<int>("quantity");
    QTest::newRow("water content") << int(FieldQuantity::WaterContent);
    QTest::newRow("saturation") << int(FieldQuantity::Saturation);
}

void TestScenarioPicture::colourMapBehindTheOutline() {
    QFETCH(int, quantity);
    const auto shown = FieldQuantity(quantity);
    const WaterField& field = document.result.fields[1];
    const ColourMap map =
        FieldColours::map(field, shown, document.inputs.soil, {}, document.result.initialTheta);
    QCOMPARE(map.scale.size(), size_t(FieldColours::steps));
    const double unit = shown == FieldQuantity::Saturation ? 100 / 0.43 : 1.0;
    QCOMPARE(map.low, float(0.078 * unit));
    QCOMPARE(map.high, float(0.43 * unit));
    // The wettest cell (under the emitter) in a dark step, the soil beyond in the initial one.
    const int initialStep = int((document.result.initialTheta - 0.078) / (0.43 - 0.078) * 32);
    QCOMPARE(map.background, map.scale[size_t(initialStep)]);
    QVERIFY(!map.patches.empty());
    const ColourMap::Patch& first = map.patches.front();
    QCOMPARE(first.r0, 0.0f);
    QCOMPARE(first.z0, 0.0f);
    const int wetStep = int((field.theta[0] - 0.078) / (0.43 - 0.078) * 32);
    QVERIFY2(wetStep > 24, qPrintable(QString::number(wetStep)));
    QCOMPARE(first.colour, map.scale[size_t(wetStep)]);

    ScenarioPicture picture(size);
    QCOMPARE(picture.draw(document, 2, shown), QString());
    const QImage image = picture.picture();
    // Below the emitter on the axis, just under the surface: the wet step's colour.
    const QColor expected(first.colour & 0xFF, (first.colour >> 8) & 0xFF, first.colour >> 16);
    const QColor below = image.pixelColor(image.width() / 2 + 4, int(0.3 * image.height()) + 8);
    QCOMPARE(below, expected);
}

// Loam over clay from 0.1 m, one column of two cells at the same water content of 0.30: one scale
// spans both soils; the same water content is the same colour in both layers, while the clay,
// of a smaller saturated content, is nearer saturation.
void TestScenarioPicture::layersMeasuredAgainstTheirOwnSoil_data() {
    QTest::addColumn<int>("quantity");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("loamStep");
    QTest::addColumn<int>("clayStep");
    const auto step = [](double value, double low, double high) {
        return int((value - low) / (high - low) * FieldColours::steps);
    };
    QTest::newRow("water content") << int(FieldQuantity::WaterContent) << 0.068 << 0.43
                                   << step(0.30, 0.068, 0.43) << step(0.30, 0.068, 0.43);
    const double low = 100 * 0.068 / 0.38; // the clay's residual saturation, the lower one
    QTest::newRow("saturation") << int(FieldQuantity::Saturation) << low << 100.0
                                << step(100 * 0.30 / 0.43, low, 100)
                                << step(100 * 0.30 / 0.38, low, 100);
}

void TestScenarioPicture::layersMeasuredAgainstTheirOwnSoil() {
    QFETCH(int, quantity);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, loamStep);
    QFETCH(int, clayStep);
    const VanGenuchtenParameters loam{0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    const std::vector<SoilLayer> clay{{"Clay", {0.068, 0.38, 0.008, 1.09, 4.8 / 24, 0}, 10}};
    WaterField field;
    field.hour = 1;
    field.rFaces = {0, 10};
    field.zFaces = {0, 10, 20};
    field.theta = {0.30f, 0.30f};
    field.head = {-100, -100};
    const ColourMap map = FieldColours::map(field, FieldQuantity(quantity), loam, clay, 0.2);
    QCOMPARE(map.low, float(low));
    QCOMPARE(map.high, float(high));
    QCOMPARE(colourAt(map, 0.05f, 0.05f), map.scale[size_t(loamStep)]);
    QCOMPARE(colourAt(map, 0.05f, 0.15f), map.scale[size_t(clayStep)]);
}

// On the graph's depth scale, read off the picture: from the ground line (where the colour
// map begins below the white sky) to the outline's bottom on the emitter's axis, zplus deep.
// The line runs across the plot; the uniform soil has none.
void TestScenarioPicture::interfaceLineAtItsDepth() {
    const double deepest = layered.result.summary.hours[1].zplus;
    QVERIFY2(deepest > 0.1, qPrintable(QString::number(deepest)));
    ScenarioPicture picture(size);
    QCOMPARE(picture.draw(layered, 2), QString());
    const QImage image = picture.picture();
    const int left = int(0.2 * image.width()), axis = image.width() / 2;
    int ground = int(0.25 * image.height());
    while (ground < image.height() && image.pixelColor(left, ground) == Qt::white)
        ++ground;
    const std::vector<int> rows = greyRows(image, axis);
    QCOMPARE(rows.size(), size_t(1));
    int bottom = rows.front() + 1;
    while (bottom < image.height() && image.pixelColor(axis, bottom).red() > 80)
        ++bottom;
    const double expected = ground + (bottom - ground) * 0.1 / deepest;
    QVERIFY2(std::abs(rows.front() - expected) <= 1.5,
             qPrintable(QString("row %1, expected %2").arg(rows.front()).arg(expected)));
    QCOMPARE(greyRows(image, left), rows);
    ScenarioPicture uniform(size);
    QCOMPARE(uniform.draw(document, 2), QString());
    QVERIFY(greyRows(uniform.picture(), axis).empty());
}

void TestScenarioPicture::openedScenarioDrawsTheSamePicture_data() {
    QTest::addColumn<bool>("layers");
    QTest::newRow("uniform") << false;
    QTest::newRow("layered") << true;
}

void TestScenarioPicture::openedScenarioDrawsTheSamePicture() {
    QFETCH(bool, layers);
    const ScenarioDocument& saved = layers ? layered : document;
    QTemporaryDir folder;
    const QString path = folder.filePath("loam.ombrix");
    saved.save(path);
    const ScenarioDocument opened = ScenarioDocument::open(path);
    QCOMPARE(opened.inputs.layers.size(), saved.inputs.layers.size());
    for (int hour : {1, 2}) {
        ScenarioPicture computedPicture(size), openedPicture(size);
        QCOMPARE(computedPicture.draw(saved, hour), QString());
        QCOMPARE(openedPicture.draw(opened, hour), QString());
        QCOMPARE(openedPicture.picture(), computedPicture.picture());
    }
}

void TestScenarioPicture::hourOutsideTheScenarioRefused() {
    ScenarioPicture picture(size);
    QCOMPARE(picture.draw(document, 3), QString("the scenario has the hours 1 to 2, not 3"));
    QCOMPARE(picture.draw(document, 0), QString("the scenario has the hours 1 to 2, not 0"));
}

QTEST_MAIN(TestScenarioPicture)
// The time-step rule rounds to the same hour twice on short scenarios (2, 2, 3, ... for 12 h);
// the outlines offered are distinct hours, in order, within the scenario.
void TestScenarioPicture::outlinedHoursAreDistinctWholeHours_data() {
    QTest::addColumn<std::vector<double>>("steps");
    QTest::addColumn<int>("hours");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("12 h, a repeated hour")
        << std::vector<double>{2, 2, 3, 5, 8, 12} << 12 << std::vector<int>{2, 3, 4, 5, 8, 12};
    QTest::newRow("3 h, repeats pushed out")
        << std::vector<double>{1, 1, 2} << 3 << std::vector<int>{1, 2, 3};
    QTest::newRow("none past the last hour")
        << std::vector<double>{1, 2, 2} << 2 << std::vector<int>{1, 2};
    QTest::newRow("distinct steps kept")
        << std::vector<double>{2, 5, 14, 48} << 48 << std::vector<int>{2, 5, 14, 48};
}

void TestScenarioPicture::outlinedHoursAreDistinctWholeHours() {
    QFETCH(std::vector<double>, steps);
    QFETCH(int, hours);
    QFETCH(std::vector<int>, expected);
    QCOMPARE(ScenarioGraph::wholeHours(steps, hours), expected);
}

#include "test_scenario_picture.moc"
