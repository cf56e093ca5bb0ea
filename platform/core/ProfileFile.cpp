#include "platform/core/ProfileFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace {

// Some editors begin a file with the UTF-8 byte-order mark; it is no part of the first line.
constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF");

// Where the first line of text ends: at its CR or LF, or at the end of the text. Lines end
// in CR LF, LF or a lone CR, as different editors save them.
qsizetype lineEnd(QByteArrayView text) {
    const auto end =
        std::find_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return end - text.begin();
}

// The length of the line ending that starts at index: 2 for CR LF, 1 for a lone CR or LF,
// 0 at the end of the text.
qsizetype endingSize(QByteArrayView text, qsizetype index) {
    if (index >= text.size())
        return 0;
    return text.sliced(index).startsWith("\r\n") ? 2 : 1;
}

// The helpers look at lines through views: finding a key reads every line of the file, and
// copies of each line would cost more than the search itself.
bool isBlank(QByteArrayView text) {
    return text.trimmed().isEmpty();
}

bool isComment(QByteArrayView text) {
    return text.trimmed().startsWith(';');
}

// The name of a section line ("[name]"), trimmed; nothing for any other line.
std::optional<QByteArrayView> headerName(QByteArrayView text) {
    const QByteArrayView trimmed = text.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    return (close < 0 ? trimmed.sliced(1) : trimmed.sliced(1, close - 1)).trimmed();
}

// Where the equals sign of an entry line stands; -1 for section lines, comments and lines
// without one.
qsizetype equalsIndex(QByteArrayView text) {
    if (isComment(text) || headerName(text))
        return -1;
    return text.indexOf('=');
}

bool sameName(QByteArrayView a, QByteArrayView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArrayView entryKey(QByteArrayView text) {
    return text.first(equalsIndex(text)).trimmed();
}

QByteArrayView entryValue(QByteArrayView text) {
    return text.sliced(equalsIndex(text) + 1).trimmed();
}

// The entry line with a new value; the key and the spacing around the equals sign stay.
QByteArray withValue(const QByteArray& text, const QByteArray& value) {
    qsizetype start = equalsIndex(text) + 1;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    return text.left(start) + value;
}

} // namespace

bool ProfileFile::load(const QString& path) {
    m_lines.clear();
    m_byteOrderMark.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    QByteArrayView rest(bytes);
    if (rest.startsWith(Utf8ByteOrderMark)) {
        m_byteOrderMark = Utf8ByteOrderMark.toByteArray();
        rest = rest.sliced(m_byteOrderMark.size());
    }
    while (!rest.isEmpty()) {
        const qsizetype end = lineEnd(rest);
        const qsizetype next = end + endingSize(rest, end);
        m_lines.append({rest.first(end).toByteArray(), rest.sliced(end, next - end).toByteArray()});
        rest = rest.sliced(next);
    }
    return true;
}

// Unbuffered, so that a write a full disc cuts short fails here instead of in a flush that
// would report success and leave the file cut.
bool ProfileFile::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(m_byteOrderMark) != m_byteOrderMark.size()) {
        file.cancelWriting();
        return false;
    }
    for (const Line& line : m_lines) {
        if (file.write(line.text + line.ending) != line.text.size() + line.ending.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

std::optional<QByteArray> ProfileFile::value(const QByteArray& section,
                                             const QByteArray& key) const {
    const qsizetype index = findEntry(findSection(section), key);
    if (index < 0)
        return std::nullopt;
    return entryValue(m_lines[index].text).toByteArray();
}

QList<QByteArray> ProfileFile::entries(const QByteArray& section) const {
    QList<QByteArray> result;
    const Section found = findSection(section);
    if (found.header < 0)
        return result;
    for (qsizetype i = found.header + 1; i < found.end; ++i) {
        const QByteArray& text = m_lines[i].text;
        if (equalsIndex(text) >= 0)
            result.append(entryKey(text).toByteArray() + '=' + entryValue(text).toByteArray());
    }
    return result;
}

void ProfileFile::setValue(const QByteArray& section, const QByteArray& key,
                           const QByteArray& value) {
    const Section found = findSection(section);
    if (found.header < 0) {
        insertLine(m_lines.size(), '[' + section + ']');
        insertLine(m_lines.size(), key + '=' + value);
        return;
    }
    const qsizetype index = findEntry(found, key);
    if (index >= 0)
        m_lines[index].text = withValue(m_lines[index].text, value);
    else
        insertLine(lastContentLine(found) + 1, key + '=' + value);
}

ProfileFile::Section ProfileFile::findSection(const QByteArray& section) const {
    Section found;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QByteArrayView> name = headerName(m_lines[i].text);
        if (!name)
            continue;
        if (found.header >= 0) {
            found.end = i;
            return found;
        }
        if (sameName(*name, section))
            found.header = i;
    }
    found.end = m_lines.size();
    return found;
}

qsizetype ProfileFile::findEntry(const Section& section, const QByteArray& key) const {
    if (section.header < 0)
        return -1;
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        const QByteArray& text = m_lines[i].text;
        if (equalsIndex(text) >= 0 && sameName(entryKey(text), key))
            return i;
    }
    return -1;
}

qsizetype ProfileFile::lastContentLine(const Section& section) const {
    qsizetype last = section.header;
    for (qsizetype i = section.header + 1; i < section.end; ++i) {
        if (!isBlank(m_lines[i].text))
            last = i;
    }
    return last;
}

void ProfileFile::insertLine(qsizetype index, const QByteArray& text) {
    const QByteArray ending = lineEnding();
    if (index > 0 && m_lines[index - 1].ending.isEmpty())
        m_lines[index - 1].ending = ending;
    m_lines.insert(index, {text, ending});
}

// New lines follow the file's own convention: the ending of its first line, or CR LF.
QByteArray ProfileFile::lineEnding() const {
    if (!m_lines.isEmpty() && !m_lines.first().ending.isEmpty())
        return m_lines.first().ending;
    return "\r\n";
}
