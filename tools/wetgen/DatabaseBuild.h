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
    int firstSoilNumber = 1; // the SoilTypeNo of soils[0]; the others follow it
    QString soilSource;
    std::vector<CaseKey> keys;
    std::vector<CaseResult> results; // in the order of keys
    int threads = 0;
    double seconds = 0;
};

// Follows a build: the hours of its cases and the requests to stop (as a CaseObserver), and
// each case as it ends. Called from every thread of the build at once.
class BuildObserver : public CaseObserver {
public:
    virtual void caseDone(int done, int total) = 0;
};

// Runs every soil, flow rate, initial state and placement on a pool of threads, telling the
// observer (by default a progress line on stderr). Throws CaseStopped when the observer asked
// to stop, and std::runtime_error when a case fails or misses the mass-balance limit.
class DatabaseBuild {
public:
    static BuildResult run(const WetgenSettings& settings, const std::vector<SoilRecord>& soils,
                           int threads, BuildObserver* observer = nullptr);
    static CaseSpec caseRequest(const CaseKey& key, const WetgenSettings& settings,
                                const std::vector<SoilRecord>& soils);
};
