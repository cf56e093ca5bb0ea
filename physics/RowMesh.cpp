/*
 * Fills the cell volumes, depths, faces and emitter links that the solver works on, for a box with
 * one emitter at its corner edge x = y = 0. A buried emitter's cavity is excluded first, because
 * the faces and cavity links depend on which cells are active. The outer sides and the planes of
 * symmetry get no face, so nothing flows through them; water enters through the links and leaves
 * through the bottom list.
 */
#include "physics/RowMesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

RowMesh::RowMesh(const AxisGrid& x, const AxisGrid& y, const AxisGrid& z,
                 const EmitterGeometry& emitter)
    : FiniteVolumeMesh(x.cells() * y.cells() * z.cells()), xAxis(x), yAxis(y), zAxis(z) {
    const bool buried = emitter.placement == EmitterGeometry::Placement::Buried;
    if (buried)
        markCavity(emitter);
    numberUnknowns();
    for (int k = 0; k < cellCount(); ++k) {
        // The factor for the four quarters enters once, through the area: a cell of 2 by 3 by 1 cm
        // has an area of 24 cm2 and a volume of 24 cm3.
        volumes[k] = areaNormalToZ(alongIndex(k), acrossIndex(k)) * zAxis.size(row(k));
        depths[k] = zAxis.centre(row(k));
    }
    buildFaces();
    if (buried)
        buildCavityLinks();
    else
        buildSurfaceLinks();
}

double RowMesh::areaNormalToX(int iy, int j) const {
    return quarters * yAxis.size(iy) * zAxis.size(j);
}

double RowMesh::areaNormalToY(int ix, int j) const {
    return quarters * xAxis.size(ix) * zAxis.size(j);
}

double RowMesh::areaNormalToZ(int ix, int iy) const {
    return quarters * xAxis.size(ix) * yAxis.size(iy);
}

void RowMesh::markCavity(const EmitterGeometry& emitter) {
    // Cells whose centre lies inside the sphere are the cavity; at least the cell at the centre.
    for (int j = 0; j < rows(); ++j)
        for (int iy = 0; iy < across(); ++iy)
            for (int ix = 0; ix < along(); ++ix) {
                const double dz = zAxis.centre(j) - emitter.depth;
                const double distance = std::hypot(xAxis.centre(ix), yAxis.centre(iy), dz);
                // The interval is open above and closed below, so a depth that falls on a face
                // picks one row, the upper one: with faces at 28, 30 and 32 and the emitter at 30,
                // the row from 28 to 30.
                const bool centreCell = ix == 0 && iy == 0 && zAxis.face(j) < emitter.depth &&
                                        zAxis.face(j + 1) >= emitter.depth;
                if (distance <= emitter.cavityRadius || centreCell)
                    exclude(cell(ix, iy, j));
            }
}

void RowMesh::buildFaces() {
    for (int j = 0; j < rows(); ++j)
        for (int iy = 0; iy < across(); ++iy)
            for (int ix = 0; ix < along(); ++ix) {
                const int k = cell(ix, iy, j);
                if (!active(k))
                    continue;
                // Each face is added once, from its cell of lower index. The third value is area
                // over the distance between centres, which times a conductivity and a head
                // difference gives a flow. Faces toward the cavity are left to the links.
                if (ix + 1 < along() && active(cell(ix + 1, iy, j)))
                    faceList.push_back(
                        {k, cell(ix + 1, iy, j),
                         areaNormalToX(iy, j) / (xAxis.centre(ix + 1) - xAxis.centre(ix)), 0});
                if (iy + 1 < across() && active(cell(ix, iy + 1, j)))
                    faceList.push_back(
                        {k, cell(ix, iy + 1, j),
                         areaNormalToY(ix, j) / (yAxis.centre(iy + 1) - yAxis.centre(iy)), 0});
                if (j + 1 < rows() && active(cell(ix, iy, j + 1))) {
                    // Only faces between rows carry their area as the last value, since gravity
                    // drives no flow across vertical faces. The first cell is the upper one.
                    const double area = areaNormalToZ(ix, iy);
                    faceList.push_back({k, cell(ix, iy, j + 1),
                                        area / (zAxis.centre(j + 1) - zAxis.centre(j)), area});
                }
            }
    for (int iy = 0; iy < across(); ++iy)
        for (int ix = 0; ix < along(); ++ix)
            bottomList.emplace_back(cell(ix, iy, rows() - 1), areaNormalToZ(ix, iy));
}

// The surface cells, nearest to the emitter first: the order in which its ponded zone wets
// them.
void RowMesh::buildSurfaceLinks() {
    // A surface cell's number is also its index in row 0, so `c` serves as both: with 5 cells
    // along the row, 7 is ix = 2, iy = 1.
    std::vector<int> order(size_t(along() * across()));
    std::iota(order.begin(), order.end(), 0);
    const auto distance = [&](int c) {
        return std::hypot(xAxis.centre(c % along()), yAxis.centre(c / along()));
    };
    // Cells at equal distance, such as mirror images about the diagonal, keep their index order,
    // which makes the wetting order reproducible.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return distance(a) < distance(b); });
    const double half = 0.5 * zAxis.size(0);
    for (int c : order) {
        const double area = areaNormalToZ(c % along(), c / along());
        // The last value is the link's place in the wetting order, counted from 0. The water meets
        // the soil at the surface, half a cell above the centre, hence the division by `half`.
        linkList.push_back({c, area / half, area, int(linkList.size())});
    }
}

void RowMesh::buildCavityLinks() {
    for (int j = 0; j < rows(); ++j)
        for (int iy = 0; iy < across(); ++iy)
            for (int ix = 0; ix < along(); ++ix) {
                const int k = cell(ix, iy, j);
                if (!active(k))
                    continue;
                const double halfZ = 0.5 * zAxis.size(j);
                // Along x and y only the inner neighbour is tested: the cavity is centred on x = y
                // = 0, so none of its cells lies outward of a soil cell. Along z it can lie on
                // either side.
                if (ix > 0 && !active(cell(ix - 1, iy, j)))
                    linkList.push_back({k, areaNormalToX(iy, j) / (0.5 * xAxis.size(ix)), 0, 0});
                if (iy > 0 && !active(cell(ix, iy - 1, j)))
                    linkList.push_back({k, areaNormalToY(ix, j) / (0.5 * yAxis.size(iy)), 0, 0});
                const double area = areaNormalToZ(ix, iy);
                if (j > 0 && !active(cell(ix, iy, j - 1)))
                    linkList.push_back({k, area / halfZ, area, 0});
                // The area is negative here because the cavity lies below the cell, and gravity
                // works against water rising into it. A cell at a corner of the cavity gets one
                // link for each face it shares with it.
                if (j + 1 < rows() && !active(cell(ix, iy, j + 1)))
                    linkList.push_back({k, area / halfZ, -area, 0});
            }
}
