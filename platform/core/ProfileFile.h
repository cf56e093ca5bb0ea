#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The lines of one private-profile file, each kept with its own line ending (CR LF, LF or a
// lone CR), and the lookups and the single update the private-profile functions need. Lines
// it does not change are written back exactly as they were read, and so is a leading UTF-8
// byte-order mark, which is no part of the first line.
class ProfileFile {
public:
    // Reads the file; a missing file gives an empty profile. False when the file exists
    // but cannot be read.
    bool load(const QString& path);
    // Replaces the file through a temporary file and a rename; false when that fails.
    bool save(const QString& path) const;

    // The trimmed value of the key in the first section of that name.
    std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const;
    // The section's entries as "key=value", trimmed, in file order.
    QList<QByteArray> entries(const QByteArray& section) const;
    void setValue(const QByteArray& section, const QByteArray& key, const QByteArray& value);

private:
    struct Line {
        QByteArray text;
        QByteArray ending;
    };
    struct Section {
        qsizetype header = -1; // index of the section line, -1 when missing
        qsizetype end = 0;     // index of the first line after the section
    };

    Section findSection(const QByteArray& section) const;
    qsizetype findEntry(const Section& section, const QByteArray& key) const;
    qsizetype lastContentLine(const Section& section) const;
    void insertLine(qsizetype index, const QByteArray& text);
    QByteArray lineEnding() const;

    QList<Line> m_lines;
    QByteArray m_byteOrderMark; // kept from the file read, written back before its lines
};
