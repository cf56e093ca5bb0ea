#pragma once

#include <vector>

// Cell sizes that grow with the distance from a point of interest: growth * distance, kept
// between minimum and maximum, and with a plateau: no larger than `plateau` out to
// `plateauEnd`, beyond it plateau + farGrowth * (distance - plateauEnd) (cells growing by
// farGrowth from one to the next), at most maximum (all in cm).
struct GradedSpacing {
    double minimum = 0.5;
    double growth = 0.1;
    double maximum = 10.0;
    double plateau = 1e300, plateauEnd = 1e300, farGrowth = 0;
    double sizeAt(double distance) const;
};

// The cell faces of one axis of the mesh, in cm, increasing.
class AxisGrid {
public:
    AxisGrid() = default;
    explicit AxisGrid(std::vector<double> faces);

    // Faces from `origin` outward, refined at the origin, up to at least origin + extent.
    static AxisGrid outward(const GradedSpacing& spacing, double origin, double extent);
    // Faces from 0 to `centre` fitted exactly, refined at the centre, then outward from the
    // centre up to at least centre + extentBelow.
    static AxisGrid around(const GradedSpacing& spacing, double centre, double extentBelow);
    // This axis with cells appended (graded by their distance from `origin`) up to at least
    // `end`; the existing faces are kept.
    AxisGrid extendedTo(const GradedSpacing& spacing, double origin, double end) const;

    int cells() const { return int(f.size()) - 1; }
    double face(int k) const { return f[k]; }
    double centre(int k) const { return 0.5 * (f[k] + f[k + 1]); }
    double size(int k) const { return f[k + 1] - f[k]; }
    double end() const { return f.back(); }
    const std::vector<double>& faces() const { return f; }

private:
    std::vector<double> f;
};
