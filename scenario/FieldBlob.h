#pragma once

#include <QByteArray>

struct WaterField;

// A water-content field as a compressed blob: the cell faces in double, the water contents
// and heads in single precision (zlib; the uniform soil beyond the bulb takes almost nothing).
class FieldBlob {
public:
    static QByteArray pack(const WaterField& field);
    // Throws std::invalid_argument when the blob is not a whole field.
    static WaterField unpack(int hour, const QByteArray& blob);
};
