#pragma once

#include <QString>

// Where the user's own soils are kept: own-soils.db, an SQLite database with the tables and
// conventions of the bundled trickle.mdb, whose soil numbers start at 1001 so that they never
// meet those of a bundled database that grows.
namespace OwnSoilsFile {

constexpr int FirstSoilNumber = 1001;

// own-soils.db beside the settings file, unless a path was set.
QString path();
// Points the program at another own-soils database; an empty path returns to the default.
void setPath(const QString& path);

} // namespace OwnSoilsFile
