/*
 * Measures on the axisymmetric mesh how far water has spread, in two ways. The front takes the
 * connected wetted zone and interpolates its limits between cell centres. The edge reach looks at
 * every active cell, connected to the emitter or not, and asks only whether a risen one lies far
 * out. Both only read the solver's state.
 */
#include "physics/WettingFront.h"

#include "physics/RichardsSolver.h"
#include "physics/WettedZone.h"

#include <algorithm>
#include <vector>

WettingFront WettingFront::measure(const RichardsSolver& solver, double threshold) {
    const AxisymmetricMesh& mesh = solver.mesh();
    const AxisGrid& r = mesh.r();
    const AxisGrid& z = mesh.z();
    const WettedZone zone = WettedZone::of(solver, threshold);
    const std::vector<double>& rise = zone.rise;
    const std::vector<char>& inside = zone.inside;
    // A neighbour outside the zone that is soil bounds the zone by interpolation.
    auto outsideSoil = [&](int k) { return mesh.active(k) && !inside[k]; };

    WettingFront front;
    // Starts at the bottom of the mesh so that each minimum can only raise it; an empty zone
    // resets it to 0 at the end.
    front.highest = z.end();
    for (int k = 0; k < mesh.cellCount(); ++k) {
        if (!inside[k])
            continue;
        front.empty = false;
        const int i = mesh.column(k), j = mesh.row(k);
        front.radius = std::max(front.radius, r.centre(i));
        front.deepest = std::max(front.deepest, z.centre(j));
        front.highest = std::min(front.highest, z.centre(j));
        // In the last column k + 1 is no neighbour to interpolate with, so the mesh's own radius
        // is taken. Elsewhere, centres at 10 and 12 cm with rises 0.03 and 0.005 and a threshold
        // of 0.01 give 10 + 0.02 / 0.025 x 2 = 11.6 cm.
        if (i + 1 == mesh.columns())
            front.radius = r.end();
        else if (outsideSoil(k + 1))
            front.radius =
                std::max(front.radius, WettedZone::crossing(r.centre(i), rise[k], r.centre(i + 1),
                                                            rise[k + 1], threshold));
        // The clamp keeps the index inside the mesh; in the last row the first branch is taken and
        // the value is not used.
        const int below = mesh.cell(i, std::min(j + 1, mesh.rows() - 1));
        if (j + 1 == mesh.rows())
            front.deepest = z.end();
        else if (outsideSoil(below))
            front.deepest =
                std::max(front.deepest, WettedZone::crossing(z.centre(j), rise[k], z.centre(j + 1),
                                                             rise[below], threshold));
        const int above = mesh.cell(i, std::max(j - 1, 0));
        if (j == 0)
            front.highest = 0;
        else if (outsideSoil(above))
            front.highest =
                std::min(front.highest, WettedZone::crossing(z.centre(j), rise[k], z.centre(j - 1),
                                                             rise[above], threshold));
    }
    if (front.empty)
        front.highest = 0;
    return front;
}

EdgeReach EdgeReach::find(const RichardsSolver& solver, double level, double fraction) {
    const AxisymmetricMesh& mesh = solver.mesh();
    const double rLimit = fraction * mesh.r().end();
    const double zLimit = fraction * mesh.z().end();
    EdgeReach reach;
    for (int k = 0; k < mesh.cellCount(); ++k) {
        // The level is a rise of water content, not a share of the threshold. With a fraction of
        // 0.85 and a radius of 20 cm, only centres beyond 17 cm count as radial reach.
        if (!mesh.active(k) || solver.theta()[k] - solver.initialTheta(k) < level)
            continue;
        reach.radial = reach.radial || mesh.r().centre(mesh.column(k)) > rLimit;
        reach.bottom = reach.bottom || mesh.z().centre(mesh.row(k)) > zLimit;
    }
    return reach;
}
