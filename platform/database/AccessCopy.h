#pragma once

#include "platform/database/DatabaseFile.h"

#include <QString>

// A new read-only SQLite connection of its own on the tables of the Access database at path.
// The file is imported once: the imported tables are kept, and shared by later connections,
// for as long as the file's size and modification time stay the same. Throws NumberedError
// naming the file when it cannot be imported (see importAccessDatabase).
SqliteHandle openAccessCopy(const QString& path);
