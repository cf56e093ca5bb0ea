#pragma once

#include <QString>

// Removes the files being written when the process is stopped by Ctrl+C (SIGINT), SIGTERM or
// SIGHUP, then ends it by that signal as it would have ended: an interrupted command leaves no
// half-written file behind. Files are added while they are written and removed from the list
// once complete or deleted. Work that must not be cut short, such as a database's commit,
// holds the signals off for its time with a Deferral.
class InterruptCleanup {
public:
    // While one lives, a signal that comes ends the process only once the last has ended,
    // from the thread that ends it: the work in hand has finished, or rolled back, first.
    class Deferral {
    public:
        Deferral();
        ~Deferral();
        Deferral(const Deferral&) = delete;
        Deferral& operator=(const Deferral&) = delete;
    };

    // Installs the signal handlers (once, from main).
    static void install();
    // Returns a slot for remove(); throws std::logic_error when all slots are taken.
    static int add(const QString& path);
    static void remove(int slot);
};
