#pragma once

#include "physics/AxisGrid.h"

#include <cstddef>
#include <vector>

// The depth axis of the mesh over a soil profile (cm): AxisGrid's axis graded from the emitter,
// with a face moved onto every interface between two layers (the face nearest to it, which
// moves by at most half a cell), so that each cell holds one soil.
class ProfileAxis {
public:
    ProfileAxis(const GradedSpacing& spacing, double origin, std::vector<double> interfaces);

    // The first axis: from the surface to at least `extentBelow` under the origin.
    AxisGrid initial(double extentBelow) const;
    // `z` with cells appended up to at least `end`; its faces are kept.
    AxisGrid extendedTo(const AxisGrid& z, double end) const;

private:
    AxisGrid aligned(std::vector<double> faces, size_t kept) const;

    GradedSpacing spacing;
    double origin;
    std::vector<double> interfaces;
};
