#pragma once

#include <QString>
#include <utility>
#include <vector>

struct BuildResult;

// The key/value rows of the database's Provenance table: how and from what it was computed.
class Provenance {
public:
    static std::vector<std::pair<QString, QString>> entries(const BuildResult& build);
};
