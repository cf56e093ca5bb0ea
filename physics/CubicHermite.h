#pragma once

// The cubic Hermite basis at t in [0, 1] of one interval of a table of values and slopes: the
// interpolated value and its slope from the nodes at either end. Slopes are per unit of the
// table's abscissa; `step` is the interval's width in it.
class CubicHermite {
public:
    explicit CubicHermite(double t) {
        const double t2 = t * t, t3 = t2 * t;
        h00 = 2 * t3 - 3 * t2 + 1;
        h10 = t3 - 2 * t2 + t;
        h01 = -2 * t3 + 3 * t2;
        h11 = t3 - t2;
        d00 = 6 * t2 - 6 * t;
        d10 = 3 * t2 - 4 * t + 1;
        d11 = 3 * t2 - 2 * t;
    }

    double value(double a, double slopeA, double b, double slopeB, double step) const {
        return h00 * a + h10 * step * slopeA + h01 * b + h11 * step * slopeB;
    }
    double slope(double a, double slopeA, double b, double slopeB, double step) const {
        return (d00 * a - d00 * b) / step + d10 * slopeA + d11 * slopeB;
    }

private:
    double h00, h10, h01, h11, d00, d10, d11;
};
