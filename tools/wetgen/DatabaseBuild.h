#pragma once

#include "tools/wetgen/SoilCatalogue.h"
#include "physics/WetgenSettings.h"
#include "physics/WettingCase.h"

#include <QString>
#include <vector>

// Which case of the database: indexes into the settings' states and flow rates and the soils.
struct CaseKey {
    int state = 0;
    bool buried = false;
    int soil = 0;
    int flow = 0;
};

// Every case of the database, computed.
struct BuildResult {
    WetgenSettings settings;
    std::vector<SoilRecord> soils;
    QString soilSource;
    std::vector<CaseKey> keys;
    std::vector<CaseResult> results; // in the order of keys
    int threads = 0;
    double seconds = 0;
};

// Runs every soil, flow rate, initial state and placement on a pool of threads, printing a
// progress line to stderr. Throws when a case fails or misses the mass-balance limit.
class DatabaseBuild {
public:
    static BuildResult run(const WetgenSettings& settings, const std::vector<SoilRecord>& soils,
                           int threads);
    static CaseSpec caseRequest(const CaseKey& key, const WetgenSettings& settings,
                                const std::vector<SoilRecord>& soils);
};
