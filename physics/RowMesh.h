#pragma once

#include "physics/AxisGrid.h"
#include "physics/EmitterGeometry.h"
#include "physics/FiniteVolumeMesh.h"

// The finite-volume discretisation of an emitter row in three dimensions: the box from one
// emitter (x = 0) to the midpoint between it and its neighbour along the row (x = half the
// spacing), from the plane of the row (y = 0) across it, and z downward from the surface. The
// box is a quarter of the emitter's share of the row, whose four quarters mirror it across
// the planes of symmetry x = 0, x = half the spacing and y = 0: every area and volume counts
// all four, so that the flow and the water are those of one emitter.
class RowMesh : public FiniteVolumeMesh {
public:
    RowMesh(const AxisGrid& x, const AxisGrid& y, const AxisGrid& z,
            const EmitterGeometry& emitter);

    const AxisGrid& x() const { return xAxis; }
    const AxisGrid& y() const { return yAxis; }
    const AxisGrid& z() const { return zAxis; }
    int along() const { return xAxis.cells(); }
    int across() const { return yAxis.cells(); }
    int rows() const { return zAxis.cells(); }
    int cell(int ix, int iy, int j) const { return (j * across() + iy) * along() + ix; }
    int alongIndex(int k) const { return k % along(); }
    int acrossIndex(int k) const { return (k / along()) % across(); }
    int row(int k) const { return k / (along() * across()); }

    static constexpr double quarters = 4;

private:
    void markCavity(const EmitterGeometry& emitter);
    void buildFaces();
    void buildSurfaceLinks();
    void buildCavityLinks();
    // The areas of the faces normal to x, y and z of the cell (ix, iy, j), all four quarters.
    double areaNormalToX(int iy, int j) const;
    double areaNormalToY(int ix, int j) const;
    double areaNormalToZ(int ix, int iy) const;

    AxisGrid xAxis, yAxis, zAxis;
};
