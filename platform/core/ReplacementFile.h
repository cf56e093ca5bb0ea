#pragma once

#include <QByteArray>
#include <QString>

// A file written under a temporary name in its target's folder and renamed over the target
// once complete, so that a failed or interrupted write leaves the target as it was and no
// temporary file. Only a regular file or a new name is replaced: a folder, a device or a
// pipe, named directly or through a symbolic link, is refused, and a link is replaced by the
// new file rather than written through. The new file keeps the mode and, where the user may
// give it, the owner of the file it replaces. The reasons it gives name the target as "it"
// and leave the naming to the caller; a failure of the system is told in its own words.
class ReplacementFile {
public:
    // "" when the target may be replaced, else why not ("it is a folder").
    [[nodiscard]] static QString checkTarget(const QString& target);
    // Gives the file at `path` the mode and, where the user may, the owner of the regular
    // file the target names (following a link); nothing when it names none.
    static void keepModeAndOwner(const QString& target, const QString& path);

    explicit ReplacementFile(const QString& target);
    // Removes the temporary file unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Checks the target and creates the empty temporary file; "" or why not.
    [[nodiscard]] QString open();
    // The temporary file, for a writer that takes a path.
    const QString& path() const { return m_temporary; }
    // Appends the bytes to the temporary file; "" or why not.
    [[nodiscard]] QString write(const QByteArray& bytes);
    // Writes the file out to the disc, gives it the old file's mode and owner and renames it
    // over the target; "" or why not, with the temporary file removed.
    [[nodiscard]] QString commit();

private:
    QString synced();
    void discard();

    QString m_target, m_temporary;
    int m_descriptor = -1;
};
