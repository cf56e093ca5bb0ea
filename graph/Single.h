#pragma once

// Stores a value formed in double precision as a 32-bit float, the type of the graph's
// scales and positions.
inline float single(double value) {
    return static_cast<float>(value);
}
