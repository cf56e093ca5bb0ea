#pragma once

#include "soils/HydraulicCurves.h"

#include <QPolygonF>
#include <QRectF>
#include <QWidget>
#include <optional>
#include <vector>

// A soil's retention curve θ(h) above its conductivity curve K(h), both over the suction |h|
// in cm on a logarithmic axis (0.1 to 100 000 cm), K on a logarithmic axis of ten decades below
// the decade above Ks, each with its axis titles and units. Without parameters it says what
// makes the curves appear.
class SoilCurvesView : public QWidget {
    Q_OBJECT
public:
    explicit SoilCurvesView(QWidget* parent = nullptr);

    // The soil to draw; none clears the curves.
    void showSoil(const std::optional<VanGenuchtenParameters>& parameters);
    bool hasCurves() const { return !m_curve.empty(); }

    // Where the plots and their curves are drawn in the widget's present size, in pixels.
    QRectF retentionPlot() const;
    QRectF conductivityPlot() const;
    QPolygonF retentionLine() const;
    QPolygonF conductivityLine() const;
    // The conductivity axis: the powers of ten at its bottom and top (cm/day).
    int lowestDecade() const { return m_topDecade - Decades; }
    int topDecade() const { return m_topDecade; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int Decades = 10;
    static constexpr QRgb RetentionColour = 0xff1f4fbf;
    static constexpr QRgb ConductivityColour = 0xffb02020;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double xOf(const QRectF& plot, double suction) const;
    double thetaY(const QRectF& plot, double theta) const;
    double conductivityY(const QRectF& plot, double conductivity) const;
    void drawSuctionAxis(QPainter& painter, const QRectF& plot, bool labelled) const;
    void drawRetentionAxis(QPainter& painter, const QRectF& plot) const;
    void drawConductivityAxis(QPainter& painter, const QRectF& plot) const;

    std::vector<HydraulicCurves::Point> m_curve;
    double m_thetaTop = 0.5; // the top of the θ axis
    int m_topDecade = 2;
};
