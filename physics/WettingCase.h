#pragma once

#include "physics/EmitterGeometry.h"
#include "physics/SoilLayer.h"
#include "physics/VanGenuchtenMualem.h"

#include <QString>

#include <stdexcept>
#include <vector>

struct WetgenSettings;

// One case of the database: a soil, an initial head, a flow rate and a placement.
struct CaseSpec {
    VanGenuchtenParameters soil;   // the soil of the surface (the whole profile without layers)
    std::vector<SoilLayer> layers; // the layers below it, from the top down
    double initialHead = -1000;    // cm
    double flowRate = 1;           // L/h
    EmitterGeometry::Placement placement = EmitterGeometry::Placement::Surface;
    int hours = 48;
    double threshold = 0; // rise of water content; 0: the settings' rule
};

// The wetted zone and the water balance after one whole hour; sizes in m, water in L.
struct HourResult {
    int hour = 0;
    double r = 0, zplus = 0, zminus = 0;         // radius, extent below and above the emitter
    double applied = 0, stored = 0, drained = 0; // applied: at the rated flow
    double massBalanceError = 0;                 // (stored + drained - delivered) / delivered
    double delivered = 0;                        // what the emitter gave the soil (L)
    double emitterHead = 0; // head of the emitter's water (m), see RichardsSolver
};

struct CaseResult {
    std::vector<HourResult> hours;
    double threshold = 0;
    double worstMassBalance = 0;              // largest |error| over the hours
    double domainRadius = 0, domainDepth = 0; // m
    int cells = 0, extensions = 0;
    // The first hour in which the water ponded around a surface emitter covered the whole top
    // of the mesh before the mesh grew (the front is not followed beyond it then); 0: never.
    int pondedToEdgeHour = 0;
    long steps = 0, iterations = 0;
    double seconds = 0;
};

// What a case says when the water ponded around its surface emitter reached the edge of the
// domain (CaseResult::pondedToEdgeHour); "" when it never did.
QString pondedToEdgeNote(const CaseResult& result);

// Follows a running case: told of the simulated time of every time step, asked between time
// steps whether to stop. Called on the thread that runs the case.
class CaseObserver {
public:
    virtual ~CaseObserver() = default;
    virtual void advanced(double /*hours*/) {}
    virtual bool stopRequested() const { return false; }
};

// What a case throws when its observer asked it to stop.
class CaseStopped : public std::runtime_error {
public:
    CaseStopped() : std::runtime_error("stopped on request") {}
};

// Runs one case hour by hour, growing the mesh whenever water nears its edges. Layers whose
// SoilLayer::problem is not empty are refused with std::invalid_argument.
class WettingCase {
public:
    static CaseResult run(const CaseSpec& request, const WetgenSettings& settings,
                          CaseObserver* observer = nullptr);
};
