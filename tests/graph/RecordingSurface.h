#pragma once

#include "graph/DrawingSurface.h"

#include <QList>
#include <QString>

// One recorded drawing operation with its arguments and the drawing state in force.
struct RecordedOp {
    QString name; // "Line", "Box", "Circle", "Arc", "Print", "Cls"
    QList<float> args;
    QString text;
    qint32 foreColor = 0;
    qint32 fillColor = 0;
    qint16 fillStyle = 0;
    qint16 drawWidth = 0;
    float fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
};

// A drawing surface that records every operation. Text is measured as charWidth per
// character and lineHeight per line at font size 8, both growing with the font size.
class RecordingSurface : public DrawingSurface {
public:
    RecordingSurface(QString kind, float width, float height, float charWidth = 10.0f,
                     float lineHeight = 20.0f);

    QString kind() const override { return m_kind; }
    float ScaleWidth() const override { return m_width; }
    float ScaleHeight() const override { return m_height; }
    void Line(float x1, float y1, float x2, float y2, bool box = false) override;
    void Circle(float x, float y, float radius) override;
    void Circle(float x, float y, float radius, float start, float end, float aspect) override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;
    void Refresh() override {}

    QList<RecordedOp> ops;
    QList<RecordedOp> named(const QString& name) const;
    QList<RecordedOp> printed(const QString& text) const;

protected:
    void drawText(float x, float y, const QString& text) override;
    void clearSurface() override;

private:
    void record(const QString& name, const QList<float>& args, const QString& text = QString());

    QString m_kind;
    float m_width;
    float m_height;
    float m_charWidth;
    float m_lineHeight;
};
