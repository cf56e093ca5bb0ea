/*
 * Checks the graph control from the outside: its properties and records, the pixels and vector
 * recording it produces, its resizing and the events it raises. Most drawing tests add records,
 * call DrawGraph and then look at the raster of the inner picture box, at positions worked out
 * again here from fractions of its width and height. Calls such as AddEllipse and DrawGraph report
 * by text, an empty string meaning success, while refused property writes throw a NumberedError.
 * Some tests demand pixel equality with a plain QPainter drawing; others allow a tolerance for
 * anti-aliased edges. The fractions are repeated as literals in many tests, so a change of the
 * graph's layout has to be followed in all of them.
 */
#include "graph/DrawingSurface.h"
#include "graph/GraphEllipse.h"
#include "graph/GraphFont.h"
#include "graph/PictureBox.h"
#include "graph/PrinterSurface.h"
#include "graph/PropertyBag.h"
#include "graph/RgbValue.h"
#include "graph/SurfaceStroke.h"
#include "platform/core/NumberedError.h"
#include "platform/print/SurfacePicture.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QStyleHints>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

namespace {

// Fields that are not passed, zminus among them, keep the defaults of clsData.
clsData record(const QString& label, float radius, float zplus, qint32 color) {
    clsData data;
    data.label = label;
    data.Radius1 = radius;
    data.zplus = zplus;
    data.Color = color;
    return data;
}

// Finds the control's inner picture box by its object name. The box still belongs to the control,
// and the result is null if no child has that name, which startsWithTheDefaults rules out before
// other tests dereference it.
PictureBox* pictureOf(const GraphEllipse& graph) {
    return graph.findChild<PictureBox*>(QStringLiteral("Picture1"));
}

// A shown control of the given size in pixels.
std::unique_ptr<GraphEllipse> shownGraph(int width, int height) {
    // The control is shown before it is resized because Qt holds back the resize events of a
    // hidden widget; on a visible one the layout is up to date when this returns.
    auto graph = std::make_unique<GraphEllipse>();
    graph->show();
    graph->resize(width, height);
    return graph;
}

// Takes the position as fractions of the raster, so that tests need not know its size in pixels.
// Products are cut to whole pixels: 0.5 of a width of 201 is column 100. Both fractions must stay
// below 1, since 1 would be one past the last pixel.
QColor pixel(const PictureBox& picture, double fx, double fy) {
    const QImage raster = picture.raster();
    return raster.pixelColor(static_cast<int>(fx * raster.width()),
                             static_cast<int>(fy * raster.height()));
}

// The channels are compared one by one: (215, 40, 40) still passes for pure red, (214, 0, 0) does
// not. Alpha is ignored.
bool similar(const QColor& a, const QColor& b) {
    constexpr int tolerance = 40; // anti-aliased edges
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether some pixel within `reach` rows of (x, y) has (nearly) the colour.
bool colourNear(const QImage& image, int x, double y, const QColor& colour, int reach = 2) {
    // Looks along a single column, so it suits strokes that run roughly level at x. The default
    // reach covers five rows: y = 120.7 is cut to 120 and rows 118 to 122 are searched. These rows
    // must lie inside the image, as pixelColor gives an invalid colour outside it.
    for (int row = static_cast<int>(y) - reach; row <= static_cast<int>(y) + reach; ++row) {
        if (similar(image.pixelColor(x, row), colour))
            return true;
    }
    return false;
}

// The black ground shows up wherever the recording paints nothing, so white in the result has to
// come from the recording itself.
QImage replayed(const QPicture& recording, const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.drawPicture(0, 0, recording);
    return image;
}

} // namespace

// The control, its picture box and the printer surface, on real widgets.
class TestGraphControl : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheDefaults();
    void addsRecordsByCaseInsensitiveLabel();
    void keepsItsOwnCopies();
    void refusesDesignTimeWrites();
    void reportsPropertyChanges();
    void restoresAndSavesProperties();
    void formsNumbers_data();
    void formsNumbers();
    void roundsDrawWidths_data();
    void roundsDrawWidths();
    void drawsVerdanaWithTheEmbeddedFace();
    void drawsPrimitivesToThePixel();
    void fillsSolidBoxesLikeTheirOutlines_data();
    void fillsSolidBoxesLikeTheirOutlines();
    void batchesStrokesWithoutChangingThem();
    void measuresTextInEachFont();
    void drawsTextAsTheToolkitDoes_data();
    void drawsTextAsTheToolkitDoes();
    void paintsRecordingsIntoAnyRectangle();
    void paintsThePlainGraph();
    void paintsTheGradientGraph();
    void clipsEllipsesToTheFrame();
    void recordsTheDrawingAsVectors();
    void resizesProportionally_data();
    void resizesProportionally();
    void passesOverZeroSizes();
    void raisesPointerEvents();
    void raisesClickEvents();
    void raisesFocusLoss();
    void drawsOnAPrinterPainter();
};

// A control that was never shown already has its picture box and its full set of defaults; many
// later tests rely on these values for their arithmetic, above all MaxX 0.5, MaxY 1.5 and an
// emitter depth of 0.25.
void TestGraphControl::startsWithTheDefaults() {
    GraphEllipse graph;
    QCOMPARE(graph.DrawBackground(), false);
    QCOMPARE(graph.EmitterDepth(), 0.25f);
    QCOMPARE(graph.AutoScaleX(), false);
    QCOMPARE(graph.AutoScaleY(), false);
    QCOMPARE(graph.MaxX(), 0.5f);
    QCOMPARE(graph.MaxY(), 1.5f);
    QCOMPARE(graph.XDecPlaces(), qint16(1));
    QCOMPARE(graph.YDecPlaces(), qint16(1));
    QCOMPARE(graph.MaxSim(), qint16(6));
    QCOMPARE(graph.LineWidth(), 1.0f);
    QCOMPARE(graph.TimeScale(), QString("LOG"));
    QCOMPARE(graph.SoilType(), QString("Sand"));
    QCOMPARE(graph.FlowRate(), QString("0"));
    QCOMPARE(graph.WaterContent(), QString("0"));
    QVERIFY(graph.Picture().isNull());
    QCOMPARE(graph.EllipseCount(), qint16(0));
    QVERIFY(graph.UserMode());
    QVERIFY(pictureOf(graph) != nullptr);
    // The control hands out the window handle of its picture box, not one of its own, and two
    // controls must not share it.
    QCOMPARE(graph.hWnd(), pictureOf(graph)->hWnd());
    GraphEllipse other;
    QVERIFY(other.hWnd() != graph.hWnd());
    // An empty collection is refused as well, since the accepted count starts at 1.
    QCOMPARE(graph.DrawGraph(), QString("Procedure Drawgraph, Collection count out of Range 1-8"));
}

void TestGraphControl::addsRecordsByCaseInsensitiveLabel() {
    GraphEllipse graph;
    QCOMPARE(graph.AddEllipse(record("1 Hour", 0.1f, 0.1f, 0)), QString());
    // Labels act as keys that ignore case, so this is a duplicate: it is refused and the count
    // stays at 1.
    QCOMPARE(graph.AddEllipse(record("1 HOUR", 0.2f, 0.2f, 0)), QString("Could Not Add Ellipse"));
    QCOMPARE(graph.EllipseCount(), qint16(1));
    // Adding has no limit at eight: nine records go in, and the count is refused when drawing.
    for (int i = 2; i <= 9; ++i)
        QCOMPARE(graph.AddEllipse(record(QString::number(i) + " Hour", 0.1f, 0.1f, 0)), QString());
    QCOMPARE(graph.EllipseCount(), qint16(9));
    QCOMPARE(graph.DrawGraph(), QString("Procedure Drawgraph, Collection count out of Range 1-8"));
    QCOMPARE(graph.RemoveAllEllipses(), QString());
    QCOMPARE(graph.EllipseCount(), qint16(0));
    // Clearing an empty collection is no error, and afterwards the old labels are free again, as
    // the next record shows.
    QCOMPARE(graph.RemoveAllEllipses(), QString());
    QCOMPARE(graph.AddEllipse(record("1 hour", 0.1f, 0.1f, 0)), QString());
    QCOMPARE(graph.EllipseCount(), qint16(1));
}

// Reuses one clsData for two records and changes it after each AddEllipse. If the control kept a
// reference instead of a copy, both records would end up flat and blue.
void TestGraphControl::keepsItsOwnCopies() {
    auto graph = shownGraph(300, 450);
    graph->setLineWidth(3.0f);
    clsData data = record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0));
    data.Scaledr = 77.0f;
    QCOMPARE(graph->AddEllipse(data), QString());
    data.Radius1 = 0.0f;
    data.zplus = 0.0f;
    data.label = "2 Hour";
    QCOMPARE(graph->AddEllipse(data), QString());
    data.label = "changed";
    data.Color = rgbValue(0, 0, 255);
    QCOMPARE(graph->DrawGraph(), QString());
    // The first record still has its width and colour: its outline is red, 0.3 m wide.
    const PictureBox* picture = pictureOf(*graph);
    const QImage raster = picture->raster();
    const double sh = raster.height();
    // Pixels per metre of depth: 45 % of the height stands for MaxY, 1.5 m. With a raster 400 high
    // this is 0.45 * 400 / 1.5 = 120. The ground then lies at 120, the emitter 0.25 m below it at
    // 150, and the ellipse's lowest point 0.45 m further down at 204.
    const double yScale = 0.45 * sh / 1.5;
    const double bottom = 0.3 * sh + 0.25 * yScale + 0.45 * yScale;
    QVERIFY(colourNear(raster, raster.width() / 2, bottom, QColor(255, 0, 0)));
}

// With user mode off, SoilType and FlowRate refuse a write while WaterContent accepts it. The same
// writes go through once user mode is on again.
void TestGraphControl::refusesDesignTimeWrites() {
    GraphEllipse graph;
    graph.setUserMode(false);
    QVERIFY_THROWS_EXCEPTION(NumberedError, graph.setSoilType("Clay"));
    try {
        // The macro above checks the type of the exception alone; catching it by hand lets the
        // test compare the error number too. QFAIL leaves the test if nothing was thrown.
        graph.setFlowRate("4");
        QFAIL("no error raised");
    } catch (const NumberedError& error) {
        QCOMPARE(error.number(), 387);
    }
    // The refusal has to come before the value is stored, so both properties still have their
    // defaults.
    QCOMPARE(graph.SoilType(), QString("Sand"));
    QCOMPARE(graph.FlowRate(), QString("0"));
    graph.setWaterContent("Wet (3m Suction)");
    QCOMPARE(graph.WaterContent(), QString("Wet (3m Suction)"));
    graph.setUserMode(true);
    graph.setSoilType("Clay");
    graph.setFlowRate("4");
    QCOMPARE(graph.SoilType(), QString("Clay"));
    QCOMPARE(graph.FlowRate(), QString("4"));
}

// The signal carries the property's name as its first argument. Of the four calls two are
// reported: switching the user mode and a refused write leave no signal.
void TestGraphControl::reportsPropertyChanges() {
    GraphEllipse graph;
    QSignalSpy changes(&graph, &GraphEllipse::PropertyChanged);
    graph.setMaxX(1.0f);
    graph.setTimeScale("LIN");
    graph.setUserMode(false);
    QVERIFY_THROWS_EXCEPTION(NumberedError, graph.setSoilType("Clay"));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[0][0].toString(), QString("MaxX"));
    QCOMPARE(changes[1][0].toString(), QString("TimeScale"));
}

void TestGraphControl::restoresAndSavesProperties() {
    PropertyBag onlyMaxY;
    // The last argument is the default. A value that differs from it is stored, so the bag holds
    // this single entry.
    onlyMaxY.WriteProperty("MaxY", 1.0f, 1.5f);
    GraphEllipse restored;
    restored.setMaxX(2.0f);
    // Reading sets properties that are absent from the bag back to their defaults rather than
    // leaving them alone: MaxX goes from 2.0 to 0.5.
    restored.ReadProperties(onlyMaxY);
    QCOMPARE(restored.MaxY(), 1.0f);
    QCOMPARE(restored.MaxX(), 0.5f);
    QCOMPARE(restored.SoilType(), QString("Sand"));

    GraphEllipse saved;
    saved.setAutoScaleX(true);
    saved.setLineWidth(2.5f);
    saved.setXDecPlaces(2);
    saved.setSoilType("Loam");
    QImage background(8, 8, QImage::Format_RGB32);
    background.fill(Qt::red);
    saved.setPicture(background);
    PropertyBag bag;
    saved.WriteProperties(bag);
    // The five entries are AutoScaleX, LineWidth, XDecPlaces, SoilType and Picture. A property
    // added with a default that differs from its starting value would raise this count.
    QCOMPARE(bag.names().size(), 5); // defaults are left out
    GraphEllipse loaded;
    loaded.setUserMode(false); // loading a saved control is no property write
    loaded.ReadProperties(bag);
    QCOMPARE(loaded.AutoScaleX(), true);
    QCOMPARE(loaded.LineWidth(), 2.5f);
    QCOMPARE(loaded.XDecPlaces(), qint16(2));
    QCOMPARE(loaded.SoilType(), QString("Loam"));
    QCOMPARE(loaded.Picture(), background);
    QCOMPARE(loaded.MaxY(), 1.5f);

    // User mode is still off here, so resetting SoilType has to bypass the check that makes its
    // setter throw.
    loaded.InitProperties();
    QCOMPARE(loaded.SoilType(), QString("Sand"));
    QVERIFY(loaded.Picture().isNull());
}

// The expected form keeps a place for the sign, a space unless the number is negative, drops a
// zero before the decimal point and ends in a space. Negative zero loses its sign, and 0.3f gives
// .3 rather than the digits of its inexact binary value.
void TestGraphControl::formsNumbers_data() {
    QTest::addColumn<float>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0.0f << " 0 ";
    QTest::newRow("-0") << -0.0f << " 0 ";
    QTest::newRow("0.3") << 0.3f << " .3 ";
    QTest::newRow("-0.4") << -0.4f << "-.4 ";
    QTest::newRow("1.5") << 1.5f << " 1.5 ";
    QTest::newRow("-1.25") << -1.25f << "-1.25 ";
    QTest::newRow("12") << 12.0f << " 12 ";
}

void TestGraphControl::formsNumbers() {
    QFETCH(float, number);
    QFETCH(QString, text);
    QCOMPARE(DrawingSurface::numberForm(number), text);
}

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2. A width of 0.4 would round to 0 but
// the box stays at 1, and a huge width stops at the largest qint16 instead of overflowing.
void TestGraphControl::roundsDrawWidths_data() {
    QTest::addColumn<float>("width");
    QTest::addColumn<qint16>("pixels");
    QTest::newRow("1.5") << 1.5f << qint16(2);
    QTest::newRow("2.5") << 2.5f << qint16(2);
    QTest::newRow("3.6") << 3.6f << qint16(4);
    QTest::newRow("0.4 keeps 1") << 0.4f << qint16(1);
    QTest::newRow("huge") << 1e9f << qint16(32767);
}

void TestGraphControl::roundsDrawWidths() {
    QFETCH(float, width);
    QFETCH(qint16, pixels);
    PictureBox picture;
    picture.setDrawWidth(width);
    QCOMPARE(picture.DrawWidth(), pixels);
}

void TestGraphControl::drawsVerdanaWithTheEmbeddedFace() {
    QVERIFY(QFile::exists(":/graph/fonts/DejaVuSans.ttf"));
    // QFontInfo tells which face the font system really uses, whereas the QFont would merely
    // repeat the family that was asked for.
    QCOMPARE(QFontInfo(graphFont(false, false)).family(), QString("DejaVu Sans"));
    // The faces are the embedded ones, registered in place: regular, bold and bold italic.
    for (int id = 0; id < 3; ++id)
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{"DejaVu Sans"});
    // Application fonts are numbered from 0 in the order they are registered, and an unknown
    // number gives an empty list, so exactly three are registered. The numbers belong to the whole
    // process: a font added by another test in it would break this check.
    QCOMPARE(QFontDatabase::applicationFontFamilies(3), QStringList());
    QVERIFY(QFontInfo(graphFont(true, true)).bold());
    QVERIFY(QFontInfo(graphFont(true, true)).italic());
    PictureBox picture;
    picture.setFontSize(8);
    const float width = picture.TextWidth("0.3");
    picture.setFontSize(16);
    // Twice the font size need not give exactly twice the width once glyphs are fitted to pixels,
    // hence the factor of 1.8.
    QVERIFY(picture.TextWidth("0.3") > 1.8f * width);
    QVERIFY(picture.TextHeight("x") > 0);
}

void TestGraphControl::drawsPrimitivesToThePixel() {
    PictureBox picture;
    picture.resize(200, 200);
    // Clearing gives the white ground that the checks for untouched pixels depend on.
    picture.Cls();
    const QColor black(Qt::black);
    picture.setFillStyle(0);
    picture.Line(10, 10, 20, 20, true); // a 1-pixel outline covers both corners
    // This is a snapshot: later strokes do not reach it, so the raster has to be fetched again
    // after each drawing.
    QImage raster = picture.raster();
    QCOMPARE(raster.pixelColor(10, 10), black);
    QCOMPARE(raster.pixelColor(20, 20), black);
    QCOMPARE(raster.pixelColor(21, 15), QColor(Qt::white));
    QCOMPARE(raster.pixelColor(15, 9), QColor(Qt::white));
    picture.Line(30, 40, 50, 40); // a line lights both end points
    raster = picture.raster();
    QCOMPARE(raster.pixelColor(30, 40), black);
    QCOMPARE(raster.pixelColor(50, 40), black);
    QCOMPARE(raster.pixelColor(51, 40), QColor(Qt::white));

    // The lower half of an ellipse 80 across and 40 high: lit at its bottom, open above.
    picture.setForeColor(rgbValue(255, 0, 0));
    picture.setDrawWidth(3);
    // The angles run from pi to 2 pi, which is the half below the centre. The radius counts across
    // and the aspect scales the height: 40 * 0.5 = 20, so the bottom lies at y = 120 and the ends
    // at x = 60 and 140. The checks sit one pixel inside these ends. The last one searches rows 75
    // to 85, where the missing upper half would be.
    picture.Circle(100, 100, 40, 3.14159265f, 6.2831853f, 0.5f);
    raster = picture.raster();
    QVERIFY(colourNear(raster, 100, 120, Qt::red));
    QVERIFY(colourNear(raster, 61, 100, Qt::red));
    QVERIFY(colourNear(raster, 139, 100, Qt::red));
    QVERIFY(!colourNear(raster, 100, 80, Qt::red, 5));

    // Text hangs below CurrentY; afterwards the position is at the start of the next line.
    picture.setForeColor(0);
    picture.setCurrentX(20);
    picture.setCurrentY(150);
    picture.Print("Hx");
    QCOMPARE(picture.CurrentX(), 0.0f);
    QCOMPARE(picture.CurrentY(), 150 + picture.TextHeight("Hx"));
    raster = picture.raster();
    // Column 22 lies two pixels right of where the text starts, so it should cross the H. The ten
    // rows above CurrentY must be pure white, and somewhere within the text height the column must
    // turn dark.
    bool inked = false;
    for (int y = 140; y < 150; ++y)
        QVERIFY(raster.pixelColor(22, y) == QColor(Qt::white));
    for (int y = 150; y < 150 + picture.TextHeight("Hx"); ++y)
        inked = inked || raster.pixelColor(22, y).lightness() < 128;
    QVERIFY(inked);
}

void TestGraphControl::fillsSolidBoxesLikeTheirOutlines_data() {
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<qint32>("outline");
    QTest::addColumn<int>("width");
    // This has to equal the fill colour set in the test itself; otherwise the rows would no longer
    // cover boxes whose outline and fill share one colour.
    const qint32 band = rgbValue(255, 230, 128);
    // The surface in the test is 120 by 90, which is what the rows about the whole width, the
    // whole surface and the space beyond it refer to. Building a QRectF from two points keeps them
    // as given, so the reversed row has a negative width and height.
    const QList<std::pair<const char*, QRectF>> boxes = {
        {"fractional corners", QRectF(QPointF(10.4, 20.6), QPointF(90.5, 33.2))},
        {"whole corners", QRectF(QPointF(12, 30), QPointF(80, 31))},
        {"half corners", QRectF(QPointF(7.5, 8.5), QPointF(60.5, 70.5))},
        {"corners a hair off whole", QRectF(QPointF(11.996, 20.004), QPointF(39.9959, 53.0079))},
        {"corners given reversed", QRectF(QPointF(90.7, 60.2), QPointF(30.3, 40.9))},
        {"the whole width", QRectF(QPointF(0, 41.35), QPointF(120, 52.7))},
        {"the whole surface", QRectF(0, 0, 120, 90)},
        {"thinner than two pixels", QRectF(QPointF(5.2, 5), QPointF(6.9, 40))},
        {"thinner than one pixel", QRectF(QPointF(5.2, 5), QPointF(5.7, 40))},
        {"beyond the surface", QRectF(QPointF(-3.3, 10.2), QPointF(130.6, 20.8))}};
    // Ten boxes at four outline widths make 40 rows; the single row after the loops adds the case
    // in which outline and fill can be told apart.
    for (const int width : {1, 2, 4, 7}) {
        for (const auto& [name, box] : boxes)
            QTest::addRow("%s, outline %d", name, width) << box << band << width;
    }
    QTest::addRow("outline of another colour")
        << QRectF(QPointF(10.4, 20.6), QPointF(90.5, 33.2)) << rgbValue(0, 0, 255) << 4;
}

// A solid box outlined in its own colour paints exactly the pixels the toolkit's outline and
// fill paint together, wherever it lies and however wide the outline.
void TestGraphControl::fillsSolidBoxesLikeTheirOutlines() {
    QFETCH(QRectF, box);
    QFETCH(qint32, outline);
    QFETCH(int, width);
    const qint32 fill = rgbValue(255, 230, 128);
    PictureBox picture;
    picture.resize(120, 90);
    picture.Cls();
    picture.setForeColor(outline);
    picture.setFillColor(fill);
    picture.setFillStyle(0);
    picture.setDrawWidth(static_cast<float>(width));
    // The corners are passed on unsorted, so the box drawing has to cope with reversed ones by
    // itself; the expected picture sorts them with normalized().
    picture.Line(box.left(), box.top(), box.right(), box.bottom(), true);

    QImage expected(picture.raster().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    // Anti-aliasing is left off, as is the default, and the miter join keeps the corners square.
    // Changing either would alter pixels along the outline.
    QPainter painter(&expected);
    painter.setPen(
        QPen(colorFromRgbValue(outline), width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(colorFromRgbValue(fill));
    painter.drawRect(box.normalized());
    painter.end();
    // QImage treats images of different formats as unequal, so the raster is brought to the format
    // of the expected picture before the comparison.
    QCOMPARE(picture.raster().convertToFormat(QImage::Format_RGB32), expected);
}

// Strokes drawn through one painter in a batch leave the raster as strokes drawn one by one.
void TestGraphControl::batchesStrokesWithoutChangingThem() {
    // Both boxes get this same sequence, which mixes what a batch must keep apart: changes of
    // colour and width, filled boxes, an arc, a full circle, a plain line and text.
    const auto draw = [](PictureBox& picture) {
        picture.Cls();
        picture.setFillStyle(0);
        // Adjoining bands share an edge that falls between pixels, at 10.3, 20.6 and so on, so the
        // order of painting decides the colour of the shared row.
        for (int k = 0; k < 5; ++k) {
            picture.setForeColor(rgbValue(200 - 20 * k, 255, 255));
            picture.setFillColor(rgbValue(200 - 20 * k, 255, 255));
            picture.Line(0, 10.3f * k, 150, 10.3f * (k + 1), true);
        }
        picture.setForeColor(rgbValue(255, 0, 0));
        picture.setDrawWidth(2);
        picture.Circle(75, 60, 30, 3.14159265f, 6.2831853f, 0.7f);
        picture.setDrawWidth(1);
        picture.setFillColor(0);
        picture.Circle(75, 60, 3);
        picture.Line(10, 100, 140, 100);
        picture.setCurrentX(12);
        picture.setCurrentY(104);
        picture.Print("24 Hour");
    };
    PictureBox single;
    PictureBox batched;
    for (PictureBox* picture : {&single, &batched})
        picture->resize(150, 120);
    draw(single);
    {
        // The batch lasts as long as this object, so the inner block ends it before the rasters
        // are compared. It needs a name: a temporary would be gone at the end of its own
        // statement.
        const PictureBox::Batch batch(batched);
        draw(batched);
    }
    QCOMPARE(batched.raster(), single.raster());
    // Guards against two equally blank rasters: the point is x = 75, y = 2, inside the first band.
    QVERIFY(pixel(batched, 0.5, 0.02) != QColor(Qt::white));
    QCOMPARE(batched.Image().boundingRect(), single.Image().boundingRect());
}

// Text widths follow the font's size and weight, as the font system measures them.
void TestGraphControl::measuresTextInEachFont() {
    PictureBox picture;
    picture.resize(100, 100);
    const QString text = QStringLiteral("0.25");
    QList<float> widths;
    // The order matters, because the checks at the end pick the widths by index: 0 is the base, 1
    // has twice the size, 2 is bold.
    for (const auto& [size, bold] : {std::pair{8.0f, false}, {16.0f, false}, {8.0f, true}}) {
        picture.setFontSize(size);
        picture.setFontBold(bold);
        const QImage device = picture.raster();
        // The metrics are bound to the raster as their paint device, so that the font is measured
        // at that image's resolution and not at the screen's.
        const QFontMetricsF metrics(SurfaceStrokes::font(picture, 96, device), &device);
        QCOMPARE(picture.TextWidth(text), static_cast<float>(metrics.horizontalAdvance(text)));
        widths.append(picture.TextWidth(text));
    }
    QVERIFY(widths[1] > 1.5f * widths[0]);
    QVERIFY(widths[2] > widths[0]);
}

// The rows mix whole and fractional positions and sizes. The axis number has the spaces around it
// that numberForm produces.
void TestGraphControl::drawsTextAsTheToolkitDoes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<float>("size");
    QTest::addColumn<bool>("bold");
    QTest::addRow("label") << QStringLiteral("24 Hour") << QPointF(10.3, 20.7) << 8.0f << false;
    QTest::addRow("axis number") << QStringLiteral(" .3 ") << QPointF(0, 0) << 6.5f << false;
    QTest::addRow("bold title") << QStringLiteral("Sandy Loam") << QPointF(4.5, 40.25) << 12.0f
                                << true;
}

// Texts drawn from their kept layout land on the raster exactly as the toolkit draws them.
void TestGraphControl::drawsTextAsTheToolkitDoes() {
    QFETCH(QString, text);
    QFETCH(QPointF, at);
    QFETCH(float, size);
    QFETCH(bool, bold);
    PictureBox picture;
    picture.resize(160, 80);
    picture.Cls();
    picture.setFontSize(size);
    picture.setFontBold(bold);
    picture.setForeColor(rgbValue(0, 0, 128));
    for (int repeat = 0; repeat < 2; ++repeat) { // laid out anew, then from the kept layout
        // Print leaves the position at the start of the next line, so it is set again for the
        // second pass.
        picture.setCurrentX(static_cast<float>(at.x()));
        picture.setCurrentY(static_cast<float>(at.y()));
        picture.Print(text);
    }

    QImage expected(picture.raster().size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    const QFont font = SurfaceStrokes::font(picture, 96, expected);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 128));
    // The text must be drawn twice here too: partly covered edge pixels darken with each pass, and
    // a single one would come out lighter than the raster. drawText places the baseline while
    // Print hangs the text from CurrentY, so the ascent is added.
    for (int repeat = 0; repeat < 2; ++repeat)
        painter.drawText(at + QPointF(0, QFontMetricsF(font, &expected).ascent()), text);
    painter.end();
    QCOMPARE(picture.raster().convertToFormat(QImage::Format_RGB32), expected);
}

void TestGraphControl::paintsRecordingsIntoAnyRectangle() {
    auto graph = shownGraph(300, 450);
    QCOMPARE(graph->AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    QCOMPARE(graph->DrawGraph(), QString());
    const QSize size = pictureOf(*graph)->size();
    // A page at 300 dots per inch, the graph three times its size with a margin.
    QImage page(size * 3 + QSize(100, 100), QImage::Format_RGB32);
    // 300 dots per inch are 300 / 0.0254, about 11811 dots per metre. QPicture playback can scale
    // by the ratio of two devices' resolutions; here the target rectangle alone has to set the
    // size.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    page.fill(Qt::blue);
    QPainter painter(&page);
    const QRectF target(QPointF(50, 50), QSizeF(size * 3));
    drawSurfacePicture(painter, graph->Image(), target);
    painter.end();
    // Blue outside and white inside, near the top left and again near the bottom right corner,
    // shows that the picture fills the target and does not spill over. The small distances leave
    // room for rounding at the edges.
    QCOMPARE(page.pixelColor(49, 49), QColor(Qt::blue));
    QCOMPARE(page.pixelColor(52, 52), QColor(Qt::white));
    const int right = static_cast<int>(target.right());
    const int bottom = static_cast<int>(target.bottom());
    QCOMPARE(page.pixelColor(right - 2, bottom - 2), QColor(Qt::white));
    QCOMPARE(page.pixelColor(right + 2, bottom + 2), QColor(Qt::blue));
    // The ground line, three pixels thick, at 0.3 of the target's height.
    QVERIFY(colourNear(page, static_cast<int>(target.center().x()),
                       target.top() + 0.3 * target.height(), Qt::black));
}

void TestGraphControl::paintsThePlainGraph() {
    auto graph = shownGraph(400, 600);
    // The arithmetic below takes this depth as 0.25; the maxima keep their defaults of 0.5 m
    // across and 1.5 m down.
    graph->setEmitterDepth(0.25f);
    graph->setLineWidth(3.0f);
    QCOMPARE(graph->AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    QCOMPARE(graph->DrawGraph(), QString());
    const PictureBox& picture = *pictureOf(*graph);
    const QImage raster = picture.raster();
    const double sw = raster.width();
    const double sh = raster.height();
    QCOMPARE(pixel(picture, 0.95, 0.25), QColor(Qt::white)); // sky
    QCOMPARE(pixel(picture, 0.95, 0.6), QColor(Qt::white));  // soil right of the frame
    QCOMPARE(pixel(picture, 0.6, 0.8), QColor(Qt::white));   // soil inside the frame
    QCOMPARE(pixel(picture, 0.95, 0.97), QColor(Qt::white)); // bottom strip
    QVERIFY(colourNear(raster, static_cast<int>(0.6 * sw), 0.3 * sh, Qt::black, 1));
    // With a raster 600 high the scale is 0.45 * 600 / 1.5 = 180 pixels per metre. The ground lies
    // at 180, the emitter at 180 + 45 = 225 and the ellipse's bottom at 225 + 81 = 306.
    const double yScale = 0.45 * sh / 1.5;
    const double emitterY = 0.3 * sh + 0.25 * yScale;
    QCOMPARE(raster.pixelColor(static_cast<int>(sw / 2), static_cast<int>(emitterY)),
             QColor(Qt::black));
    QVERIFY(colourNear(raster, static_cast<int>(sw / 2), emitterY + 0.45 * yScale, Qt::red));
    // The flat upper half lies on the horizontal through the emitter.
    const double xScale = (0.5 - 0.167) * sw / 0.5;
    // In a raster 400 wide, xScale is 0.333 * 400 / 0.5 = 266.4 pixels per metre, so this point
    // lies about 53 pixels right of the centre. At 0.2 m it is well within the radius of 0.3 m and
    // clear of the emitter mark.
    QVERIFY(colourNear(raster, static_cast<int>(sw / 2 + 0.2 * xScale), emitterY, Qt::red));
}

void TestGraphControl::paintsTheGradientGraph() {
    auto graph = shownGraph(400, 600);
    graph->setDrawBackground(true);
    QCOMPARE(graph->AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    QCOMPARE(graph->DrawGraph(), QString());
    const PictureBox& picture = *pictureOf(*graph);
    // At 95 % of the width the column runs right of the frame, which ends at 0.917, so it meets
    // the background alone.
    const int x = static_cast<int>(0.95 * picture.raster().width());
    const double sh = picture.raster().height();
    const auto at = [&](double y) { return picture.raster().pixelColor(x, static_cast<int>(y)); };
    // The colours are compared exactly at both ends of three gradients: the sky gets lighter down
    // to the ground, the soil loses 80 in green and blue on the way to 0.875 of the height, and
    // the strip below goes on darkening. Rows two pixels off a boundary avoid the lines drawn
    // there.
    QCOMPARE(at(0), QColor(109, 255, 255));
    QCOMPARE(at(0.3 * sh - 2), QColor(204, 255, 255));
    QCOMPARE(at(0.3 * sh + 2), QColor(255, 255, 153));
    QCOMPARE(at(0.875 * sh - 2), QColor(255, 175, 73));
    QCOMPARE(at(0.875 * sh + 2), QColor(255, 170, 68));
    QCOMPARE(at(sh - 1), QColor(255, 160, 58));
}

void TestGraphControl::clipsEllipsesToTheFrame() {
    auto graph = shownGraph(400, 600);
    graph->setEmitterDepth(0.25f);
    graph->setLineWidth(3.0f);
    // Large enough to pass the frame on all sides. Half a metre spans 0.333 of the width, so 0.8 m
    // reaches from below 0 to about 1.03 of it. Downwards, 0.25 + 1.8 = 2.05 m at 0.3 of the
    // height per metre ends at 0.915, beyond the frame's bottom at 0.875.
    clsData wide = record("1 Hour", 0.8f, 1.8f, rgbValue(255, 0, 0));
    wide.zminus = 0.5f; // reaches above the ground surface
    QCOMPARE(graph->AddEllipse(wide), QString());
    QCOMPARE(graph->DrawGraph(), QString());
    const QImage raster = pictureOf(*graph)->raster();
    // Searches the area including its last row and column. The legend paints a swatch in the
    // record's own red near 0.19 of the width and 0.15 of the height, so areas that must hold no
    // red have to stay clear of it.
    const auto redIn = [&](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (similar(raster.pixelColor(x, y), Qt::red))
                    return true;
            }
        }
        return false;
    };
    const int w = raster.width();
    const int h = raster.height();
    const int frameRight = static_cast<int>(0.917 * w);
    const int ground = static_cast<int>(0.3 * h);
    const int bottom = static_cast<int>(0.875 * h);
    // Without this check the ones below would also pass if no ellipse had been drawn at all.
    QVERIFY(redIn(QRect(0, ground + 2, frameRight - 2, bottom - ground - 4))); // inside
    // The upper half would reach 0.075 x SH above the ground line, under the legend.
    QVERIFY(!redIn(QRect(static_cast<int>(0.3 * w), static_cast<int>(0.2 * h),
                         static_cast<int>(0.4 * w), ground - 1 - static_cast<int>(0.2 * h))));
    QVERIFY(!redIn(QRect(frameRight + 2, ground, w - frameRight - 2, h - ground))); // right
    QVERIFY(!redIn(QRect(0, bottom + 2, w, h - bottom - 2)));                       // below
    QVERIFY(!redIn(QRect(0, ground, static_cast<int>(0.042 * w), h - ground)));     // left
}

void TestGraphControl::recordsTheDrawingAsVectors() {
    auto graph = shownGraph(400, 600);
    graph->setDrawBackground(true);
    QCOMPARE(graph->AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    // The first drawing starts at line width 1, the later ones at the legend's 4.
    QCOMPARE(graph->DrawGraph(), QString());
    // The recording is taken after the second drawing, when the starting line width has settled;
    // one taken after the first could differ from the later redraws it is compared with.
    QCOMPARE(graph->DrawGraph(), QString());
    const PictureBox& picture = *pictureOf(*graph);
    const QPicture recording = graph->Image();
    // The recording's bounds are the whole picture box, not just the extent of the strokes.
    QCOMPARE(recording.boundingRect(), QRect(QPoint(0, 0), picture.size()));

    const QImage replay = replayed(recording, picture.size());
    const QImage raster = picture.raster();
    // The points lie on the background, away from the curved strokes, so that replay and raster
    // can be compared exactly.
    for (const QPointF f : {QPointF(0.95, 0.01), QPointF(0.95, 0.5), QPointF(0.95, 0.99),
                            QPointF(0.5, 0.5), QPointF(0.05, 0.29)}) {
        const QPoint p(static_cast<int>(f.x() * raster.width()),
                       static_cast<int>(f.y() * raster.height()));
        QCOMPARE(replay.pixelColor(p), raster.pixelColor(p));
    }

    // Drawing the same graph again and again does not make the recording grow, and it still
    // shows the same picture.
    for (int i = 0; i < 30; ++i)
        QCOMPARE(graph->DrawGraph(), QString());
    // The sizes are in bytes. If each redraw were appended to the last, thirty more would make the
    // recording many times larger than this bound.
    QVERIFY(graph->Image().size() < 3 * recording.size());
    QCOMPARE(replayed(graph->Image(), picture.size()), replay);

    graph->Cls();
    // replayed() starts from black, so white here means that the emptied recording still paints
    // its background.
    QCOMPARE(replayed(graph->Image(), picture.size()).pixelColor(5, 5), QColor(Qt::white));
    QCOMPARE(picture.raster().pixelColor(200, 300), QColor(Qt::white));
    QCOMPARE(picture.CurrentX(), 0.0f);
}

// The control starts at 193 by 289 with its picture at (2, 2), 189 by 285. Position and size
// follow each direction by its own ratio: 386 / 193 = 2 turns 2 and 189 into 4 and 378. The font
// size reaches 16 when both sides double and is 8 when one side grows alone.
void TestGraphControl::resizesProportionally_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<float>("fontSize");
    QTest::newRow("twice") << QSize(386, 578) << QRect(4, 4, 378, 570) << 16.0f;
    QTest::newRow("wider") << QSize(386, 289) << QRect(4, 2, 378, 285) << 8.0f;
    QTest::newRow("taller") << QSize(193, 867) << QRect(2, 6, 189, 855) << 8.0f;
}

void TestGraphControl::resizesProportionally() {
    QFETCH(QSize, size);
    QFETCH(QRect, geometry);
    QFETCH(float, fontSize);
    auto graph = shownGraph(193, 289);
    PictureBox& picture = *pictureOf(*graph);
    QCOMPARE(picture.geometry(), QRect(2, 2, 189, 285));
    QCOMPARE(graph->AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    // DrawGraph is not called in this test, so the ground line found below must come from the
    // redraw that the resize sets off.
    graph->resize(size);
    QCOMPARE(picture.geometry(), geometry);
    QCOMPARE(picture.FontSize(), fontSize);
    // Drawn again at the new size: the ground line lies at 0.3 x SH of the new picture.
    QVERIFY(colourNear(picture.raster(), static_cast<int>(0.6 * geometry.width()),
                       0.3 * geometry.height(), Qt::black, 1));
}

void TestGraphControl::passesOverZeroSizes() {
    auto graph = shownGraph(193, 289);
    PictureBox& picture = *pictureOf(*graph);
    // At zero size the ratios are zero too. The next resize must still give the same geometry and
    // font as the row "twice", which would fail if sizes were scaled from the previous size
    // instead of the original one.
    graph->resize(0, 0);
    graph->resize(386, 578);
    QCOMPARE(picture.geometry(), QRect(4, 4, 378, 570));
    QCOMPARE(picture.FontSize(), 16.0f);
}

void TestGraphControl::raisesPointerEvents() {
    auto graph = shownGraph(400, 600);
    // The window has to be on screen before simulated mouse moves can be relied on to arrive.
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    PictureBox& picture = *pictureOf(*graph);
    QSignalSpy moves(graph.get(), &GraphEllipse::MouseMove);
    // Before any drawing the scales are 1: offsets from the emitter axis and the ground line.
    const double sw = picture.width();
    const double sh = picture.height();
    QTest::mouseMove(&picture, QPoint(100, 50));
    // Moves may arrive later through the event loop, so the test waits for the signal instead of
    // expecting it at once.
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last()[0].value<qint16>(), qint16(0));
    QCOMPARE(moves.last()[2].toFloat(), static_cast<float>(100 - sw / 2));
    QCOMPARE(moves.last()[3].toFloat(), static_cast<float>(50 - 0.3 * sh));

    QCOMPARE(graph->AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    QCOMPARE(graph->DrawGraph(), QString());
    // In a picture of 400 by 600 the scales are 266.4 and 180 pixels per metre, so the point (300,
    // 400) reads as 100 / 266.4 = 0.375 m right of the emitter axis and 220 / 180 = 1.22 m below
    // the ground.
    const float xScale = static_cast<float>((0.5 * sw - 0.167 * sw) / 0.5);
    const float yScale = static_cast<float>(0.45 * sh / 1.5);
    // Moves from before the drawing would otherwise satisfy the wait below.
    moves.clear();
    QTest::mouseMove(&picture, QPoint(300, 400));
    QTRY_VERIFY(!moves.isEmpty());
    QCOMPARE(moves.last()[2].toFloat(), static_cast<float>((300 - sw / 2) / xScale));
    QCOMPARE(moves.last()[3].toFloat(), static_cast<float>((400 - 0.3 * sh) / yScale));
}

void TestGraphControl::raisesClickEvents() {
    auto graph = shownGraph(300, 450);
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    PictureBox& picture = *pictureOf(*graph);
    // Both signals write to one list, so their order is checked as well as their number.
    QStringList events;
    connect(graph.get(), &GraphEllipse::Click, [&] { events << "Click"; });
    connect(graph.get(), &GraphEllipse::DblClick, [&] { events << "DblClick"; });
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(events, QStringList({"Click"}));
    events.clear();
    // The events' own clock runs past the double-click time: the double click's first press
    // stands alone, as after a pause.
    const int pause = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    QTest::mouseDClick(&picture, Qt::LeftButton, {}, QPoint(60, 60), pause);
    // The simulated double click has two presses and two releases, yet Click is raised once,
    // before DblClick; the second release must not add another.
    QCOMPARE(events, QStringList({"Click", "DblClick"}));
}

void TestGraphControl::raisesFocusLoss() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Adding the widgets to the layout makes them children of the window, which deletes them when
    // it goes out of scope.
    auto* graph = new GraphEllipse;
    auto* edit = new QLineEdit;
    layout->addWidget(graph);
    layout->addWidget(edit);
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect in the active window, so without this wait setFocus would not
    // bring the focus to the box.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy lost(graph, &GraphEllipse::GraphLostFocus);
    pictureOf(*graph)->setFocus();
    // The box must really hold the focus first, or moving it to the line edit would be no loss to
    // report.
    QTRY_VERIFY(pictureOf(*graph)->hasFocus());
    edit->setFocus();
    QTRY_COMPARE(lost.size(), 1);
}

void TestGraphControl::drawsOnAPrinterPainter() {
    GraphEllipse graph;
    QCOMPARE(graph.AddEllipse(record("1 Hour", 0.3f, 0.45f, rgbValue(255, 0, 0))), QString());
    QImage page(600, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // An unusual pen colour makes it visible if the printer surface leaves its own pen on the
    // caller's painter.
    painter.setPen(Qt::green);
    PrinterSurface printer(painter, QSizeF(600, 800), 96.0);
    QCOMPARE(printer.kind(), QString("Printer"));
    QCOMPARE(printer.ScaleWidth(), 600.0f);
    QCOMPARE(graph.DrawLegend(printer), QString());
    QCOMPARE(painter.pen().color(), QColor(Qt::green)); // the caller's painter state is kept
    painter.end();
    // The swatch of the record, 4 pixels wide, at fractions of Picture1's size.
    const PictureBox& picture = *pictureOf(graph);
    // The legend is placed by the size of the control's picture box even when it is drawn on a
    // page of 600 by 800, so the page's own size must not be used here. Four rows further down the
    // swatch has ended and the paper is white.
    const int x = static_cast<int>(0.19 * picture.width());
    const int y = static_cast<int>(0.15 * picture.height());
    QCOMPARE(page.pixelColor(x, y), QColor(Qt::red));
    QCOMPARE(page.pixelColor(x, y + 4), QColor(Qt::white));
}

// The test class is defined in a source file and has Q_OBJECT, so the moc output must be included
// after it.
QTEST_MAIN(TestGraphControl)
#include "test_graph_control.moc"
