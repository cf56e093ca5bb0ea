#pragma once

#include "shell/SimWindowRegistry.h"

#include <QtGlobal>

// The copy of the last mouse event the pointer watcher saw, in the layout of a mouse-hook
// record: pointer position (global, pixels), target window handle, hit-test code, extra
// information.
struct MouseHookInfo {
    qint32 x = 0;
    qint32 y = 0;
    qint32 hwnd = 0;
    qint32 wHitTestCode = 0;
    qint32 dwExtraInfo = 0;
};

// Process-wide state shared by the main frame and the simulation windows (user-interface
// thread only).
extern SimWindowRegistry colSimWindows; // open simulation windows, keyed by caption
extern qint16 intSimWindowCount;        // windows created since start-up; never decremented
extern qint32 lngMouseHook;             // handle of the most recently installed pointer watcher
extern qint32 lngWatchedGraph;          // graph surface whose pointer readout is watched
extern bool blnPointerLeft;             // set by the watcher when the pointer went elsewhere
extern MouseHookInfo udtMouseHookInfo;  // the last mouse event the watcher saw

// Number of simulation windows open at once at the most.
constexpr int MaxSimWindows = 4;
