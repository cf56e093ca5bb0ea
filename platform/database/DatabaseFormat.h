#pragma once

#include <QString>

// The kinds of database file the program reads, told apart by their first bytes.
enum class DatabaseFormat {
    SQLite, // "SQLite format 3" and a zero byte at offset 0
    Access, // "Standard Jet DB" or "Standard ACE DB" at offset 4
    Other,
};

// The format of the file at path. Throws NumberedError naming the file when it cannot be read.
DatabaseFormat databaseFormat(const QString& path);
