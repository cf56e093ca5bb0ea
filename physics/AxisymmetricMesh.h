#pragma once

#include "physics/AxisGrid.h"
#include "physics/EmitterGeometry.h"
#include "physics/FiniteVolumeMesh.h"

// The finite-volume discretisation of an (r, z) half-plane, z downward from the surface:
// active cells, the faces between them, and the links through which the emitter feeds them.
// Around a point source the cells are rings about the axis; under a line source (drip tape)
// the same half-plane is the planar cross-section (x across the line, symmetric about x = 0),
// its cells the strips on both sides of the plane x = 0 along one metre of line.
class AxisymmetricMesh : public FiniteVolumeMesh {
public:
    AxisymmetricMesh(const AxisGrid& r, const AxisGrid& z, const EmitterGeometry& emitter);

    const AxisGrid& r() const { return rAxis; }
    const AxisGrid& z() const { return zAxis; }
    int columns() const { return rAxis.cells(); }
    int rows() const { return zAxis.cells(); }
    int cell(int i, int j) const { return j * columns() + i; }
    int column(int k) const { return k % columns(); }
    int row(int k) const { return k / columns(); }

private:
    void markCavity(const EmitterGeometry& emitter);
    void buildFaces();
    void buildSurfaceLinks();
    void buildCavityLinks();
    // The horizontal area of column i (cm2), and the area per cm of height of the vertical
    // face at r face i (cm).
    double ringArea(int i) const;
    double sideArea(int face) const;

    EmitterGeometry::Shape shape;
    AxisGrid rAxis, zAxis;
};
