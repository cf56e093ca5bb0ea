#include "graph/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QRegion>

namespace {

constexpr double UnitsPerInch = 96.0; // surface units are logical pixels
constexpr size_t CompactionStart = 512;

qint16 buttonState(Qt::MouseButtons buttons) {
    return static_cast<qint16>((buttons & Qt::LeftButton ? 1 : 0) |
                               (buttons & Qt::RightButton ? 2 : 0) |
                               (buttons & Qt::MiddleButton ? 4 : 0));
}

qint16 shiftState(Qt::KeyboardModifiers modifiers) {
    return static_cast<qint16>((modifiers & Qt::ShiftModifier ? 1 : 0) |
                               (modifiers & Qt::ControlModifier ? 2 : 0) |
                               (modifiers & Qt::AltModifier ? 4 : 0));
}

qint32 nextHandle() {
    static qint32 handle = 0x10000;
    return ++handle;
}

// The pixels a solid box paints over, edges rounded the same way for neighbouring boxes so
// that bands sharing an edge leave no gap between them.
QRect coveredPixels(const QRectF& rect) {
    const QPoint topLeft(qRound(rect.left()), qRound(rect.top()));
    const QPoint bottomRight(qRound(rect.right()), qRound(rect.bottom()));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// Whether what a stroke shows of itself on the surface is all painted over.
bool isCovered(const QRegion& covered, const QRectF& bounds, const QRectF& surface) {
    const QRectF visible = bounds.intersected(surface);
    if (visible.isEmpty())
        return true;
    const QRect pixels = visible.toAlignedRect();
    // Most answers follow from the covered area's bounds alone, without region arithmetic.
    if (!covered.boundingRect().contains(pixels))
        return false;
    if (covered.rectCount() == 1)
        return true;
    return QRegion(pixels).subtracted(covered).isEmpty();
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent), m_compactAt(CompactionStart), m_handle(nextHandle()) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitRaster();
}

PictureBox::~PictureBox() = default;

void PictureBox::Line(float x1, float y1, float x2, float y2, bool box) {
    apply(box ? SurfaceStrokes::box(*this, x1, y1, x2, y2)
              : SurfaceStrokes::line(*this, x1, y1, x2, y2));
}

void PictureBox::Circle(float x, float y, float radius) {
    apply(SurfaceStrokes::circle(*this, x, y, radius));
}

void PictureBox::Circle(float x, float y, float radius, float start, float end, float aspect) {
    apply(SurfaceStrokes::arc(*this, x, y, radius, start, end, aspect));
}

float PictureBox::TextWidth(const QString& text) const {
    return SurfaceStrokes::textWidth(*this, text, UnitsPerInch, m_raster);
}

float PictureBox::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return SurfaceStrokes::textHeight(*this, UnitsPerInch, m_raster);
}

void PictureBox::Refresh() {
    repaint();
}

void PictureBox::setPicture(const QImage& picture) {
    m_background = picture;
    Cls();
}

QPicture PictureBox::Image() const {
    QPicture recording;
    QPainter painter(&recording);
    for (const SurfaceStroke& stroke : m_strokes)
        stroke.paint(painter);
    painter.end();
    recording.setBoundingRect(QRect(0, 0, width(), height()));
    return recording;
}

void PictureBox::drawText(float x, float y, const QString& text) {
    apply(SurfaceStrokes::text(*this, x, y, text, UnitsPerInch));
}

void PictureBox::clearSurface() {
    m_strokes.clear();
    m_compactAt = CompactionStart;
    apply(SurfaceStrokes::clear(QRectF(0, 0, width(), height()), m_background));
}

void PictureBox::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event);
    fitRaster();
    QPainter painter(this);
    painter.drawImage(0, 0, m_raster);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRaster();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    emit MouseMove(buttonState(event->buttons()), shiftState(event->modifiers()),
                   static_cast<float>(position.x()), static_cast<float>(position.y()));
}

// The press is the surface's own: passed on to the windows around it, it would read as
// the pointer having left the surface.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    m_afterDoubleClick = false;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // The release that ends a double click raises no second click.
    const bool click = event->button() == Qt::LeftButton && !m_afterDoubleClick &&
                       rect().contains(event->position().toPoint());
    m_afterDoubleClick = false;
    if (click)
        emit Click();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_afterDoubleClick = true;
    emit DblClick();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    emit LostFocus();
}

PictureBox::Batch::Batch(PictureBox& picture)
    : m_picture(picture), m_outermost(!picture.m_batchPainter) {
    if (!m_outermost)
        return;
    m_picture.fitRaster();
    m_picture.m_batchPainter = std::make_unique<QPainter>(&m_picture.m_raster);
}

PictureBox::Batch::~Batch() {
    if (m_outermost)
        m_picture.m_batchPainter.reset();
}

void PictureBox::apply(SurfaceStroke stroke) {
    if (m_batchPainter) {
        stroke.paint(*m_batchPainter);
    } else {
        fitRaster();
        QPainter painter(&m_raster);
        stroke.paint(painter);
    }
    m_strokes.push_back(std::move(stroke));
    if (m_strokes.size() >= m_compactAt)
        compactRecording();
    update();
}

// The raster follows the widget's size at the screen's device-pixel ratio, so that the graph
// is as sharp as the widgets around it. On a resize what was drawn stays and new area is
// white; on a new ratio (the window moved to another screen) the recording is drawn again.
void PictureBox::fitRaster() {
    if (m_batchPainter)
        return; // the batch's painter holds the raster; it is fitted again after the batch
    const qreal ratio = devicePixelRatioF();
    const QSize wanted = size().expandedTo(QSize(1, 1));
    const bool sameRatio = m_raster.devicePixelRatio() == ratio;
    if (!m_raster.isNull() && sameRatio && m_raster.deviceIndependentSize() == QSizeF(wanted))
        return;
    QImage raster((QSizeF(wanted) * ratio).toSize(), QImage::Format_RGB32);
    raster.setDevicePixelRatio(ratio);
    raster.setDotsPerMeterX(3780); // 96 dots per inch: one surface unit per logical pixel
    raster.setDotsPerMeterY(3780);
    raster.fill(Qt::white);
    QPainter painter(&raster);
    if (sameRatio) {
        painter.drawImage(0, 0, m_raster);
    } else {
        for (const SurfaceStroke& stroke : m_strokes)
            stroke.paint(painter);
    }
    painter.end();
    m_raster = raster;
}

// Drawing over the same areas again and again (every graph repaints all of them) would let
// the recording grow without end: drop the strokes that later opaque boxes paint over.
void PictureBox::compactRecording() {
    const QRectF surface(0, 0, width(), height());
    QRegion covered;
    std::vector<bool> kept(m_strokes.size());
    for (size_t i = m_strokes.size(); i-- > 0;) {
        const SurfaceStroke& stroke = m_strokes[i];
        if (isCovered(covered, stroke.bounds, surface))
            continue;
        if (!stroke.cover.isEmpty())
            covered += coveredPixels(stroke.cover.intersected(surface));
        kept[i] = true;
    }
    size_t next = 0;
    for (size_t i = 0; i < m_strokes.size(); ++i) {
        if (kept[i] && next++ != i)
            m_strokes[next - 1] = std::move(m_strokes[i]);
    }
    m_strokes.resize(next);
    m_compactAt = std::max(CompactionStart, 2 * m_strokes.size());
}
