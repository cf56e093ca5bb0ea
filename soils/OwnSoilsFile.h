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

// Rolls back a commit that a writer killed, or a power cut, left unfinished: its journal
// beside the database. Readers open the file read-only and could not, so they would refuse
// the file until a later write repaired it. Failures are left for the reading to tell.
void rollBackInterruptedWrite(const QString& path);

} // namespace OwnSoilsFile
