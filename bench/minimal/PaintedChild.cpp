#include "PaintedChild.h"

#include <QPainter>

PaintedChild::PaintedChild(std::function<void()> afterFirstPaint, QWidget* parent)
    : QWidget(parent), m_afterFirstPaint(std::move(afterFirstPaint)) {}

void PaintedChild::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setBrush(Qt::darkCyan);
    painter.drawEllipse(rect().adjusted(10, 10, -10, -10));
    painter.end();
    if (m_afterFirstPaint)
        std::exchange(m_afterFirstPaint, nullptr)();
}
