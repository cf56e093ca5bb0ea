#pragma once

#include <QString>

struct sqlite3;

// The floor of the database figures: the simulation query of a new window's first case
// straight through sqlite3, every value of every row read.

// The database opened read-only, or nullptr.
sqlite3* openBareDatabase(const QString& path);
// The query on an open connection: "" when it gave rows, else what went wrong.
QString bareQueryOn(sqlite3* db);
// Open, query, close, as the program must do for each query.
QString bareQuery(const QString& path);
