/*
 * Stands in for a real drawing target in tests: instead of painting, the drawing calls end in
 * record(), which appends an entry to ops with the pen, fill and font state of that moment. Tests
 * then read ops directly or filter it by operation name or printed text. Text sizes come from two
 * fixed measures, so expected positions do not depend on installed fonts.
 */
#include "tests/graph/RecordingSurface.h"

RecordingSurface::RecordingSurface(QString kind, float width, float height, float charWidth,
                                   float lineHeight)
    : m_kind(std::move(kind)), m_width(width), m_height(height), m_charWidth(charWidth),
      m_lineHeight(lineHeight) {}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, bool box) {
    record(box ? QStringLiteral("Box") : QStringLiteral("Line"), {x1, y1, x2, y2});
}

void RecordingSurface::Circle(float x, float y, float radius) {
    record(QStringLiteral("Circle"), {x, y, radius});
}

void RecordingSurface::Circle(float x, float y, float radius, float start, float end,
                              float aspect) {
    record(QStringLiteral("Arc"), {x, y, radius, start, end, aspect});
}

// Four characters at charWidth 10 and font size 16 give 4 * 10 * 16 / 8 = 80; empty text gives 0.
float RecordingSurface::TextWidth(const QString& text) const {
    return static_cast<float>(text.size()) * m_charWidth * FontSize() / 8.0f;
}

// The text does not count: empty or multi-line text has the height of one line.
float RecordingSurface::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return m_lineHeight * FontSize() / 8.0f;
}

QList<RecordedOp> RecordingSurface::named(const QString& name) const {
    QList<RecordedOp> found;
    for (const RecordedOp& op : ops) {
        if (op.name == name)
            found.append(op);
    }
    return found;
}

QList<RecordedOp> RecordingSurface::printed(const QString& text) const {
    QList<RecordedOp> found;
    for (const RecordedOp& op : named(QStringLiteral("Print"))) {
        if (op.text == text)
            found.append(op);
    }
    return found;
}

void RecordingSurface::drawText(float x, float y, const QString& text) {
    record(QStringLiteral("Print"), {x, y}, text);
}

// A clear is one more entry; ops keeps what was recorded before it.
void RecordingSurface::clearSurface() {
    record(QStringLiteral("Cls"), {});
}

void RecordingSurface::record(const QString& name, const QList<float>& args, const QString& text) {
    RecordedOp op;
    op.name = name;
    op.args = args;
    op.text = text;
    op.foreColor = ForeColor();
    op.fillColor = FillColor();
    op.fillStyle = FillStyle();
    op.drawWidth = DrawWidth();
    op.fontSize = FontSize();
    op.fontBold = FontBold();
    op.fontItalic = FontItalic();
    ops.append(op);
}
