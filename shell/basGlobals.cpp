/*
 * Defines the shared state once; the numbers and the flag start cleared.
 */
#include "shell/basGlobals.h"

SimWindowRegistry colSimWindows;
qint16 intSimWindowCount = 0;
qint32 lngMouseHook = 0;
qint32 lngWatchedGraph = 0;
bool blnPointerLeft = false;
MouseHookInfo udtMouseHookInfo;
