#pragma once

#include <QString>

class frmMDIMain;

// Prepares the main frame before it is shown: the program-wide help file setting, the
// toolbar's images and buttons. Returns "".
[[nodiscard]] QString InitMainFrame(frmMDIMain* frame);

// Fills the frame's image lists from the program's resources; returns "".
[[nodiscard]] QString LoadToolbarImages(frmMDIMain* frame);

// Adds the toolbar's buttons (separators, keys, images, tooltips and descriptions); returns "".
[[nodiscard]] QString CreateToolbarButtons(frmMDIMain* frame);

// Creates, numbers, loads and registers a simulation window (not shown) and updates the
// frame's commands; key receives the window's caption, or "" when none was created (four
// windows are open). Returns "".
[[nodiscard]] QString NewSimulationWindow(frmMDIMain* frmParent, QString& key);
