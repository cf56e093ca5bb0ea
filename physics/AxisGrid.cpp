/*
 * Builds an axis face by face outward from a point, each new cell sized by its distance from it;
 * the last cell is not trimmed, so the axis can overshoot the requested end.
 */
#include "physics/AxisGrid.h"

#include <algorithm>

double GradedSpacing::sizeAt(double distance) const {
    if (distance > plateauEnd)
        return std::min(maximum, plateau + farGrowth * (distance - plateauEnd));
    return std::clamp(growth * distance, minimum, std::min(plateau, maximum));
}

AxisGrid::AxisGrid(std::vector<double> faces) : f(std::move(faces)) {}

AxisGrid AxisGrid::outward(const GradedSpacing& spacing, double origin, double extent) {
    return AxisGrid({origin}).extendedTo(spacing, origin, origin + extent);
}

AxisGrid AxisGrid::around(const GradedSpacing& spacing, double centre, double extentBelow) {
    std::vector<double> sizes;
    double above = 0;
    while (above < centre) {
        sizes.push_back(spacing.sizeAt(above));
        above += sizes.back();
    }
    // Cells stepped up from the centre can overshoot 0, so they are shrunk to fit: for centre 1.2
    // with the default spacing, three cells of 0.5 become 0.4 each.
    const double scale = centre / above;
    std::vector<double> faces{centre};
    for (double s : sizes)
        faces.push_back(std::max(0.0, faces.back() - s * scale));
    // Rounding may leave this face just off 0.
    faces.back() = 0;
    std::reverse(faces.begin(), faces.end());
    return AxisGrid(std::move(faces)).extendedTo(spacing, centre, centre + extentBelow);
}

AxisGrid AxisGrid::extendedTo(const GradedSpacing& spacing, double origin, double end) const {
    std::vector<double> faces = f;
    while (faces.back() < end)
        faces.push_back(faces.back() + spacing.sizeAt(faces.back() - origin));
    return AxisGrid(std::move(faces));
}
