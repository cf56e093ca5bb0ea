#pragma once

#include <QString>

// A file written beside its target under a temporary name and renamed over the target once
// complete: a failed or interrupted write leaves the target as it was and no temporary file.
class PendingFile {
public:
    // Throws std::runtime_error, naming the target, when it cannot be written: its folder is
    // missing, is not a folder or cannot be written in, or the target is a folder or a device.
    static void checkTarget(const QString& target);
    // Creates the empty temporary file; throws when it cannot.
    explicit PendingFile(const QString& target);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    const QString& path() const { return temporary; }
    // Replaces the target by the temporary file in one step, keeping the old file's mode and
    // owner (ReplacementFile::keepModeAndOwner).
    void commit();

private:
    QString target, temporary;
    int slot = -1; // in the interrupt cleanup list while the temporary exists
};
