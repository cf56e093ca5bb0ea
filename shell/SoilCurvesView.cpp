/*
 * Draws two plots, one above the other, that share a logarithmic suction axis. showSoil() samples
 * the curves once and fixes the tops of the vertical axes; the samples stay in physical units, and
 * xOf(), thetaY() and conductivityY() turn them into pixels whenever they are drawn or asked for.
 * The plots' rectangles follow from the widget's present size, so a resize needs no new samples.
 * An empty m_curve stands for having no soil, and paintEvent() then draws a hint in place of the
 * axes.
 */
#include "shell/SoilCurvesView.h"

#include <QCoreApplication>
#include <QPainter>
#include <cmath>

namespace {
// The one sample beyond 6 × 20 = 120 closes the last interval, so both ends of the axis are
// sampled.
constexpr int Samples = 121; // 20 a decade over the six decades of suction
// In pixels. The left margin holds the numbers and the upright title, the gap parts the two plots,
// and the bottom margin holds the suction numbers with the axis title under them.
constexpr int LeftMargin = 58, RightMargin = 20, TopMargin = 10, Gap = 44, BottomMargin = 40;

// Writes 0.1 to 1000 in full and other powers with superscripts: 3 gives "1000", 4 gives "10⁴" and
// -5 gives "10⁻⁵".
QString powerOfTen(int exponent) {
    if (exponent >= -1 && exponent <= 3)
        return QString::number(std::pow(10.0, exponent));
    // Indexed by the digit's value, so the ten characters must stay in the order 0 to 9.
    static const QString superscripts = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString digits;
    for (const QChar digit : QString::number(std::abs(exponent)))
        digits += superscripts.at(digit.digitValue());
    return QStringLiteral("10") + (exponent < 0 ? QStringLiteral("⁻") : QString()) + digits;
}

double logOf(double value) {
    return std::log10(value);
}

// The title of a vertical axis, written upwards beside it.
void drawVerticalTitle(QPainter& painter, const QRectF& plot, const QString& title) {
    painter.save();
    // The origin moves to the middle of the plot's height and the turn makes x run up the screen,
    // so a rectangle centred on x = 0 centres the title beside the plot. It reaches 20 pixels past
    // either end for a title longer than a low plot.
    painter.translate(painter.fontMetrics().height() * 0.2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-plot.height() / 2 - 20, 0, plot.height() + 40, painter.fontMetrics().height()),
        Qt::AlignHCenter | Qt::AlignTop, title);
    painter.restore();
}
} // namespace

SoilCurvesView::SoilCurvesView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picCurves"));
    setAccessibleName(
        QCoreApplication::translate("SoilCurvesView", "Retention and conductivity curves"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Its width stays as the fields beside it change, so the dialog does not jump.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize SoilCurvesView::sizeHint() const {
    return {340, 420};
}

QSize SoilCurvesView::minimumSizeHint() const {
    return {260, 300};
}

void SoilCurvesView::showSoil(const std::optional<VanGenuchtenParameters>& parameters) {
    // With no parameters the axis tops keep their former values; nothing is drawn from them while
    // the curve is empty.
    m_curve.clear();
    if (parameters) {
        m_curve = HydraulicCurves::sample(*parameters, Samples);
        // Rounds θs up to a tenth: 0.43 gives 0.5. The 1e-9 stops a rounding error from lifting a
        // θs of a whole tenth to the next one, and the least top of 0.1 keeps thetaY() from
        // dividing by zero.
        m_thetaTop = std::max(0.1, std::ceil(parameters->thetaS * 10.0 - 1e-9) / 10.0);
        // The power of ten at or above the saturated conductivity: 24.96 has the logarithm 1.397,
        // so the top is 2 (100 cm/day) and the bottom, ten decades lower, is -8. A value of
        // exactly 100 stays at 2.
        m_topDecade =
            int(std::ceil(logOf(HydraulicCurves::saturatedConductivity(*parameters)) - 1e-9));
    }
    update();
}

QRectF SoilCurvesView::retentionPlot() const {
    // Both plots get half of what the margins and the gap leave: a widget 420 high gives (420 - 10
    // - 44 - 40) / 2 = 163 pixels each.
    const double height = (this->height() - TopMargin - Gap - BottomMargin) / 2.0;
    return {double(LeftMargin), double(TopMargin), double(width() - LeftMargin - RightMargin),
            height};
}

QRectF SoilCurvesView::conductivityPlot() const {
    const QRectF top = retentionPlot();
    return top.translated(0, top.height() + Gap);
}

double SoilCurvesView::xOf(const QRectF& plot, double suction) const {
    const double low = logOf(HydraulicCurves::LowestSuction);
    const double high = logOf(HydraulicCurves::HighestSuction);
    // Equal ratios of suction take equal widths: on an axis from 0.1 to 100 000 cm, 10 cm lies two
    // decades of six along, a third of the width. The suction must be above zero.
    return plot.left() + plot.width() * (logOf(suction) - low) / (high - low);
}

double SoilCurvesView::thetaY(const QRectF& plot, double theta) const {
    return plot.bottom() - plot.height() * theta / m_thetaTop;
}

double SoilCurvesView::conductivityY(const QRectF& plot, double conductivity) const {
    // Zero has no logarithm, so it is placed one decade under the axis, where the clipping hides
    // it. With the top at 2, a conductivity of 1 lies 8 decades above the bottom, at 8/10 of the
    // height.
    const double decades = conductivity > 0 ? logOf(conductivity) - lowestDecade() : -1.0;
    return plot.bottom() - plot.height() * decades / Decades;
}

QPolygonF SoilCurvesView::retentionLine() const {
    const QRectF plot = retentionPlot();
    QPolygonF line;
    for (const HydraulicCurves::Point& point : m_curve)
        line << QPointF(xOf(plot, point.suction), thetaY(plot, point.theta));
    return line;
}

QPolygonF SoilCurvesView::conductivityLine() const {
    const QRectF plot = conductivityPlot();
    QPolygonF line;
    // Pixels grow downwards, so std::min limits how far below the plot a point can fall while the
    // line still leaves through the bottom edge.
    for (const HydraulicCurves::Point& point : m_curve)
        line << QPointF(xOf(plot, point.suction),
                        std::min(conductivityY(plot, point.conductivity), plot.bottom() + 1e4));
    return line;
}

void SoilCurvesView::drawSuctionAxis(QPainter& painter, const QRectF& plot, bool labelled) const {
    const QFontMetrics metrics(font());
    // The powers of ten from 0.1 to 100 000 cm, both ends of the axis included.
    for (int exponent = -1; exponent <= 5; ++exponent) {
        const double x = xOf(plot, std::pow(10.0, exponent));
        painter.setPen(QColor(220, 220, 220));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        // The upper plot has the same grid and ticks, and its numbers are read from the lower one.
        if (!labelled)
            continue;
        const QString text = powerOfTen(exponent);
        painter.drawText(QRectF(x - 30, plot.bottom() + 4, 60, metrics.height()), Qt::AlignHCenter,
                         text);
    }
    if (labelled)
        painter.drawText(
            QRectF(plot.left(), plot.bottom() + 4 + metrics.height(), plot.width(),
                   metrics.height()),
            Qt::AlignHCenter,
            QCoreApplication::translate("SoilCurvesView", "Suction |h| (cm), log scale"));
}

void SoilCurvesView::drawRetentionAxis(QPainter& painter, const QRectF& plot) const {
    const QFontMetrics metrics(font());
    // m_thetaTop is a whole number of tenths, and lround() gets that number back despite binary
    // fractions. Up to 0.6 each tenth is numbered, above that every other one: a top of 0.8 shows
    // 0, 0.2, 0.4, 0.6 and 0.8.
    const int steps = int(std::lround(m_thetaTop * 10));
    for (int step = 0; step <= steps; ++step) {
        const double y = thetaY(plot, step / 10.0);
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        if (steps <= 6 || step % 2 == 0)
            painter.drawText(
                QRectF(0, y - metrics.height() / 2.0, plot.left() - 6, metrics.height()),
                Qt::AlignRight | Qt::AlignVCenter, QString::number(step / 10.0));
    }
    drawVerticalTitle(painter, plot, QCoreApplication::translate("SoilCurvesView", "θ (cm³/cm³)"));
}

void SoilCurvesView::drawConductivityAxis(QPainter& painter, const QRectF& plot) const {
    const QFontMetrics metrics(font());
    for (int exponent = lowestDecade(); exponent <= m_topDecade; ++exponent) {
        const double y = conductivityY(plot, std::pow(10.0, exponent));
        painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        // Counted from the top, so the highest power is numbered whether it is odd or even: 2, 0,
        // -2 and so on down to -8.
        if ((m_topDecade - exponent) % 2 == 0)
            painter.drawText(
                QRectF(0, y - metrics.height() / 2.0, plot.left() - 6, metrics.height()),
                Qt::AlignRight | Qt::AlignVCenter, powerOfTen(exponent));
    }
    drawVerticalTitle(painter, plot,
                      QCoreApplication::translate("SoilCurvesView", "K (cm/day), log scale"));
}

void SoilCurvesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_curve.empty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(
            rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("SoilCurvesView",
                                        "The retention and conductivity curves show here once "
                                        "θr, θs, α, n and Ks are valid."));
        return;
    }
    const QRectF top = retentionPlot(), bottom = conductivityPlot();
    drawSuctionAxis(painter, top, false);
    drawSuctionAxis(painter, bottom, true);
    // The two axes and frames below draw with the painter's current pen and set none themselves.
    painter.setPen(palette().color(QPalette::Text));
    drawRetentionAxis(painter, top);
    drawConductivityAxis(painter, bottom);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(top);
    painter.drawRect(bottom);
    // Smoothing is for the curves; the straight axis lines above are drawn without it to stay
    // sharp.
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& [plot, line, colour] :
         {std::tuple{top, retentionLine(), RetentionColour},
          std::tuple{bottom, conductivityLine(), ConductivityColour}}) {
        painter.save();
        // The conductivity line can run far below its plot, so each curve is cut at its own frame;
        // restore() takes the clip and the pen away again.
        painter.setClipRect(plot);
        painter.setPen(QPen(QColor::fromRgb(colour), 2));
        painter.drawPolyline(line);
        painter.restore();
    }
}
