#pragma once

#include <QString>
#include <QtGlobal>

// A retained canvas the graph draws on, named by its kind ("PictureBox" or "Printer").
// Positions are in surface units: origin top-left, x to the right, y downward. The drawing
// state (colours, fill, line width, text position and font) lives here; each kind implements
// the primitives.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual QString kind() const = 0;
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    qint32 ForeColor() const { return m_foreColor; }
    void setForeColor(qint32 color) { m_foreColor = color; }
    qint32 FillColor() const { return m_fillColor; }
    void setFillColor(qint32 color) { m_fillColor = color; }
    // 0 solid, 1 transparent, 2 to 7 hatch patterns.
    qint16 FillStyle() const { return m_fillStyle; }
    void setFillStyle(qint16 style) { m_fillStyle = style; }
    // Whole pixels: a fractional width is rounded halves to even, and kept at least 1.
    qint16 DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(float width);
    float CurrentX() const { return m_currentX; }
    void setCurrentX(float x) { m_currentX = x; }
    float CurrentY() const { return m_currentY; }
    void setCurrentY(float y) { m_currentY = y; }
    float FontSize() const { return m_fontSize; }
    void setFontSize(float points);
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    bool FontItalic() const { return m_fontItalic; }
    void setFontItalic(bool italic) { m_fontItalic = italic; }

    // A segment from (x1, y1) to (x2, y2); with box, the rectangle with these corners,
    // outlined in ForeColor and, when FillStyle is solid, filled with FillColor.
    virtual void Line(float x1, float y1, float x2, float y2, bool box = false) = 0;
    // A full circle, filled with FillColor unless FillStyle is transparent.
    virtual void Circle(float x, float y, float radius) = 0;
    // An unfilled arc counter-clockwise from start to end (radians, 0 = positive x,
    // pi/2 = up); aspect = vertical radius / horizontal radius, and radius is the horizontal
    // radius when aspect < 1, the vertical one otherwise. On an ellipse the angles are
    // parametric; they agree with the polar angles on the axes (multiples of pi/2).
    virtual void Circle(float x, float y, float radius, float start, float end, float aspect) = 0;

    // Draws the text with its top-left corner at (CurrentX, CurrentY), then moves the text
    // position to the start of the next line.
    void Print(const QString& text);
    // Prints a number in its print form (see numberForm).
    void PrintNumber(float number) { Print(numberForm(number)); }
    virtual float TextWidth(const QString& text) const = 0;
    virtual float TextHeight(const QString& text) const = 0;

    // Clears the whole surface to its background and resets the text position to 0, 0.
    void Cls();
    // Shows the retained drawing on screen now.
    virtual void Refresh() = 0;

    // A number as printed: a leading space (or minus sign), no zero before the point
    // between -1 and 1, and a trailing space: " .3 ", "-.4 ", " 12 ".
    static QString numberForm(float number);

protected:
    virtual void drawText(float x, float y, const QString& text) = 0;
    virtual void clearSurface() = 0;

private:
    qint32 m_foreColor = 0;
    qint32 m_fillColor = 0;
    qint16 m_fillStyle = 1;
    qint16 m_drawWidth = 1;
    float m_currentX = 0.0f;
    float m_currentY = 0.0f;
    float m_fontSize = 8.0f;
    bool m_fontBold = false;
    bool m_fontItalic = false;
};
