#pragma once

#include "platform/core/ProfileFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <utility>

// Private-profile (INI) files in the manner of the Win32 GetPrivateProfile* and
// WritePrivateProfileString functions. Section and key names match without regard to
// letter case; the first section of a name is the one read and written. Text is stored in
// a single-byte code page (Latin-1); lines end in CR LF, LF or a lone CR, and a leading UTF-8
// byte-order mark is passed over. A value read as a key's value loses one pair of matching
// double or single quotes around it. Every call reads the file anew.
//
// Writing keeps every line it does not change byte for byte, and the byte-order mark: a key
// written again gets its new value where it stands, a new key goes after the last non-blank
// line of its section, a new section goes at the end of the file (each new line ends as the
// file's first line does), and the file is created by the first write. The
// file is replaced through a temporary file and a rename, so a failed save leaves the old
// file as it was.

// The key's leading integer (optional sign, decimal digits; 0 when there are no leading
// digits), or defaultValue when the key is missing. The value is not wrapped to 32 bits, so
// that callers can tell a value that does not fit their type (it saturates at the 64-bit
// limits).
qint64 GetPrivateProfileIntA(const QString& section, const QString& key, qint64 defaultValue,
                             const QString& file);

// Copies the key's value (or defaultText when the key is missing), cut to buffer.size() - 1
// characters and ended by a NUL, into buffer; returns the number of characters copied.
// A return of buffer.size() - 1 means the value may have been cut.
qint32 GetPrivateProfileStringA(const QString& section, const QString& key,
                                const QString& defaultText, QByteArray& buffer,
                                const QString& file);

// Copies the section's "key=value" entries, each ended by a NUL, then a final NUL, into
// buffer; returns the number of characters copied without the final NUL (0 for a missing
// or empty section or a missing file). When the entries do not fit, the buffer holds as much
// as fits followed by two NULs and the return is buffer.size() - 2.
qint32 GetPrivateProfileSectionA(const QString& section, QByteArray& buffer, const QString& file);

// The file's contents for several reads at one time: a caller that reads many keys of one
// file at once reads the file once, then looks the keys up with the overloads below. A file
// that cannot be read reads as an empty one, as it does for every read above.
ProfileFile ReadPrivateProfile(const QString& file);
qint64 GetPrivateProfileIntA(const QString& section, const QString& key, qint64 defaultValue,
                             const ProfileFile& profile);
qint32 GetPrivateProfileStringA(const QString& section, const QString& key,
                                const QString& defaultText, QByteArray& buffer,
                                const ProfileFile& profile);

// Sets the key's value, creating the file, the section and the key as needed.
// Returns 1 on success, 0 when the file could not be read or written.
qint32 WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                  const QString& file);

// Sets several keys of one section, in order, with the result of as many calls of
// WritePrivateProfileStringA, but replaces the file only once: a save cut short by a crash
// leaves either the file before all of them or the file after all of them.
qint32 WritePrivateProfileStrings(const QString& section,
                                  const QList<std::pair<QString, QString>>& entries,
                                  const QString& file);
