#pragma once

#include <QString>
#include <QWidget>
#include <functional>

// A child widget that paints a filled ellipse on white, and a caption over it when it has
// one, and calls back once, after its first paint.
class PaintedChild : public QWidget {
public:
    PaintedChild(QString caption, std::function<void()> afterFirstPaint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    std::function<void()> m_afterFirstPaint;
};
