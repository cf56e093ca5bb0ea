#pragma once

#include <QProxyStyle>

// The frame look of the simulation window: a frame draws its border as an etched line, through
// the middle of its caption when it has one, so that the controls placed inside by their
// design geometry stay clear of it. Everything else is the application's style.
class FrameCaptionStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, released with the application.
    static FrameCaptionStyle* instance();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    FrameCaptionStyle();
};
