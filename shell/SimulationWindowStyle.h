#pragma once

#include <QProxyStyle>

// The look of the simulation window's frames and lists. A frame draws its border as an etched
// line, through the middle of its caption when it has one, so that the controls placed inside
// by their design geometry stay clear of it. A list drops down below its box, a few entries at
// a time, instead of opening over it. Everything else is the application's style.
class SimulationWindowStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, released with the application.
    static SimulationWindowStyle* instance();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    SimulationWindowStyle();
};
