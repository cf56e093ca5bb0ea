/*
 * Draws group box borders itself and changes how combo box lists open, leaving the rest to a
 * proxied base style. For a group box, drawComplexControl() first draws the etched border around
 * the caption's place, then has the base style draw the remaining parts without a frame.
 */
#include "shell/SimulationWindowStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace {
constexpr int CaptionGap = 2; // pixels of the border left out on each side of the caption

// A grey line with a light line just inside it, from the caption's middle (or the top of a
// frame without caption) down.
void drawEtchedBorder(QPainter& painter, const QStyleOptionGroupBox& frame, const QRect& caption) {
    const int top = frame.text.isEmpty() ? 0 : caption.center().y();
    const QRect area = frame.rect.adjusted(0, top, -1, -1);
    painter.save();
    // The caption's place, widened by the gap on both sides, is clipped out, so neither line runs
    // through the text.
    painter.setClipRegion(
        QRegion(frame.rect).subtracted(caption.adjusted(-CaptionGap, 0, CaptionGap, 0)));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(frame.palette.color(QPalette::Dark));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(frame.palette.color(QPalette::Light));
    // A drawn rectangle covers one pixel more than its width: in a frame 100 pixels wide starting
    // at 0, the dark one covers columns 0 to 98 and this one 1 to 99.
    painter.drawRect(area.adjusted(1, 1, 0, 0));
    painter.restore();
}
} // namespace

// QProxyStyle takes ownership of its base style, so it gets a new style made by name and not the
// application's own object.
SimulationWindowStyle::SimulationWindowStyle()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(qApp);
}

SimulationWindowStyle* SimulationWindowStyle::instance() {
    // The pointer turns null when the application deletes the style, so a later call makes a new
    // one and does not return a dangling pointer.
    static QPointer<SimulationWindowStyle> style;
    if (!style)
        style = new SimulationWindowStyle();
    return style;
}

int SimulationWindowStyle::styleHint(StyleHint hint, const QStyleOption* option,
                                     const QWidget* widget, QStyleHintReturn* returnData) const {
    if (hint == SH_ComboBox_Popup)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void SimulationWindowStyle::drawComplexControl(ComplexControl control,
                                               const QStyleOptionComplex* option, QPainter* painter,
                                               const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    drawEtchedBorder(*painter, *frame, subControlRect(control, option, SC_GroupBoxLabel, widget));
    QStyleOptionGroupBox caption(*frame);
    // The frame is taken out of a copy, since the option is const; otherwise the base style would
    // draw its own border over the etched one.
    caption.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &caption, painter, widget);
}
