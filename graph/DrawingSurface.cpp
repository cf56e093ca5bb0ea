/*
 * Keeps line width, font size and text position usable and turns numbers into their printed form,
 * while the actual drawing goes to each kind's drawText and clearSurface.
 */
#include "graph/DrawingSurface.h"

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

void DrawingSurface::setDrawWidth(float width) {
    // NaN or infinity becomes 1, and clamping before the cast keeps a huge width within qint16.
    // 2.5 rounds to 2; 0.3 rounds to 0 and is raised to 1.
    const double rounded = std::isfinite(width) ? roundHalfEven(width) : 1.0;
    m_drawWidth = static_cast<qint16>(
        std::clamp(rounded, 1.0, static_cast<double>(std::numeric_limits<qint16>::max())));
}

void DrawingSurface::setFontSize(float points) {
    // A font needs a positive size; keep the last one otherwise.
    if (std::isfinite(points) && points > 0.0f)
        m_fontSize = points;
}

void DrawingSurface::Print(const QString& text) {
    drawText(m_currentX, m_currentY, text);
    m_currentY = static_cast<float>(m_currentY + static_cast<double>(TextHeight(text)));
    m_currentX = 0.0f;
}

void DrawingSurface::Cls() {
    clearSurface();
    m_currentX = 0.0f;
    m_currentY = 0.0f;
}

QString DrawingSurface::numberForm(float number) {
    QString digits = floatText(std::fabs(number));
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    // The digits come from the absolute value, so the sign is added here.
    const bool negative = number < 0.0f && digits != QLatin1String("0");
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}
