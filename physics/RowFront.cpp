/*
 * Turns the water contents of a row solver into the size of the wetted zone and into a signal that
 * the mesh is getting too small. The front takes the cells WettedZone marks as inside, finds how
 * far the zone extends from each of them along every axis, and keeps the farthest values. The
 * reach test is coarser: it compares cell centres with limits and, unlike the front, does not ask
 * whether a cell belongs to the zone.
 */
#include "physics/RowFront.h"

#include "physics/RowSolver.h"
#include "physics/WettedZone.h"

#include <algorithm>
#include <vector>

namespace {

// The reach of the zone from cell k along one axis, outward (step +1) or inward (-1): the
// cell's centre, the axis's end when the cell is the last, or the crossing of the threshold
// toward a neighbour of soil outside the zone.
struct Zone {
    const RowMesh& mesh;
    const std::vector<double>& rise;
    const std::vector<char>& inside;
    double threshold;

    // The order of the tests matters: `neighbour` is read only once `next` is known to lie on the
    // axis, so callers at an edge may pass the cell itself in its place.
    double reach(int k, int neighbour, const AxisGrid& axis, int index, int step) const {
        const int next = index + step;
        if (next < 0)
            return axis.face(0);
        if (next == axis.cells())
            return axis.end();
        // A wetted neighbour reports its own, farther reach, so this cell needs to give no more
        // than its centre. A cavity cell has no soil to interpolate toward.
        if (!mesh.active(neighbour) || inside[neighbour])
            return axis.centre(index);
        return WettedZone::crossing(axis.centre(index), rise[k], axis.centre(next), rise[neighbour],
                                    threshold);
    }
};

} // namespace

RowFront RowFront::measure(const RowSolver& solver, double threshold, double midpoint) {
    const RowMesh& mesh = solver.mesh();
    const WettedZone wetted = WettedZone::of(solver, threshold);
    const Zone zone{mesh, wetted.rise, wetted.inside, threshold};
    const int last = mesh.along() - 1;
    // The last cells along the row are the midpoint's once the mesh reaches it.
    const bool atMidpoint = mesh.x().end() >= midpoint;
    RowFront front;
    // Starts at the bottom of the mesh because the loop takes minima.
    front.highest = mesh.z().end();
    for (int k = 0; k < mesh.cellCount(); ++k) {
        if (!wetted.inside[k])
            continue;
        front.empty = false;
        const int ix = mesh.alongIndex(k), iy = mesh.acrossIndex(k), j = mesh.row(k);
        const int alongNext = ix < last ? mesh.cell(ix + 1, iy, j) : k;
        front.along = std::max(front.along, zone.reach(k, alongNext, mesh.x(), ix, +1));
        front.merged = front.merged || (ix == last && atMidpoint);
        const int acrossNext = iy + 1 < mesh.across() ? mesh.cell(ix, iy + 1, j) : k;
        const double across = zone.reach(k, acrossNext, mesh.y(), iy, +1);
        const int below = j + 1 < mesh.rows() ? mesh.cell(ix, iy, j + 1) : k;
        const double deepest = zone.reach(k, below, mesh.z(), j, +1);
        if (ix == 0) {
            front.acrossAtEmitter = std::max(front.acrossAtEmitter, across);
            front.deepestAtEmitter = std::max(front.deepestAtEmitter, deepest);
        }
        // Without `atMidpoint` the last cells are just the edge of a mesh still growing, and their
        // depths say nothing about the midpoint.
        if (ix == last && atMidpoint) {
            front.acrossAtMidpoint = std::max(front.acrossAtMidpoint, across);
            front.deepestAtMidpoint = std::max(front.deepestAtMidpoint, deepest);
        }
        const int above = j > 0 ? mesh.cell(ix, iy, j - 1) : k;
        front.highest = std::min(front.highest, zone.reach(k, above, mesh.z(), j, -1));
    }
    if (front.empty)
        front.highest = 0;
    return front;
}

RowReach RowReach::find(const RowSolver& solver, double level, double fraction, double midpoint) {
    const RowMesh& mesh = solver.mesh();
    // Once the mesh ends at the midpoint the limit is the midpoint itself, beyond which no centre
    // lies, so `along` stays false and the axis is not extended again. With a fraction of 0.8 and
    // a midpoint at 50, a mesh ending at 40 gives a limit of 32, one ending at 50 a limit of 50.
    const double xLimit = mesh.x().end() < midpoint ? fraction * mesh.x().end() : midpoint;
    const double yLimit = fraction * mesh.y().end();
    const double zLimit = fraction * mesh.z().end();
    RowReach reach;
    for (int k = 0; k < mesh.cellCount(); ++k) {
        if (!mesh.active(k) || solver.theta()[k] - solver.initialTheta(k) < level)
            continue;
        reach.along = reach.along || mesh.x().centre(mesh.alongIndex(k)) > xLimit;
        reach.across = reach.across || mesh.y().centre(mesh.acrossIndex(k)) > yLimit;
        reach.bottom = reach.bottom || mesh.z().centre(mesh.row(k)) > zLimit;
    }
    return reach;
}
