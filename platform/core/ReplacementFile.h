#pragma once

#include <QByteArray>
#include <QString>

// A file written whole in its target's folder and put in place in one step, so that a failed
// or interrupted write leaves the target as it was and no temporary file. It is written as an
// unnamed file where the file system has them, which leaves nothing even when the process is
// killed, else under a temporary name beside the target. Only a regular file or a new name is
// replaced: a folder, a device or a pipe, named directly or through a symbolic link, is
// refused, and a link is replaced by the new file rather than written through. The new file
// keeps the mode and, where the user may give it, the owner of the file it replaces. The
// reasons it gives name the target as "it" and leave the naming to the caller; a failure of
// the system is told in its own words.
class ReplacementFile {
public:
    // "" when the target may be replaced, else why not ("it is a folder").
    [[nodiscard]] static QString checkTarget(const QString& target);
    // Gives the file at `path` the mode and, where the user may, the owner of the regular
    // file the target names (following a link); nothing when it names none.
    static void keepModeAndOwner(const QString& target, const QString& path);

    explicit ReplacementFile(const QString& target);
    // Removes the file being written unless it was committed.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Checks the target and creates the empty file to write; "" or why not.
    [[nodiscard]] QString open();
    // Appends the bytes to the file; "" or why not.
    [[nodiscard]] QString write(const QByteArray& bytes);
    // Writes the file out to the disc, gives it the old file's mode and owner and renames it
    // over the target; "" or why not, with the file written removed.
    [[nodiscard]] QString commit();
    // Writes the file out to the disc and gives it the target's name, unless a file took that
    // name meanwhile: then `taken` is set, the file written is removed and that file is left
    // as it is. "" or why not.
    [[nodiscard]] QString commitAsNew(bool& taken);

private:
    QString openNamed();
    QString synced();
    int linkTo(const QString& name) const;
    int newName();
    QString closed();
    void discard();

    QString m_target, m_temporary; // no temporary name while the file written is unnamed
    int m_descriptor = -1;
};
