#pragma once

class QMdiArea;
class QMdiSubWindow;
class QSize;
class QString;

// Side by side: every open window that is not minimised gets an equal share of the client
// area's width and its height above the minimised windows' bars, in the order the windows
// were created, but never less than the smallest size a window takes. Windows that do not
// fit run on past the client area's edge, where its scroll bars reach them; the minimised
// windows' bars line up below the tiled windows, covering none of them.
void tileSubWindowsVertically(QMdiArea* area, const QSize& smallest);

// A cascade: each window one title bar lower and further right than the one before, all of
// one size, the active window in front; the minimised windows' bars line up below them, in
// front, covered by none.
void cascadeSubWindows(QMdiArea* area);

// While the window is minimised its title bar, too short for the whole title, starts with
// the window's number (the title's last word): "2: Ombrix Simulation 2"; restored, it shows
// its widget's title again.
void showNumberWhenMinimised(QMdiSubWindow* window);
QString minimisedTitle(const QString& title);

// Moves a window that has just been shown inside the visible client area, along the cascade's
// diagonal to the first place clear of the corners of the windows already there; where none
// inside is clear (a window about as large as the area), as far along as it fits.
void placeNewSubWindow(QMdiArea* area, QMdiSubWindow* window);
