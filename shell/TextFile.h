#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The whole content of an optional text file beside the program ("\About.txt"), or nothing
// when the file does not exist or cannot be read. Line ends become "\n". Only the first
// 256 KiB of a bigger file are read.
std::optional<QString> readOptionalTextFile(const QString& windowsRelativeName);

// Decodes a text file's bytes: as UTF-8 when they are valid UTF-8, else as Windows-1252,
// the usual single-byte code page of such files.
QString decodeTextFile(const QByteArray& bytes);
