/*
 * Lists the cases of a database build and turns a key into the request that computes it. allCases
 * fixes one order and cases filters it by shard. Keys are indexes into layout and soils, so they
 * hold just for a plan with the same lists.
 */
#include "frontdb/BuildPlan.h"

#include "frontdb/SoilModel.h"

#include <cmath>

std::vector<CaseKey> BuildPlan::allCases() const {
    std::vector<CaseKey> keys;
    for (int f = int(layout.flowRates.size()) - 1; f >= 0; --f)
        for (int s = 0; s < int(soils.size()); ++s)
            for (int st = 0; st < int(layout.states.size()); ++st)
                for (bool buried : {false, true})
                    keys.push_back({st, buried, s, f});
    return keys;
}

std::vector<CaseKey> BuildPlan::cases() const {
    const std::vector<CaseKey> all = allCases();
    std::vector<CaseKey> share;
    // The shard picks by position in the whole list, so the shards of one build need the same plan
    // and the same order.
    for (size_t i = 0; i < all.size(); ++i)
        if (shard.holds(i))
            share.push_back(all[i]);
    return share;
}

CaseSpec BuildPlan::request(const CaseKey& key) const {
    CaseSpec request;
    request.soil = soils[key.soil].parameters;
    request.soil.airEntry = SoilModel::airEntryOf(soils[key.soil], settings);
    request.layers = soils[key.soil].layers;
    // A layer's air entry comes from its own n, apart from the one set for the main soil.
    for (SoilLayer& layer : request.layers)
        layer.soil.airEntry = settings.airEntryFor(layer.soil.n);
    request.initialHead = layout.states[key.state].head;
    request.flowRate = layout.flowRates[key.flow];
    request.placement =
        key.buried ? EmitterGeometry::Placement::Buried : EmitterGeometry::Placement::Surface;
    request.hours = layout.hours;
    return request;
}

double BuildPlan::expectedCost(const CaseKey& key) const {
    constexpr double BuriedFactor = 1.8;
    // 16 L/h costs twice as much as 1 L/h, since the fourth root of 16 is 2.
    return layout.hours * std::pow(layout.flowRates[key.flow], 0.25) *
           (key.buried ? BuriedFactor : 1.0);
}

std::vector<double> BuildPlan::expectedCosts() const {
    std::vector<double> costs;
    for (const CaseKey& key : cases())
        costs.push_back(expectedCost(key));
    return costs;
}

QString BuildPlan::describe(const CaseKey& key) const {
    return QString("%1, %2 L/h, %3, %4")
        .arg(soils[key.soil].name)
        .arg(layout.flowRates[key.flow])
        .arg(layout.states[key.state].name, key.buried ? "buried" : "surface");
}
