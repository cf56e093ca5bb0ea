#pragma once

#include <QString>
#include <memory>

struct sqlite3;

// Closes an SQLite connection handle when its owner lets go of it.
struct SqliteCloser {
    void operator()(sqlite3* handle) const;
};
using SqliteHandle = std::unique_ptr<sqlite3, SqliteCloser>;

// Opens the database file at a native path for reading, never creating it. This is the one
// place where a file becomes a database handle. Raises a NumberedError naming the file when
// it is missing or is not a database.
SqliteHandle openDatabaseFile(const QString& path);

// The NumberedError for a failed SQLite call on a handle: the result code as its number, the
// engine's message followed by what was being done.
[[noreturn]] void raiseSqliteError(sqlite3* handle, int resultCode, const QString& context);
