#pragma once

#include "graph/GraphState.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

class DrawingSurface;
class GraphPictureMenu;
class PictureBox;
class PropertyBag;
class QPicture;

// The wetting-pattern graph control: holds the ellipse records and the graph properties and
// draws the cross-section on its picture box Picture1. Properties report each write with
// PropertyChanged; SoilType and FlowRate may only be written in run mode (error 387
// otherwise). A newly constructed control is in run mode. The surface takes the keyboard
// focus; Return, Enter or Space on it raise Click as a click does, Shift+F10 opens the picture
// menu as the menu key does, and Ctrl+C copies the picture. To assistive technology
// the surface is the picture "Wetting pattern", described in words after each drawing.
class GraphEllipse : public QWidget {
    Q_OBJECT
public:
    explicit GraphEllipse(QWidget* parent = nullptr);
    ~GraphEllipse() override;

    bool DrawBackground() const { return m_state.properties.DrawBackground; }
    void setDrawBackground(bool New_DrawBackground);
    float EmitterDepth() const { return m_state.properties.EmitterDepth; }
    void setEmitterDepth(float New_EmitterDepth);
    bool AutoScaleX() const { return m_state.properties.AutoScaleX; }
    void setAutoScaleX(bool New_AutoScaleX);
    bool AutoScaleY() const { return m_state.properties.AutoScaleY; }
    void setAutoScaleY(bool New_AutoScaleY);
    float MaxX() const { return m_state.properties.MaxX; }
    void setMaxX(float New_MaxX);
    float MaxY() const { return m_state.properties.MaxY; }
    void setMaxY(float New_MaxY);
    qint16 XDecPlaces() const { return m_state.properties.XDecPlaces; }
    void setXDecPlaces(qint16 New_XDecPlaces);
    qint16 YDecPlaces() const { return m_state.properties.YDecPlaces; }
    void setYDecPlaces(qint16 New_YDecPlaces);
    qint16 MaxSim() const { return m_state.properties.MaxSim; }
    void setMaxSim(qint16 New_MaxSim);
    float LineWidth() const { return m_state.properties.LineWidth; }
    void setLineWidth(float New_LineWidth);
    QString TimeScale() const { return m_state.properties.TimeScale; }
    void setTimeScale(const QString& New_TimeScale);
    QString SoilType() const { return m_state.properties.SoilType; }
    void setSoilType(const QString& New_SoilType); // throws NumberedError 387 in design mode
    QString FlowRate() const { return m_state.properties.FlowRate; }
    void setFlowRate(const QString& New_FlowRate); // throws NumberedError 387 in design mode
    QString WaterContent() const { return m_state.properties.WaterContent; }
    void setWaterContent(const QString& New_WaterContent);
    bool EqualScale() const { return m_state.properties.EqualScale; }
    void setEqualScale(bool New_EqualScale);
    bool AxisTitles() const { return m_state.properties.AxisTitles; }
    void setAxisTitles(bool New_AxisTitles);
    UnitSystem Units() const { return m_state.properties.Units; }
    void setUnits(UnitSystem New_Units);
    QImage Picture() const;
    void setPicture(const QImage& New_Picture);

    QPicture Image() const;
    // A file name for the picture from the case it shows: soil, flow and longest time, as
    // "Sandy Loam 2 Lph 24 h" (the flow in gph in US units); characters a file name may not
    // hold become "-". "" when no graph is drawn.
    QString PictureName() const;
    qint32 hWnd() const;
    qint16 EllipseCount() const;
    // Copies of the records in the order they were added (for readers such as tests).
    QList<clsData> Ellipses() const { return m_state.ellipses.records(); }

    [[nodiscard]] QString AddEllipse(const clsData& record);
    // The colour map drawn behind the outlines from the next drawing; an empty one removes it.
    void setColourMap(const ColourMap& map) { m_state.colourMap = map; }
    const ColourMap& colourMap() const { return m_state.colourMap; }
    // The interfaces of a layered soil marked from the next drawing; none for a uniform soil.
    void setInterfaces(const std::vector<SoilInterface>& interfaces) {
        m_state.interfaces = interfaces;
    }
    const std::vector<SoilInterface>& interfaces() const { return m_state.interfaces; }
    // What the axes' titles name, and where emitters are marked, from the next drawing; by
    // default the cross-section's distance and depth, and the one emitter under the centre.
    void setAxisNames(const AxisNames& names) { m_state.axisNames = names; }
    const AxisNames& axisNames() const { return m_state.axisNames; }
    void setEmitterMarks(const EmitterMarks& marks) { m_state.emitters = marks; }
    const EmitterMarks& emitterMarks() const { return m_state.emitters; }
    [[nodiscard]] QString RemoveAllEllipses();
    void Cls();
    void Refresh();
    [[nodiscard]] QString DrawGraph();
    [[nodiscard]] QString DrawLegend(DrawingSurface& target);

    // The host's side: the run-mode flag and the property store.
    bool UserMode() const { return m_userMode; }
    void setUserMode(bool runMode) { m_userMode = runMode; }
    void InitProperties();
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

signals:
    void MouseMove(qint16 Button, qint16 Shift, float x, float y);
    void Click();
    void DblClick();
    void GraphLostFocus();
    // A property was written; the host saves it with the others.
    void PropertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool pictureKey(QEvent* event);
    // The right button (or the menu key) offers the picture: copy it, or save it in a file.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    template <typename T> void store(T& field, const T& value, const char* name);
    void requireRunMode() const;
    void placePicture();
    void onPictureMouseMove(qint16 button, qint16 shift, float px, float py);

    GraphState m_state;
    PictureBox* m_picture; // owned as a child widget
    GraphPictureMenu* m_pictureMenu;
    QRectF m_pictureTwips; // Picture1's Left, Top, Width and Height in twips
    float m_lastWidth;     // outer size in twips at the previous resize
    float m_lastHeight;
    bool m_userMode = true;
};
