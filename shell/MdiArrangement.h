#pragma once

class QMdiArea;

// Side by side: every open, not minimised sub-window gets the full height of the client
// area and an equal share of its width, in the order the windows were created.
void tileSubWindowsVertically(QMdiArea* area);

// A cascade: each window one title bar lower and further right than the one before, all of
// one size, the active window in front.
void cascadeSubWindows(QMdiArea* area);
