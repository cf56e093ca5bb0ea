#pragma once

#include <QStringList>

// The `build` command: computes every case of a soil catalogue, or the share of a shard, and
// writes the database. Everything it can check before computing it checks first.
class BuildCommand {
public:
    static int run(const QStringList& arguments);
};
