/*
 * Paints one page picture scaled and centred. setPicture stores it and asks for a repaint, and
 * paintEvent takes its target from pictureRect, so the reported and the drawn place agree.
 */
#include "output/PreviewPageArea.h"

#include <QPainter>

namespace {
constexpr int Border = 8;
}

PreviewPageArea::PreviewPageArea(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PreviewPageArea::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

QImage PreviewPageArea::picture() const {
    return m_picture;
}

QRect PreviewPageArea::pictureRect() const {
    if (m_picture.isNull())
        return QRect();
    // An area of 416 by 316 leaves room for 400 by 300, where an 800 by 400 picture becomes 400 by
    // 200.
    const QRect room = rect().adjusted(Border, Border, -Border, -Border);
    const QSize size = m_picture.size().scaled(room.size(), Qt::KeepAspectRatio);
    return QRect(QPoint(0, 0), size).translated(room.center() - QRect(QPoint(0, 0), size).center());
}

void PreviewPageArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    const QRect target = pictureRect();
    if (target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(target.translated(3, 3), QColor(0, 0, 0, 80));
    painter.drawImage(target, m_picture);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's size, hence the shrinking.
    painter.drawRect(target.adjusted(0, 0, -1, -1));
}
