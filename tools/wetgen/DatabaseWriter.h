#pragma once

#include <QString>

struct BuildResult;

// Writes a built database as an SQLite file: the soil, flow-rate and time lists, the six data
// tables, their indexes, the provenance and a log line per case. The file is written beside
// the target and renamed over it at the end, so a failure leaves the old file untouched.
class DatabaseWriter {
public:
    // Throws std::runtime_error on failure.
    static void write(const QString& path, const BuildResult& build);
    // The name of a data table for a placement and initial-state suffix, without brackets.
    static QString tableName(bool buried, const QString& suffix);
};
