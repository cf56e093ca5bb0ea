#pragma once

#include <QByteArray>
#include <QString>

struct BuildPlan;
struct BuildResult;

// Writes a built database as an SQLite file: the soil, flow-rate and time lists, the six data
// tables, their indexes, the provenance and a log line per case. The file is written beside
// the target and renamed over it at the end, so a failure leaves the old file untouched and an
// interrupt leaves no temporary file. Both throw std::runtime_error naming the problem.
class DatabaseWriter {
public:
    // Checks, before the plan is computed, that its database can be written at `path`: the
    // target, and a database of the plan without cases written beside it and deleted.
    static void check(const QString& path, const BuildPlan& plan);
    static void write(const QString& path, const BuildResult& build);
    // The database as the bytes of its file, written in memory alone.
    static QByteArray image(const BuildResult& build);
    // The table of the layers of layered soils, in `schema`, made unless it exists; a database
    // holds it only when one of its soils is layered.
    static QString layerTable(const QString& schema);
    // The table of the water delivered (DatabaseLayout::deliveryTable) in `schema`, made unless
    // it exists.
    static QString deliveryTable(const QString& schema);
    // The table of the chosen models (DatabaseLayout::modelTable) in `schema`, made unless it
    // exists; a database holds it only when one of its soils has a chosen model.
    static QString modelTable(const QString& schema);
};
