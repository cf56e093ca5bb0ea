#pragma once

#include "frontdb/DatabaseLayout.h"
#include "frontdb/Shard.h"
#include "frontdb/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <QString>
#include <compare>
#include <vector>

// Which case of a build: indexes into the layout's states and flow rates and the soils.
struct CaseKey {
    int state = 0;
    bool buried = false;
    int soil = 0;
    int flow = 0;
    auto operator<=>(const CaseKey&) const = default;
};

// What a build computes: every soil at every flow rate, initial state and placement of the
// layout, with the solver's settings, or the share of those cases that its shard names.
struct BuildPlan {
    WetgenSettings settings;
    DatabaseLayout layout;
    std::vector<SoilRecord> soils;
    QString soilSource;
    Shard shard;

    // Every case of the whole build in computing order: the largest flows first, so the
    // longest cases start early and a pool of threads ends evenly.
    std::vector<CaseKey> allCases() const;
    // The shard's share of them.
    std::vector<CaseKey> cases() const;
    CaseSpec request(const CaseKey& key) const;
    // How long the case takes to compute relative to the plan's other cases: in proportion to
    // the hours simulated and the fourth root of the flow rate, and 1.8 times as long with the
    // emitter buried (its mesh reaches above and below it). Fitted to the times of the cases
    // of sand, loam and clay computed one soil at a time; the initial state counts for
    // little.
    double expectedCost(const CaseKey& key) const;
    // The expected cost of each of cases(), in their order.
    std::vector<double> expectedCosts() const;
    // "Loam, 2 L/h, Dry, buried"
    QString describe(const CaseKey& key) const;
};
