#pragma once

#include <QByteArray>

struct RowField;
struct WaterField;

// A water-content field as a compressed blob: the cell faces in double, the water contents
// and heads in single precision (zlib; the uniform soil beyond the bulb takes almost nothing).
// The three-dimensional field of an emitter row keeps its water contents alone, in steps of
// 1/65534 (16 bits a cell before compression): its cells are many, and its pictures and
// outlines need no finer steps.
class FieldBlob {
public:
    static QByteArray pack(const WaterField& field);
    // Throws std::invalid_argument when the blob is not a whole field.
    static WaterField unpack(int hour, const QByteArray& blob);

    static QByteArray packRow(const RowField& field);
    // The water contents in the steps the blob keeps, so that a saved row draws as computed.
    static void quantise(RowField& field);
    // Throws std::invalid_argument when the blob is not a whole field.
    static RowField unpackRow(int hour, const QByteArray& blob);
};
