/*
 * Draws the background, the ellipse and any caption in one paint event, then ends the painter
 * before making the one-time call, so the callback never runs with painting still active.
 */
#include "bench/minimal/PaintedChild.h"

#include <QPainter>

PaintedChild::PaintedChild(QString caption, std::function<void()> afterFirstPaint, QWidget* parent)
    : QWidget(parent), m_caption(std::move(caption)),
      m_afterFirstPaint(std::move(afterFirstPaint)) {}

void PaintedChild::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setBrush(Qt::darkCyan);
    painter.drawEllipse(rect().adjusted(10, 10, -10, -10));
    if (!m_caption.isEmpty())
        painter.drawText(rect(), Qt::AlignCenter, m_caption);
    painter.end();
    // The member is emptied before the call, so neither a later paint nor one caused by the
    // callback itself can run it again.
    if (m_afterFirstPaint)
        std::exchange(m_afterFirstPaint, nullptr)();
}
