#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct BuildResult;

// The key/value rows of the database's Provenance table: how and from what it was computed.
// A shard's part adds "Shard" (K/N).
class Provenance {
public:
    static std::vector<std::pair<QString, QString>> entries(const BuildResult& build);
    // The keys that say when and how fast a build ran, not what it computed.
    static const QStringList& runKeys();
    // Those, and the keys that differ between the shards of one build.
    static const QStringList& shardKeys();
};
