#pragma once

#include "physics/AxisGrid.h"
#include "physics/EmitterGeometry.h"

#include <vector>

// The finite-volume discretisation of an (r, z) half-plane, z downward from the surface:
// active cells, the faces between them, and the links through which the emitter feeds them.
// Around a point source the cells are rings about the axis; under a line source (drip tape)
// the same half-plane is the planar cross-section (x across the line, symmetric about x = 0),
// its cells the strips on both sides of the plane x = 0 along one metre of line.
class AxisymmetricMesh {
public:
    struct Face {
        int a = 0, b = 0;       // cells on the inner/upper and outer/lower side
        double geometry = 0;    // area / centre distance (cm)
        double gravityArea = 0; // area of a horizontal face (cm2), 0 for a vertical one
    };
    struct Link {
        int cell = 0;
        double conductanceArea = 0; // area / distance from the emitter wall (cm)
        double gravityArea = 0;     // signed: + where the cell lies below the wall, - above
        int order = 0;              // surface: the cell's column, filled from the axis outward
    };

    AxisymmetricMesh(const AxisGrid& r, const AxisGrid& z, const EmitterGeometry& emitter);

    const AxisGrid& r() const { return rAxis; }
    const AxisGrid& z() const { return zAxis; }
    int columns() const { return rAxis.cells(); }
    int rows() const { return zAxis.cells(); }
    int cellCount() const { return columns() * rows(); }
    int cell(int i, int j) const { return j * columns() + i; }
    int column(int k) const { return k % columns(); }
    int row(int k) const { return k / columns(); }
    bool active(int k) const { return unknownOf[k] >= 0; }
    int unknown(int k) const { return unknownOf[k]; }
    int unknownCount() const { return int(cellOf.size()); }
    int cellOfUnknown(int u) const { return cellOf[u]; }
    double volume(int k) const { return volumes[k]; }
    const std::vector<Face>& faces() const { return faceList; }
    const std::vector<Link>& links() const { return linkList; }
    // Cells of the bottom row with their areas (free drainage).
    const std::vector<std::pair<int, double>>& bottom() const { return bottomList; }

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
    std::vector<int> unknownOf, cellOf;
    std::vector<double> volumes;
    std::vector<Face> faceList;
    std::vector<Link> linkList;
    std::vector<std::pair<int, double>> bottomList;
};
