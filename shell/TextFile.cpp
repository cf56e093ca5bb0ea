#include "shell/TextFile.h"

#include "platform/core/ProgramFolder.h"

#include <QFile>
#include <QStringDecoder>
#include <array>

namespace {
// Far more than any of the files' texts; a bigger file is shown up to here, which keeps a
// file of megabytes from holding a dialog up for seconds while its text is laid out.
constexpr qint64 MostTextBytes = 256 * 1024;

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; unassigned codes map to U+FFFD.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text.append(code >= 0x80 && code <= 0x9F ? QChar(cp1252High[code - 0x80]) : QChar(code));
    }
    return text;
}
} // namespace

QString decodeTextFile(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

std::optional<QString> readOptionalTextFile(const QString& windowsRelativeName) {
    QFile file(programPath(windowsRelativeName));
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = decodeTextFile(file.read(MostTextBytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
