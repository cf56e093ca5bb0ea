#pragma once

#include <QString>

struct BuildResult;

// Reads a database that DatabaseWriter wrote back into the build it holds: the plan (soils,
// their source, hours, shard) and of each case what the database keeps (the fronts of every
// hour and the case log), so that writing it again gives the same tables. Throws
// std::runtime_error naming the file when it is no such database, misses rows, holds a front
// size that the build cannot have written (not a number, negative, beyond the mesh of its case,
// smaller than the hour before; named by table and row), or was written with other settings
// than this program's (its provenance is not what writing it again gives).
class DatabaseReader {
public:
    static BuildResult read(const QString& path);
};
