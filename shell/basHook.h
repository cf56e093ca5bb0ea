#pragma once

#include <QtGlobal>

class QEvent;
class QWidget;

// The pointer watcher: while installed, it sets blnPointerLeft as soon as a mouse event
// goes to a widget other than the watched graph surface (lngWatchedGraph), or the pointer
// leaves that surface. At most one watcher is installed: installing replaces the previous
// one, so every watcher installed is eventually removed.
void InstallPointerWatch();
void RemovePointerWatch();
bool PointerWatchInstalled();

// One mouse event of the user-interface thread, seen by the installed watcher: records it
// in udtMouseHookInfo and raises blnPointerLeft when it concerns another widget. Never
// clears the flag and never swallows the event.
void PointerWatchProc(const QWidget* target, const QEvent* event);

// The window handle the watcher compares with lngWatchedGraph for a widget.
qint32 widgetHandle(const QWidget* widget);
