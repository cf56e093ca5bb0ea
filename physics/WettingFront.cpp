#include "physics/WettingFront.h"

#include "physics/RichardsSolver.h"

#include <algorithm>
#include <vector>

namespace {

// Where the rise of water content falls to the threshold between two cell centres.
double crossing(double x1, double rise1, double x2, double rise2, double threshold) {
    return x1 + (rise1 - threshold) / (rise1 - rise2) * (x2 - x1);
}

std::vector<char> connectedZone(const RichardsSolver& solver, const std::vector<double>& rise,
                                double threshold) {
    const AxisymmetricMesh& mesh = solver.mesh();
    std::vector<char> inside(mesh.cellCount(), 0);
    std::vector<int> pending;
    auto visit = [&](int k) {
        if (mesh.active(k) && !inside[k] && rise[k] >= threshold) {
            inside[k] = 1;
            pending.push_back(k);
        }
    };
    for (int k : solver.emitterCells())
        visit(k);
    while (!pending.empty()) {
        const int k = pending.back();
        pending.pop_back();
        const int i = mesh.column(k), j = mesh.row(k);
        if (i > 0)
            visit(k - 1);
        if (i + 1 < mesh.columns())
            visit(k + 1);
        if (j > 0)
            visit(mesh.cell(i, j - 1));
        if (j + 1 < mesh.rows())
            visit(mesh.cell(i, j + 1));
    }
    return inside;
}

} // namespace

WettingFront WettingFront::measure(const RichardsSolver& solver, double threshold) {
    const AxisymmetricMesh& mesh = solver.mesh();
    const AxisGrid& r = mesh.r();
    const AxisGrid& z = mesh.z();
    std::vector<double> rise(mesh.cellCount());
    for (int k = 0; k < mesh.cellCount(); ++k)
        rise[k] = solver.theta()[k] - solver.initialTheta(k);
    const std::vector<char> inside = connectedZone(solver, rise, threshold);
    // A neighbour outside the zone that is soil bounds the zone by interpolation.
    auto outsideSoil = [&](int k) { return mesh.active(k) && !inside[k]; };

    WettingFront front;
    front.highest = z.end();
    for (int k = 0; k < mesh.cellCount(); ++k) {
        if (!inside[k])
            continue;
        front.empty = false;
        const int i = mesh.column(k), j = mesh.row(k);
        front.radius = std::max(front.radius, r.centre(i));
        front.deepest = std::max(front.deepest, z.centre(j));
        front.highest = std::min(front.highest, z.centre(j));
        if (i + 1 == mesh.columns())
            front.radius = r.end();
        else if (outsideSoil(k + 1))
            front.radius = std::max(front.radius, crossing(r.centre(i), rise[k], r.centre(i + 1),
                                                           rise[k + 1], threshold));
        const int below = mesh.cell(i, std::min(j + 1, mesh.rows() - 1));
        if (j + 1 == mesh.rows())
            front.deepest = z.end();
        else if (outsideSoil(below))
            front.deepest = std::max(front.deepest, crossing(z.centre(j), rise[k], z.centre(j + 1),
                                                             rise[below], threshold));
        const int above = mesh.cell(i, std::max(j - 1, 0));
        if (j == 0)
            front.highest = 0;
        else if (outsideSoil(above))
            front.highest = std::min(front.highest, crossing(z.centre(j), rise[k], z.centre(j - 1),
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
        if (!mesh.active(k) || solver.theta()[k] - solver.initialTheta(k) < level)
            continue;
        reach.radial = reach.radial || mesh.r().centre(mesh.column(k)) > rLimit;
        reach.bottom = reach.bottom || mesh.z().centre(mesh.row(k)) > zLimit;
    }
    return reach;
}
