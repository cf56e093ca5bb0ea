#pragma once

#include <QString>

// Removes the files being written when the process is stopped by Ctrl+C (SIGINT), SIGTERM or
// SIGHUP, then ends it by that signal as it would have ended: an interrupted command leaves no
// half-written file behind. Files are added while they are written and removed from the list
// once complete or deleted.
class InterruptCleanup {
public:
    // Installs the signal handlers (once, from main).
    static void install();
    // Returns a slot for remove(); throws std::logic_error when all slots are taken.
    static int add(const QString& path);
    static void remove(int slot);
};
