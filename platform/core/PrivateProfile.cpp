/*
 * Answers INI reads and writes on top of ProfileFile, which parses and saves the lines. The
 * integer and string reads that take a file name load it and pass on to the overload for a loaded
 * profile, so both give the same result. Their values go through readValue, then are parsed or
 * copied into the caller's buffer, whose size sets the limit. Writes load, change and save the
 * whole file.
 */
#include "platform/core/PrivateProfile.h"

#include "platform/core/ProfileFile.h"

#include <limits>

namespace {

// The leading integer of a value: optional sign, then decimal digits; 0 without digits.
qint64 leadingInteger(const QByteArray& text) {
    qsizetype i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tested before multiplying, because signed overflow is undefined: for digit 8, a
        // magnitude above 922337203685477579 goes to the limit and stays there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

// A value read as the platform's reads give it: one pair of matching quotes (double or
// single) around the whole value is taken off, so that a value may keep spaces at its ends.
std::optional<QByteArray> readValue(const QString& section, const QString& key,
                                    const ProfileFile& profile) {
    std::optional<QByteArray> value = profile.value(section.toLatin1(), key.toLatin1());
    // The size test keeps a lone quote from counting as its own partner. A value of two quotes
    // becomes empty but still counts as present, so no default replaces it.
    if (value && value->size() >= 2 && (value->front() == '"' || value->front() == '\'') &&
        value->back() == value->front())
        *value = value->sliced(1, value->size() - 2);
    return value;
}

// Copies text into buffer cut to room characters, then fills the rest with NULs.
qint32 copyInto(QByteArray& buffer, const QByteArray& text, qsizetype room) {
    const QByteArray copied = text.left(room);
    // The fill supplies the closing NULs and replace keeps the buffer's size: "abcdef" with room 3
    // in 4 bytes leaves "abc" and a NUL, and returns 3.
    buffer.fill('\0');
    buffer.replace(0, copied.size(), copied);
    return static_cast<qint32>(copied.size());
}

} // namespace

ProfileFile ReadPrivateProfile(const QString& file) {
    ProfileFile profile;
    if (!profile.load(file))
        profile = ProfileFile();
    return profile;
}

qint64 GetPrivateProfileIntA(const QString& section, const QString& key, qint64 defaultValue,
                             const QString& file) {
    return GetPrivateProfileIntA(section, key, defaultValue, ReadPrivateProfile(file));
}

qint64 GetPrivateProfileIntA(const QString& section, const QString& key, qint64 defaultValue,
                             const ProfileFile& profile) {
    const std::optional<QByteArray> value = readValue(section, key, profile);
    // A key that is present but has no leading digits gives 0, not defaultValue.
    return value ? leadingInteger(*value) : defaultValue;
}

qint32 GetPrivateProfileStringA(const QString& section, const QString& key,
                                const QString& defaultText, QByteArray& buffer,
                                const QString& file) {
    return GetPrivateProfileStringA(section, key, defaultText, buffer, ReadPrivateProfile(file));
}

qint32 GetPrivateProfileStringA(const QString& section, const QString& key,
                                const QString& defaultText, QByteArray& buffer,
                                const ProfileFile& profile) {
    // Without even one byte for the NUL, the room computed below would be -1.
    if (buffer.isEmpty())
        return 0;
    const std::optional<QByteArray> value = readValue(section, key, profile);
    // The default is trimmed like a stored value, but quotes around it stay.
    const QByteArray text = value ? *value : defaultText.toLatin1().trimmed();
    return copyInto(buffer, text, buffer.size() - 1);
}

qint32 GetPrivateProfileSectionA(const QString& section, QByteArray& buffer, const QString& file) {
    if (buffer.size() < 2)
        return 0;
    QByteArray text;
    // Entries come straight from the profile, so quotes around values are kept here. "a=1" and
    // "b=2" make 8 characters with their NULs, and need a buffer of 10.
    for (const QByteArray& entry : ReadPrivateProfile(file).entries(section.toLatin1()))
        text += entry + '\0';
    return copyInto(buffer, text, buffer.size() - 2);
}

qint32 WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                  const QString& file) {
    return WritePrivateProfileStrings(section, {{key, value}}, file);
}

qint32 WritePrivateProfileStrings(const QString& section,
                                  const QList<std::pair<QString, QString>>& entries,
                                  const QString& file) {
    ProfileFile profile;
    // Unlike a read, a write must stop here: saving from an empty profile would replace the old
    // contents with just the new keys.
    if (!profile.load(file))
        return 0;
    // Each pass looks the key up again, so a key listed twice ends with its later value.
    for (const auto& [key, value] : entries)
        profile.setValue(section.toLatin1(), key.toLatin1(), value.toLatin1());
    return profile.save(file) ? 1 : 0;
}
