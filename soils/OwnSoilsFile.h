#pragma once

#include <QString>

// Where the user's own soils are kept: own-soils.db, an SQLite database with the tables and
// conventions of the bundled trickle.mdb, whose soil numbers start at 1001 so that they never
// meet those of a bundled database that grows.
namespace OwnSoilsFile {

constexpr int FirstSoilNumber = 1001;

// own-soils.db in the folder of the user's own data: beside the settings file when the
// program keeps the user's files beside itself (ombrix-render: in its --folder).
QString path();

} // namespace OwnSoilsFile
