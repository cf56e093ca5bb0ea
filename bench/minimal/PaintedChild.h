#pragma once

#include <QWidget>
#include <functional>

// A child widget that paints a filled ellipse on white and calls back once, after its first
// paint.
class PaintedChild : public QWidget {
public:
    PaintedChild(std::function<void()> afterFirstPaint, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_afterFirstPaint;
};
