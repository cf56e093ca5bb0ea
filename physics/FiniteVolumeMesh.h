#pragma once

#include <utility>
#include <vector>

// The cells of a finite-volume mesh as the solver sees them, whatever its shape: the active
// cells (soil) and their unknowns, their volumes and depths, the faces between two cells, the
// links through which the emitter feeds cells, and the bottom cells that drain freely.
// Lengths in cm, z downward from the surface.
class FiniteVolumeMesh {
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
        // Surface: the order in which a spreading ponded zone wets the cells, from the
        // emitter outward; it is the link's own index.
        int order = 0;
    };

    virtual ~FiniteVolumeMesh() = default;

    int cellCount() const { return int(unknownOf.size()); }
    bool active(int k) const { return unknownOf[k] >= 0; }
    int unknown(int k) const { return unknownOf[k]; }
    int unknownCount() const { return int(cellOf.size()); }
    int cellOfUnknown(int u) const { return cellOf[u]; }
    double volume(int k) const { return volumes[k]; }
    double depth(int k) const { return depths[k]; } // of the cell's centre
    const std::vector<Face>& faces() const { return faceList; }
    const std::vector<Link>& links() const { return linkList; }
    // Cells of the bottom row with their areas (free drainage).
    const std::vector<std::pair<int, double>>& bottom() const { return bottomList; }

protected:
    // `cells` cells, all soil until marked otherwise.
    explicit FiniteVolumeMesh(int cells)
        : unknownOf(cells, 0), volumes(cells, 0), depths(cells, 0) {}
    // Marks cell k as no soil (a buried emitter's cavity).
    void exclude(int k) { unknownOf[k] = -1; }
    // Numbers the unknowns of the soil cells in cell order.
    void numberUnknowns();

    std::vector<int> unknownOf, cellOf;
    std::vector<double> volumes, depths;
    std::vector<Face> faceList;
    std::vector<Link> linkList;
    std::vector<std::pair<int, double>> bottomList;
};
