/*
 * Replaces four palette roles and leaves the others as they were.
 */
#include "shell/WindowColours.h"

#include <QPalette>
#include <QWidget>

void setWindowColours(QWidget* window, const QColor& background, const QColor& text) {
    QPalette colours = window->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, text);
    window->setPalette(colours);
    // Without this, a child widget would not paint its Window colour.
    window->setAutoFillBackground(true);
}
