#pragma once

#include <cmath>
#include <cstdint>

// Rounds to the nearest whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
inline double roundHalfEven(double value) {
    return std::nearbyint(value); // the default floating-point rounding mode is to-nearest-even
}
