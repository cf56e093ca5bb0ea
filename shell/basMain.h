#pragma once

#include <memory>

class frmMDIMain;

// What start-up leaves behind: the shown main frame with its two simulation windows, or no
// frame when the program is to end at once with exitCode (the disclaimer was declined, or
// the simulation database could not be read).
struct StartUp {
    std::unique_ptr<frmMDIMain> frame;
    int exitCode = 0;
};

// The program's start-up steps: disclaimer, main frame, two simulation windows side by side.
StartUp Main();

// The steps of Main in their three stages, for callers that time or watch a stage:
// the disclaimer (step 1; true when accepted), the main frame with its two simulation windows
// shown and the first one focused (steps 2 to 7), and the pause and the side-by-side
// arrangement (steps 8 and 9).
bool ShowDisclaimer();
StartUp OpenMainFrame();
void ArrangeFirstWindows(frmMDIMain& frame);
