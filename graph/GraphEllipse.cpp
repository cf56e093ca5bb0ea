/*
 * A widget that wraps a picture box and keeps the graph's properties and ellipse records in one
 * state. Setters store a value and announce it but draw nothing; DrawGraph runs the pipeline over
 * the state, and a resize does so by itself after fitting the picture box to the new size. Signals
 * of the picture box are passed on as the control's own, with pointer positions converted to graph
 * coordinates. Keys and focus changes of the picture box arrive through an event filter.
 */
#include "graph/GraphEllipse.h"

#include "graph/GraphDescription.h"
#include "graph/GraphLegend.h"
#include "graph/GraphPictureMenu.h"
#include "graph/GraphPipeline.h"
#include "graph/PictureBox.h"
#include "graph/PropertyBag.h"
#include "platform/core/NumberedError.h"
#include "platform/core/StatusText.h"
#include "platform/core/Twips.h"
#include "platform/widgets/ActivationKey.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QResizeEvent>

namespace {

// The control's size when created, in twips, with the picture box a little inside it.
constexpr float StartWidth = 2895.0f;
constexpr float StartHeight = 4335.0f;
constexpr float PictureMargin = 30.0f;
// The font size at the starting size; resizeEvent scales it from here, not from the last font
// size.
constexpr float BaseFontSize = 8.0f;

float twips(int pixels) {
    return static_cast<float>(pixelsToTwips(pixels));
}

// The drawing surface shows itself to assistive technology as a picture.
QAccessibleInterface* surfaceAccessible(const QString& className, QObject* object) {
    // The match is on the class name Qt reports, so renaming PictureBox or moving it into a
    // namespace would stop it. Returning null lets Qt try its other factories.
    if (className == QLatin1String("PictureBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

// The menu is given callbacks, not a picture and a name, so it gets the drawing and file name as
// they are when it asks.
GraphEllipse::GraphEllipse(QWidget* parent)
    : QWidget(parent), m_picture(new PictureBox(this)),
      m_pictureMenu(new GraphPictureMenu(
          this, [this] { return Image(); }, [this] { return PictureName(); })),
      m_pictureTwips(PictureMargin, PictureMargin, StartWidth - 2 * PictureMargin,
                     StartHeight - 2 * PictureMargin),
      m_lastWidth(StartWidth), m_lastHeight(StartHeight) {
    // A static local runs its initialiser once, so the factory is installed a single time however
    // many controls are created.
    static const bool surfaceAccessibleInstalled =
        (QAccessible::installFactory(surfaceAccessible), true);
    Q_UNUSED(surfaceAccessibleInstalled);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setAccessibleName(QCoreApplication::translate("GraphEllipse", "Wetting pattern"));
    m_picture->setAccessibleDescription(noGraphDescription());
    // Without the filter the control would see neither the keys pressed on the picture box nor its
    // focus changes.
    m_picture->installEventFilter(this);
    resize(twipsToPixels(StartWidth), twipsToPixels(StartHeight));
    // Read back from the real pixel size, as converting twips to whole pixels can lose a fraction;
    // the first resize ratio then starts from the size actually set.
    m_lastWidth = twips(width());
    m_lastHeight = twips(height());
    placePicture();
    // Mouse moves take a detour through a method of this class because their position has to be
    // converted; the other three signals pass straight through.
    connect(m_picture, &PictureBox::MouseMove, this, &GraphEllipse::onPictureMouseMove);
    connect(m_picture, &PictureBox::Click, this, &GraphEllipse::Click);
    connect(m_picture, &PictureBox::DblClick, this, &GraphEllipse::DblClick);
    connect(m_picture, &PictureBox::LostFocus, this, &GraphEllipse::GraphLostFocus);
}

// The picture box outlives this part of the control while QWidget deletes its children; its
// last signals (a focus change while it goes) must not reach the control any more.
GraphEllipse::~GraphEllipse() {
    disconnect(m_picture, nullptr, this, nullptr);
}

// The field is set before the signal, so a listener that reads the property sees the new value.
// The signal is sent even when the value is the same.
template <typename T> void GraphEllipse::store(T& field, const T& value, const char* name) {
    field = value;
    emit PropertyChanged(QLatin1String(name));
}

void GraphEllipse::setDrawBackground(bool New_DrawBackground) {
    store(m_state.properties.DrawBackground, New_DrawBackground, "DrawBackground");
}

void GraphEllipse::setEmitterDepth(float New_EmitterDepth) {
    store(m_state.properties.EmitterDepth, New_EmitterDepth, "EmitterDepth");
}

void GraphEllipse::setAutoScaleX(bool New_AutoScaleX) {
    store(m_state.properties.AutoScaleX, New_AutoScaleX, "AutoScaleX");
}

void GraphEllipse::setAutoScaleY(bool New_AutoScaleY) {
    store(m_state.properties.AutoScaleY, New_AutoScaleY, "AutoScaleY");
}

void GraphEllipse::setMaxX(float New_MaxX) {
    store(m_state.properties.MaxX, New_MaxX, "MaxX");
}

void GraphEllipse::setMaxY(float New_MaxY) {
    store(m_state.properties.MaxY, New_MaxY, "MaxY");
}

void GraphEllipse::setXDecPlaces(qint16 New_XDecPlaces) {
    store(m_state.properties.XDecPlaces, New_XDecPlaces, "XDecPlaces");
}

void GraphEllipse::setYDecPlaces(qint16 New_YDecPlaces) {
    store(m_state.properties.YDecPlaces, New_YDecPlaces, "YDecPlaces");
}

void GraphEllipse::setMaxSim(qint16 New_MaxSim) {
    store(m_state.properties.MaxSim, New_MaxSim, "MaxSim");
}

void GraphEllipse::setLineWidth(float New_LineWidth) {
    store(m_state.properties.LineWidth, New_LineWidth, "LineWidth");
}

void GraphEllipse::setTimeScale(const QString& New_TimeScale) {
    store(m_state.properties.TimeScale, New_TimeScale, "TimeScale");
}

void GraphEllipse::setSoilType(const QString& New_SoilType) {
    // Checked first: outside run mode this throws, and neither the field nor a listener notices
    // the attempt.
    requireRunMode();
    store(m_state.properties.SoilType, New_SoilType, "SoilType");
}

void GraphEllipse::setFlowRate(const QString& New_FlowRate) {
    // As with the soil type, a refused set leaves the old value in place.
    requireRunMode();
    store(m_state.properties.FlowRate, New_FlowRate, "FlowRate");
}

void GraphEllipse::setWaterContent(const QString& New_WaterContent) {
    store(m_state.properties.WaterContent, New_WaterContent, "WaterContent");
}

void GraphEllipse::setEqualScale(bool New_EqualScale) {
    store(m_state.properties.EqualScale, New_EqualScale, "EqualScale");
}

void GraphEllipse::setAxisTitles(bool New_AxisTitles) {
    store(m_state.properties.AxisTitles, New_AxisTitles, "AxisTitles");
}

void GraphEllipse::setUnits(UnitSystem New_Units) {
    store(m_state.properties.Units, New_Units, "Units");
}

QImage GraphEllipse::Picture() const {
    return m_picture->Picture();
}

void GraphEllipse::setPicture(const QImage& New_Picture) {
    // The image is held by the picture box and not in the properties, so store cannot be used and
    // the signal is sent by hand.
    m_picture->setPicture(New_Picture);
    emit PropertyChanged(QStringLiteral("Picture"));
}

QPicture GraphEllipse::Image() const {
    return m_picture->Image();
}

QString GraphEllipse::PictureName() const {
    // Also guards constLast below, which must not be called on an empty list.
    if (m_state.ellipses.count() == 0)
        return QString();
    const GraphProperties& p = m_state.properties;
    const DisplayUnits units(p.Units);
    // Spelt without a slash, unlike the unit in describeGraph, because this text becomes a file
    // name.
    const QString flowUnit = units.isMetric() ? QStringLiteral("Lph") : QStringLiteral("gph");
    // A step's label is its time followed by " Hour"; the last step is the longest.
    const QString hours =
        m_state.ellipses.records().constLast().label.section(QLatin1Char(' '), 0, 0);
    // In metric units, soil "Loam", flow text "2" and a last label of "24 Hour" give "Loam 2 Lph
    // 24 h". Runs of blanks in the soil name shrink to one.
    QString name = p.SoilType.simplified() + QLatin1Char(' ') + units.flowText(p.FlowRate) +
                   QLatin1Char(' ') + flowUnit + QLatin1Char(' ') + hours + QStringLiteral(" h");
    // The characters Windows does not allow in file names, and control characters; each becomes a
    // hyphen, so "Loam/Clay" turns into "Loam-Clay".
    static const QRegularExpression forbidden(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    return name.replace(forbidden, QStringLiteral("-"));
}

qint32 GraphEllipse::hWnd() const {
    return m_picture->hWnd();
}

qint16 GraphEllipse::EllipseCount() const {
    // Capped before the cast, so a larger count reads as 32767 and does not wrap to a negative
    // number.
    return static_cast<qint16>(qMin<qsizetype>(m_state.ellipses.count(), 32767));
}

QString GraphEllipse::AddEllipse(const clsData& record) {
    // The one cause of failure is a label already in the set, compared without regard to letter
    // case.
    return m_state.ellipses.add(record) ? QString() : QStringLiteral("Could Not Add Ellipse");
}

QString GraphEllipse::RemoveAllEllipses() {
    m_state.ellipses.removeAll();
    return QString();
}

void GraphEllipse::Cls() {
    m_picture->Cls();
}

void GraphEllipse::Refresh() {
    m_picture->Refresh();
}

QString GraphEllipse::DrawGraph() {
    // Has to be a named object: it lives until the method returns and so spans the whole pipeline
    // run, where an unnamed one would end on this line.
    const PictureBox::Batch batch(*m_picture);
    const QString status = GraphPipeline(m_state, *m_picture).DrawGraph();
    // After a failed drawing the description stays that of the last successful one.
    if (status.isEmpty())
        m_picture->setAccessibleDescription(
            describeGraph(m_state.properties, m_state.ellipses.records()));
    return status;
}

QString GraphEllipse::DrawLegend(DrawingSurface& target) {
    return GraphLegend(m_state, *m_picture).DrawLegend(target);
}

void GraphEllipse::InitProperties() {
    // Resets the properties only; the ellipse records stay, and nothing is redrawn.
    m_state.properties = GraphProperties();
    m_picture->setPicture(QImage());
}

void GraphEllipse::ReadProperties(const PropertyBag& bag) {
    // WriteProperties takes its defaults from the same default-constructed struct, so reading and
    // writing agree on them. Fields are assigned directly, not through the setters, so SoilType
    // and FlowRate can be loaded outside run mode and send no signal.
    const GraphProperties defaults;
    GraphProperties& p = m_state.properties;
    p.EmitterDepth = bag.ReadProperty("EmitterDepth", defaults.EmitterDepth).toFloat();
    p.DrawBackground = bag.ReadProperty("DrawBackground", defaults.DrawBackground).toBool();
    p.AutoScaleX = bag.ReadProperty("AutoScaleX", defaults.AutoScaleX).toBool();
    p.AutoScaleY = bag.ReadProperty("AutoScaleY", defaults.AutoScaleY).toBool();
    p.MaxX = bag.ReadProperty("MaxX", defaults.MaxX).toFloat();
    p.MaxY = bag.ReadProperty("MaxY", defaults.MaxY).toFloat();
    p.XDecPlaces = static_cast<qint16>(bag.ReadProperty("XDecPlaces", defaults.XDecPlaces).toInt());
    p.YDecPlaces = static_cast<qint16>(bag.ReadProperty("YDecPlaces", defaults.YDecPlaces).toInt());
    p.MaxSim = static_cast<qint16>(bag.ReadProperty("MaxSim", defaults.MaxSim).toInt());
    p.LineWidth = bag.ReadProperty("LineWidth", defaults.LineWidth).toFloat();
    p.TimeScale = bag.ReadProperty("TimeScale", defaults.TimeScale).toString();
    p.SoilType = bag.ReadProperty("SoilType", defaults.SoilType).toString();
    p.FlowRate = bag.ReadProperty("FlowRate", defaults.FlowRate).toString();
    // Goes through the setter, so this is the one property whose loading emits PropertyChanged.
    setPicture(bag.ReadProperty("Picture", QImage()).value<QImage>());
    p.WaterContent = bag.ReadProperty("WaterContent", defaults.WaterContent).toString();
    p.EqualScale = bag.ReadProperty("EqualScale", defaults.EqualScale).toBool();
    p.AxisTitles = bag.ReadProperty("AxisTitles", defaults.AxisTitles).toBool();
    // Any stored number other than that of UsCustomary becomes Metric, so the enum cannot take a
    // value it does not define.
    p.Units = bag.ReadProperty("Units", static_cast<int>(defaults.Units)).toInt() ==
                      static_cast<int>(UnitSystem::UsCustomary)
                  ? UnitSystem::UsCustomary
                  : UnitSystem::Metric;
}

void GraphEllipse::WriteProperties(PropertyBag& bag) const {
    const GraphProperties defaults;
    const GraphProperties& p = m_state.properties;
    // Each key must be spelt as in ReadProperties, or the value would come back as its default.
    bag.WriteProperty("EmitterDepth", p.EmitterDepth, defaults.EmitterDepth);
    bag.WriteProperty("DrawBackground", p.DrawBackground, defaults.DrawBackground);
    bag.WriteProperty("AutoScaleX", p.AutoScaleX, defaults.AutoScaleX);
    bag.WriteProperty("AutoScaleY", p.AutoScaleY, defaults.AutoScaleY);
    bag.WriteProperty("MaxX", p.MaxX, defaults.MaxX);
    bag.WriteProperty("MaxY", p.MaxY, defaults.MaxY);
    bag.WriteProperty("XDecPlaces", p.XDecPlaces, defaults.XDecPlaces);
    bag.WriteProperty("YDecPlaces", p.YDecPlaces, defaults.YDecPlaces);
    bag.WriteProperty("MaxSim", p.MaxSim, defaults.MaxSim);
    bag.WriteProperty("LineWidth", p.LineWidth, defaults.LineWidth);
    bag.WriteProperty("TimeScale", p.TimeScale, defaults.TimeScale);
    bag.WriteProperty("SoilType", p.SoilType, defaults.SoilType);
    bag.WriteProperty("FlowRate", p.FlowRate, defaults.FlowRate);
    bag.WriteProperty("Picture", Picture(), QImage());
    bag.WriteProperty("WaterContent", p.WaterContent, defaults.WaterContent);
    bag.WriteProperty("EqualScale", p.EqualScale, defaults.EqualScale);
    bag.WriteProperty("AxisTitles", p.AxisTitles, defaults.AxisTitles);
    // Stored as a plain integer, the form in which ReadProperties compares it.
    bag.WriteProperty("Units", static_cast<int>(p.Units), static_cast<int>(defaults.Units));
}

// Picture1 keeps its proportion to the control, its font grows with the smaller of the two
// size ratios to the design size, and the graph is drawn again at the new size. A size of
// zero is passed over: its ratios would collapse the picture box for good.
void GraphEllipse::contextMenuEvent(QContextMenuEvent* event) {
    m_pictureMenu->popup(event->globalPos());
    // Accepting keeps the event from going on to the parent widget, which might open a menu of its
    // own.
    event->accept();
}

// The picture box gets its new geometry and font before DrawGraph, because the drawing takes its
// proportions from the picture's size.
void GraphEllipse::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const float w = twips(width());
    const float h = twips(height());
    if (w <= 0.0f || h <= 0.0f)
        return;
    // Ratios are to the last size, so the rectangle is scaled step by step. Going from 2895 to
    // 5790 twips wide gives 2, and the left margin of 30 becomes 60. Keeping it in fractional
    // twips stops pixel rounding from building up.
    const double rw = double(w) / m_lastWidth;
    const double rh = double(h) / m_lastHeight;
    // A control taller in proportion than the design is limited by its width, otherwise by its
    // height. At 5790 by 4335 the height decides, f is 1 and the font stays at 8; at 5790 by 8670
    // f is 2 and the font 16.
    const float f = (StartHeight / StartWidth <= float(double(h) / w)) ? float(w / StartWidth)
                                                                       : float(h / StartHeight);
    m_pictureTwips = QRectF(m_pictureTwips.left() * rw, m_pictureTwips.top() * rh,
                            m_pictureTwips.width() * rw, m_pictureTwips.height() * rh);
    placePicture();
    m_picture->setFontSize(BaseFontSize * f);
    m_picture->Refresh();
    m_picture->Cls();
    m_lastWidth = w;
    m_lastHeight = h;
    // A resize has nobody to tell: a drawing that fails shows as far as it got.
    ignoreStatus(DrawGraph());
}

// From the keyboard: Return, Enter or Space on the surface clicks it; while it has the focus,
// a frame in the highlight colour shows around it.
bool GraphEllipse::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picture)
        return QWidget::eventFilter(watched, event);
    if (isActivationKey(event)) {
        // Emits the signal a mouse click on the picture leads to, and returning true keeps the key
        // from the picture box.
        emit Click();
        return true;
    }
    if (pictureKey(event))
        return true;
    // The frame is painted by this widget, not by the picture box, so a focus change there has to
    // repaint here. The event itself still goes on to the picture box.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return false;
}

// Shift+F10 and Ctrl+C on the focused surface; a shortcut of the same keys elsewhere in the
// window does not take them from it.
bool GraphEllipse::pictureKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    // Qt delivers both event types let through above as QKeyEvent, which makes the cast valid.
    const auto* key = static_cast<QKeyEvent*>(event);
    // The modifiers must be Shift alone; Ctrl+Shift+F10 is not taken.
    const bool menuKey = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    const bool copyKey = key->matches(QKeySequence::Copy);
    if (!menuKey && !copyKey)
        return false;
    // Accepting the override makes Qt send the key as an ordinary press instead of triggering a
    // shortcut. The action waits for that press, so it happens once.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A key has no pointer position, so the menu opens at the middle of the picture.
    if (menuKey)
        m_pictureMenu->popup(m_picture->mapToGlobal(m_picture->rect().center()));
    else
        m_pictureMenu->copyPicture();
    return true;
}

void GraphEllipse::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    if (!m_picture->hasFocus())
        return;
    QPainter painter(this);
    // Cutting out the picture box leaves just the margin around it, so filling the whole rectangle
    // paints a frame.
    painter.setClipRegion(QRegion(rect()).subtracted(m_picture->geometry()));
    painter.fillRect(rect(), palette().brush(QPalette::Highlight));
}

void GraphEllipse::requireRunMode() const {
    // Callers run this before they change anything, so the exception leaves the state as it was.
    if (!m_userMode)
        throw NumberedError(ErrorNumbers::SetNotPermitted, QStringLiteral("Set not permitted"));
}

void GraphEllipse::placePicture() {
    const QRectF& t = m_pictureTwips;
    // Pixels are derived afresh from the twips on each call and never written back, so rounding
    // here does not affect later resizes.
    m_picture->setGeometry(twipsToPixels(t.left()), twipsToPixels(t.top()),
                           twipsToPixels(t.width()), twipsToPixels(t.height()));
}

void GraphEllipse::onPictureMouseMove(qint16 button, qint16 shift, float px, float py) {
    // Listeners receive the x and z of the graph point under the pointer, not the surface position
    // the picture box reports.
    const GraphPoint point = GraphPipeline::pointerPosition(m_state, *m_picture, px, py);
    emit MouseMove(button, shift, point.x, point.z);
}
