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
