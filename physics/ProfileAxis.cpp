#include "physics/ProfileAxis.h"

#include <algorithm>

ProfileAxis::ProfileAxis(const GradedSpacing& graded, double emitterDepth,
                         std::vector<double> depths)
    : spacing(graded), origin(emitterDepth), interfaces(std::move(depths)) {}

AxisGrid ProfileAxis::initial(double extentBelow) const {
    const AxisGrid z = origin > 0 ? AxisGrid::around(spacing, origin, extentBelow)
                                  : AxisGrid::outward(spacing, 0, extentBelow);
    return aligned(z.faces(), 1);
}

AxisGrid ProfileAxis::extendedTo(const AxisGrid& z, double end) const {
    return aligned(z.extendedTo(spacing, origin, end).faces(), z.faces().size());
}

// The faces with one on each interface that lies beyond the first `kept` faces, which stay
// where they are, as do the origin and the faces already on an interface. The face nearer to
// an interface moves onto it; when that one must stay, the other; when both must, a face is
// added.
AxisGrid ProfileAxis::aligned(std::vector<double> faces, size_t kept) const {
    std::vector<char> fixed(faces.size(), 0);
    for (size_t k = 0; k < faces.size(); ++k)
        fixed[k] = k < kept || faces[k] == origin;
    for (double depth : interfaces) {
        const auto above = std::upper_bound(faces.begin(), faces.end(), depth);
        if (above == faces.begin() || above == faces.end() || *(above - 1) == depth)
            continue;
        const size_t upper = size_t(above - faces.begin()), lower = upper - 1;
        const bool lowerNearer = depth - faces[lower] < faces[upper] - depth;
        size_t moved = lowerNearer ? lower : upper;
        if (fixed[moved])
            moved = lowerNearer ? upper : lower;
        if (fixed[moved]) {
            faces.insert(faces.begin() + upper, depth);
            fixed.insert(fixed.begin() + upper, 1);
            continue;
        }
        faces[moved] = depth;
        fixed[moved] = 1;
    }
    return AxisGrid(std::move(faces));
}
