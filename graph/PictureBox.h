#pragma once

#include "graph/DrawingSurface.h"
#include "graph/SurfaceStroke.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

class QPainter;
class QPicture;

// The retained picture box: everything drawn stays on its raster until Cls, and a vector
// recording of the same drawing is kept beside it for sharp printing. Surface units are the
// widget's logical pixels. Delivers pointer moves (also without a button), clicks, double
// clicks and focus loss as signals.
class PictureBox : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    QString kind() const override { return QStringLiteral("PictureBox"); }
    float ScaleWidth() const override { return static_cast<float>(width()); }
    float ScaleHeight() const override { return static_cast<float>(height()); }

    void Line(float x1, float y1, float x2, float y2, bool box = false) override;
    void Circle(float x, float y, float radius) override;
    void Circle(float x, float y, float radius, float start, float end, float aspect) override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;
    void Refresh() override;

    // The background picture; setting it clears the surface to show it.
    QImage Picture() const { return m_background; }
    void setPicture(const QImage& picture);
    // A vector recording of everything drawn since the last Cls, in surface units, with the
    // bounding rectangle (0, 0, ScaleWidth, ScaleHeight).
    QPicture Image() const;
    // The retained raster as shown on screen.
    QImage raster() const { return m_raster; }
    // A stable identity of this surface's window.
    qint32 hWnd() const { return m_handle; }

    // While one lives, the strokes drawn go through one painter on the raster instead of one
    // each: for a drawing of many strokes, such as a whole graph. Nothing reads the raster
    // meanwhile but the surface's own repaint.
    class Batch {
    public:
        explicit Batch(PictureBox& picture);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PictureBox& m_picture;
        bool m_outermost; // an inner batch leaves the painter to the outer one
    };

signals:
    void MouseMove(qint16 button, qint16 shift, float x, float y);
    void Click();
    void DblClick();
    void LostFocus();

protected:
    void drawText(float x, float y, const QString& text) override;
    void clearSurface() override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void apply(SurfaceStroke stroke);
    void fitRaster();
    void compactRecording();

    QImage m_raster;
    std::unique_ptr<QPainter> m_batchPainter; // open on m_raster while a Batch lives
    QImage m_background;
    std::vector<SurfaceStroke> m_strokes;
    size_t m_compactAt;
    qint32 m_handle;
    bool m_afterDoubleClick = false;
};
