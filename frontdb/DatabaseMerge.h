#pragma once

#include <QStringList>

struct BuildResult;

// Joins the parts that the shards of one build wrote into the whole build. Throws
// std::runtime_error naming what is missing or mixed unless the parts come from the same
// settings and soil catalogue and hold every case of the build exactly once.
class DatabaseMerge {
public:
    static BuildResult merge(const QStringList& parts);
};
