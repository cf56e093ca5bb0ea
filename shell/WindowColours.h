#pragma once

class QColor;
class QWidget;

// Gives a window a background of its own together with the text colour that goes with it,
// for the window and for the text boxes in it, so that its texts stay readable whatever
// colours the desktop uses.
void setWindowColours(QWidget* window, const QColor& background, const QColor& text);
