/*
 * Turns two axes and an emitter into cell volumes, depths, faces and emitter links, all computed
 * once in the constructor. Cells in a buried cavity are taken out first, and later steps consult
 * that marking: faces join two soil cells, and cavity links arise where soil borders an excluded
 * cell. Ring or strip areas come from two helpers, so the remaining steps are the same for both
 * shapes.
 */
#include "physics/AxisymmetricMesh.h"

#include <cmath>
#include <numbers>

AxisymmetricMesh::AxisymmetricMesh(const AxisGrid& r, const AxisGrid& z,
                                   const EmitterGeometry& emitter)
    : FiniteVolumeMesh(r.cells() * z.cells()), shape(emitter.shape), rAxis(r), zAxis(z) {
    if (emitter.placement == EmitterGeometry::Placement::Buried)
        markCavity(emitter);
    // Must follow the cavity marking, since excluded cells get no unknown.
    numberUnknowns();
    for (int k = 0; k < cellCount(); ++k) {
        volumes[k] = ringArea(column(k)) * zAxis.size(row(k));
        depths[k] = zAxis.centre(row(k));
    }
    buildFaces();
    if (emitter.placement == EmitterGeometry::Placement::Buried)
        buildCavityLinks();
    else
        buildSurfaceLinks();
}

double AxisymmetricMesh::ringArea(int i) const {
    if (shape == EmitterGeometry::Shape::Line)
        return EmitterGeometry::lineBreadth * rAxis.size(i);
    // Outer disc less inner disc: faces at 1 and 2 cm give 3 pi cm2.
    return std::numbers::pi *
           (rAxis.face(i + 1) * rAxis.face(i + 1) - rAxis.face(i) * rAxis.face(i));
}

double AxisymmetricMesh::sideArea(int face) const {
    if (shape == EmitterGeometry::Shape::Line)
        return EmitterGeometry::lineBreadth;
    return 2 * std::numbers::pi * rAxis.face(face);
}

void AxisymmetricMesh::markCavity(const EmitterGeometry& emitter) {
    // Cells whose centre lies inside the sphere are the cavity; at least the cell at the centre.
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i) {
            const double dz = zAxis.centre(j) - emitter.depth;
            const bool inside = std::hypot(rAxis.centre(i), dz) <= emitter.cavityRadius;
            // Keeps the cavity from being empty when its radius reaches no cell centre. The
            // half-open test picks a single row: a depth lying on a face takes the row above it.
            const bool centreCell =
                i == 0 && zAxis.face(j) < emitter.depth && zAxis.face(j + 1) >= emitter.depth;
            if (inside || centreCell)
                exclude(cell(i, j));
        }
}

void AxisymmetricMesh::buildFaces() {
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i) {
            const int k = cell(i, j);
            if (!active(k))
                continue;
            // Looking only outward and downward visits each face once.
            if (i + 1 < columns() && active(cell(i + 1, j))) {
                const double area = sideArea(i + 1) * zAxis.size(j);
                faceList.push_back(
                    {k, cell(i + 1, j), area / (rAxis.centre(i + 1) - rAxis.centre(i)), 0});
            }
            if (j + 1 < rows() && active(cell(i, j + 1))) {
                const double area = ringArea(i);
                faceList.push_back(
                    {k, cell(i, j + 1), area / (zAxis.centre(j + 1) - zAxis.centre(j)), area});
            }
        }
    for (int i = 0; i < columns(); ++i)
        bottomList.emplace_back(cell(i, rows() - 1), ringArea(i));
}

void AxisymmetricMesh::buildSurfaceLinks() {
    // The emitter feeds through the top face, half a cell from the centre.
    const double half = 0.5 * zAxis.size(0);
    for (int i = 0; i < columns(); ++i)
        linkList.push_back({cell(i, 0), ringArea(i) / half, ringArea(i), i});
}

void AxisymmetricMesh::buildCavityLinks() {
    for (int j = 0; j < rows(); ++j)
        for (int i = 0; i < columns(); ++i) {
            const int k = cell(i, j);
            if (!active(k))
                continue;
            const double halfR = 0.5 * rAxis.size(i), halfZ = 0.5 * zAxis.size(j);
            // Cavity cells in a row run from the axis outward without a gap, so sideways only the
            // inner neighbour can be cavity.
            if (i > 0 && !active(cell(i - 1, j)))
                linkList.push_back({k, sideArea(i) * zAxis.size(j) / halfR, 0, 0});
            if (j > 0 && !active(cell(i, j - 1)))
                linkList.push_back({k, ringArea(i) / halfZ, ringArea(i), 0});
            // Soil above the cavity: gravity acts against the feed, hence the minus.
            if (j + 1 < rows() && !active(cell(i, j + 1)))
                linkList.push_back({k, ringArea(i) / halfZ, -ringArea(i), 0});
        }
}
