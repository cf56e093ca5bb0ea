#pragma once

#include <QString>

struct sqlite3;

// Copies every user table of an Access database file (Jet 3, Jet 4 or ACE) into the SQLite
// database target: one table per Access table, under the same names, with the columns in the
// order of the table definition, each declared with the SQLite type name that stands for its
// Access type (SINGLE, VARCHAR(size), BIGINT...), and every row with its values, NULLs kept.
// Currency and Decimal values stay exact: numbers where a double holds them, their decimal
// text where none does. System and temporary tables are left out. Throws NumberedError, with a
// description naming the file, when the file cannot be read as an Access database or is damaged;
// the target then holds none of the copied tables.
void importAccessDatabase(const QString& path, sqlite3* target);
