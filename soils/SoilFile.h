#pragma once

#include "soils/OwnSoilsStore.h"

#include <QString>

struct sqlite3;

// A soil file, "*.ombrix-soil": one own soil passed on to another user, its description,
// hydraulic parameters, layers and every computed row. It is an SQLite database laid out as an
// own-soils database (OwnSoilsFile) that holds that one soil, under the number it had, with a
// table SoilFile (Key TEXT PRIMARY KEY, Value TEXT) whose rows are Format = "Ombrix soil" and
// Version = the format's version. A reader takes versions up to its own and refuses newer ones,
// so a later format may add tables and columns only by raising the version.
namespace SoilFile {

// The newest format: 2 adds the soil's chosen model (DatabaseLayout::modelTable); a soil
// without one is written in format 1, which older programs read.
constexpr int Version = 2;
QString suffix();     // ".ombrix-soil"
QString filterText(); // for a file dialog: "Soil files (*.ombrix-soil)"
QString formatName(); // "Ombrix soil"

// The soil of the file at `path`, once the file is found sound (checkAttached).
OwnSoil read(const QString& path, const BundledDatabase& bundled);
// The soil of the file open on the connection as `schema`. Throws std::runtime_error naming
// the file when it is not a soil file, is damaged, was written in a newer format, was computed
// for other flow rates or times than the bundled database's, or does not hold exactly one
// soil with a row for every flow rate and hour in each table.
OwnSoil checkAttached(sqlite3* connection, const QString& schema, const QString& path,
                      const BundledDatabase& bundled);
// Makes the database on the connection a soil file of the soil: writes its SoilFile table.
void mark(sqlite3* connection, const QString& path, const SoilRecord& soil);

} // namespace SoilFile
