#include "scenario/RowSections.h"

#include "physics/RowScenario.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

constexpr double cmPerM = 100;

// The cells' extents (cm) whose water content rose by at least the threshold: the farthest
// r-face and the shallowest and deepest z-faces; none when no cell did.
struct Wetted {
    bool any = false;
    double r = 0, top = 0, bottom = 0;
};

Wetted wettedIn(const WaterField& f, double threshold, double initialTheta,
                double reach = INFINITY) {
    Wetted w;
    for (int j = 0; j < f.rows(); ++j)
        for (int i = 0; i < f.columns() && f.rFaces[size_t(i + 1)] <= reach; ++i) {
            const float theta = f.theta[size_t(j * f.columns() + i)];
            if (std::isnan(theta) || theta - initialTheta < threshold)
                continue;
            w.r = std::max(w.r, f.rFaces[size_t(i + 1)]);
            w.top = w.any ? std::min(w.top, f.zFaces[size_t(j)]) : f.zFaces[size_t(j)];
            w.bottom = std::max(w.bottom, f.zFaces[size_t(j + 1)]);
            w.any = true;
        }
    return w;
}

// The cells of a plane of the row's field: `cell(i, j)` is the water content of column i, row
// j of the view.
template <typename Cell>
WaterField plane(int hour, const std::vector<double>& rFaces, const std::vector<double>& zFaces,
                 Cell cell) {
    WaterField f;
    f.hour = hour;
    f.shape = EmitterGeometry::Shape::Line;
    f.rFaces = rFaces;
    f.zFaces = zFaces;
    for (int j = 0; j < f.rows(); ++j)
        for (int i = 0; i < f.columns(); ++i) {
            const float theta = cell(i, j);
            f.theta.push_back(theta);
            f.head.push_back(std::isnan(theta) ? NAN : 0.0f); // the views draw water alone
        }
    return f;
}

// The columns along the row from an emitter past its neighbours, at least `viewReach` (cm):
// the field's cells from the emitter to the midpoint (and soil at the initial state where its
// mesh ends short of it), mirrored at each midpoint and at each emitter beyond.
struct AlongColumns {
    std::vector<double> faces{0};
    std::vector<int> cells; // the field's cell along the row of each column; -1: initial state

    static constexpr double viewReach = 300;
    static constexpr int mostColumns = 4000;

    AlongColumns(const RowField& f, double half) {
        std::vector<double> widths;
        std::vector<int> own;
        for (int i = 0; i < f.along(); ++i) {
            widths.push_back(f.xFaces[size_t(i + 1)] - f.xFaces[size_t(i)]);
            own.push_back(i);
        }
        if (f.xFaces.back() < half * (1 - 1e-9)) {
            widths.push_back(half - f.xFaces.back());
            own.push_back(-1);
        }
        const int halves = std::clamp(int(std::ceil(viewReach / half)), 1,
                                      std::max(1, mostColumns / int(own.size())));
        for (int copy = 0; copy < halves; ++copy)
            for (size_t k = 0; k < own.size(); ++k) {
                const size_t i = copy % 2 == 0 ? k : own.size() - 1 - k;
                faces.push_back(faces.back() + widths[i]);
                cells.push_back(own[i]);
            }
    }
};

} // namespace

QString RowSections::name(RowSection section) {
    switch (section) {
    case RowSection::AtEmitter:
        return QCoreApplication::translate("RowSections", "Across the row, at an emitter");
    case RowSection::AtMidpoint:
        return QCoreApplication::translate("RowSections", "Across the row, between emitters");
    case RowSection::Along:
        return QCoreApplication::translate("RowSections", "Along the row");
    case RowSection::Plan:
        return QCoreApplication::translate("RowSections", "Plan at a depth");
    }
    return {};
}

WaterField RowSections::slice(const RowField& f, RowSection section, double depth, double half,
                              double initialTheta) {
    switch (section) {
    case RowSection::AtEmitter:
        return plane(f.hour, f.yFaces, f.zFaces, [&f](int i, int j) { return f.at(0, i, j); });
    case RowSection::AtMidpoint: {
        const bool reached = f.xFaces.back() >= half * (1 - 1e-9);
        const int last = f.along() - 1;
        return plane(f.hour, f.yFaces, f.zFaces, [&](int i, int j) {
            return reached ? f.at(last, i, j) : float(initialTheta);
        });
    }
    case RowSection::Along:
    case RowSection::Plan:
        break;
    }
    const AlongColumns along(f, half);
    const auto cell = [&](int i, int iy, int j) {
        const int ix = along.cells[size_t(i)];
        return ix < 0 ? float(initialTheta) : f.at(ix, iy, j);
    };
    if (section == RowSection::Along)
        return plane(f.hour, along.faces, f.zFaces, [&](int i, int j) { return cell(i, 0, j); });
    const auto below = std::upper_bound(f.zFaces.begin(), f.zFaces.end(), depth);
    const int row = std::clamp(int(below - f.zFaces.begin()) - 1, 0, f.rows() - 1);
    return plane(f.hour, along.faces, f.yFaces, [&](int i, int j) { return cell(i, j, row); });
}

RowSections::Outline RowSections::outline(const RowHour& h, RowSection section,
                                          const WaterField& view, double threshold,
                                          double initialTheta, double emitterDepth, double half) {
    switch (section) {
    case RowSection::AtEmitter:
        return {h.across, h.zplus, h.zminus};
    case RowSection::Along:
        return {h.along, h.zplus, h.zminus};
    case RowSection::AtMidpoint: {
        const Wetted w = wettedIn(view, threshold, initialTheta);
        const double above = w.any ? std::max(0.0, emitterDepth - w.top) / cmPerM : 0.0;
        return {h.acrossMidpoint, h.zplusMidpoint, above};
    }
    case RowSection::Plan:
        break;
    }
    const Wetted w = wettedIn(view, threshold, initialTheta, half * (1 + 1e-9));
    return {w.r / cmPerM, w.any ? w.bottom / cmPerM : 0.0, 0.0};
}
