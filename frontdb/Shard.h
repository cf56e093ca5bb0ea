#pragma once

#include <QString>

#include <cstddef>
#include <optional>

// A share of a build for one machine of a cluster: of the build's cases in computing order,
// every `count`-th from the `index`-th (counted from 1).
struct Shard {
    int index = 1, count = 1;

    // "K/N" with whole numbers 1 <= K <= N, else nothing.
    static std::optional<Shard> parse(const QString& text);
    QString text() const { return QString("%1/%2").arg(index).arg(count); }
    bool whole() const { return count == 1; }
    bool holds(std::size_t caseIndex) const { return int(caseIndex % count) == index - 1; }
    bool operator==(const Shard&) const = default;
};
