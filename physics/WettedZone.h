#pragma once

#include <vector>

class RichardsSolver;

// The wetted zone of a solver's state, whatever the mesh's shape: the rise of water content of
// every cell over its initial one, and the cells, connected to the emitter through faces of
// soil, whose rise reaches the threshold.
struct WettedZone {
    std::vector<double> rise;
    std::vector<char> inside;

    static WettedZone of(const RichardsSolver& solver, double threshold);
    // Where the rise falls to the threshold between two cell centres.
    static double crossing(double x1, double rise1, double x2, double rise2, double threshold) {
        return x1 + (rise1 - threshold) / (rise1 - rise2) * (x2 - x1);
    }
};
