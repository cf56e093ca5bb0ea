#pragma once

#include "physics/Scenario.h"

#include <vector>

// The wetted zone of an emitter row and its water balance after one whole hour; sizes in m,
// water in L per emitter. "At the emitter" is the cross-section across the row through an
// emitter, "at the midpoint" the one halfway to its neighbour.
struct RowHour {
    int hour = 0;
    double along = 0;                      // extent along the row, at most half the spacing
    double across = 0, acrossMidpoint = 0; // half-widths across the row
    double zplus = 0, zplusMidpoint = 0;   // extents below the emitter's depth
    double zminus = 0;                     // extent above a buried emitter
    double applied = 0, stored = 0, drained = 0;
    double massBalanceError = 0;
};

// The soil's water content after one whole hour on the row's mesh of that hour: cell faces in
// cm along the row (x, from the emitter), across it (y, from the plane of the row) and down
// (z, from the surface), and per cell, x fastest, then y, then z, the water content in single
// precision; NaN in a buried emitter's cavity.
struct RowField {
    int hour = 0;
    std::vector<double> xFaces, yFaces, zFaces;
    std::vector<float> theta;

    int along() const { return int(xFaces.size()) - 1; }
    int across() const { return int(yFaces.size()) - 1; }
    int rows() const { return int(zFaces.size()) - 1; }
    float at(int ix, int iy, int j) const {
        return theta[size_t((j * across() + iy) * along() + ix)];
    }
};

struct RowResult {
    std::vector<RowHour> hours;
    std::vector<RowField> fields; // hours 1 to the last
    int mergedHour = 0; // the first hour at whose end the bulbs have met; 0: not by the last
    double threshold = 0, initialTheta = 0;
    double worstMassBalance = 0;
    double domainAcross = 0, domainDepth = 0; // m
    int cells = 0, extensions = 0;
    long steps = 0, iterations = 0;
    double seconds = 0;
};

// Runs a scenario of an emitter row hour by hour: the plan's emitter repeated every `spacing`
// cm along a line, computed in the box of one emitter (RowSolver) on cells `rowCoarsening`
// times the settings' sizes, growing it along the row (up to the midpoint), across it and
// downward whenever water nears its edges, and keeps each hour's field. Spacings outside the limits
// and layers whose SoilLayer::problem is not empty are refused with std::invalid_argument.
class RowScenario {
public:
    static constexpr double minSpacing = 0, maxSpacing = 1000; // cm, the first excluded
    static constexpr double rowCoarsening = 2;

    static RowResult run(const ScenarioPlan& plan, double spacing, const WetgenSettings& settings,
                         CaseObserver* observer = nullptr);
};
