/*
 * Turns the water field of one hour into compressed bytes and back, for an (r, z) field and for
 * the three-dimensional field of a row. Each packer writes the face counts, the faces and then the
 * cells, and its unpacker must read them with the same order, stream version and precision. The
 * unpackers check the size that the counts imply before reading the arrays, and the order of the
 * faces afterwards.
 */
#include "scenario/FieldBlob.h"

#include "physics/RowScenario.h"
#include "physics/Scenario.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr qint32 mostCells = 10'000'000;
constexpr quint16 noSoil = 0xffff, mostStep = noSoil - 1; // a cavity's cells; a water content of 1

[[noreturn]] void cutShort(int hour) {
    throw std::invalid_argument("the field of hour " + std::to_string(hour) +
                                " is cut short or out of order");
}

// NaN is tested first because it would pass through the clamp and has no defined rounding. A
// content of 0.25 gives 16383.5, which rounds to step 16384, and thetaOf turns that into about
// 0.250008.
quint16 stepOf(float theta) {
    return std::isnan(theta) ? noSoil
                             : quint16(std::lround(std::clamp(double(theta), 0.0, 1.0) * mostStep));
}

float thetaOf(quint16 step) {
    return step == noSoil ? NAN : float(double(step) / mostStep);
}

// Equal neighbours fail too, as they would bound a cell of no width.
bool increasing(const std::vector<double>& v) {
    return std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()) == v.end();
}

template <typename T> void writeAll(QDataStream& out, const std::vector<T>& values) {
    for (T v : values)
        out << v;
}

template <typename T> std::vector<T> readAll(QDataStream& in, qint64 count) {
    std::vector<T> values(static_cast<size_t>(count));
    for (T& v : values)
        in >> v;
    return values;
}

} // namespace

QByteArray FieldBlob::pack(const WaterField& f) {
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << qint32(f.rFaces.size()) << qint32(f.zFaces.size());
    // The stream's precision governs float and double alike, so it must be switched between faces
    // and cells, or the sizes unpack expects would not hold.
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    writeAll(out, f.rFaces);
    writeAll(out, f.zFaces);
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    writeAll(out, f.theta);
    writeAll(out, f.head);
    return qCompress(raw, 6);
}

WaterField FieldBlob::unpack(int hour, const QByteArray& blob) {
    const QByteArray raw = qUncompress(blob);
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 rCount = 0, zCount = 0;
    in >> rCount >> zCount;
    const qint64 cells = qint64(rCount - 1) * (zCount - 1);
    // Two counts of 4 bytes, 8 bytes a face and 4 + 4 bytes a cell: 3 by 3 faces make 4 cells and
    // 8 + 48 + 32 = 88 bytes.
    const qint64 bytes = 8 + 8 * (qint64(rCount) + zCount) + 8 * cells;
    if (in.status() != QDataStream::Ok || rCount < 2 || zCount < 2 || cells > mostCells ||
        raw.size() != bytes)
        cutShort(hour);
    WaterField f;
    f.hour = hour;
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    f.rFaces = readAll<double>(in, rCount);
    f.zFaces = readAll<double>(in, zCount);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    f.theta = readAll<float>(in, cells);
    f.head = readAll<float>(in, cells);
    if (in.status() != QDataStream::Ok || !in.atEnd() || !increasing(f.rFaces) ||
        !increasing(f.zFaces))
        cutShort(hour);
    return f;
}

QByteArray FieldBlob::packRow(const RowField& f) {
    QByteArray raw;
    QDataStream out(&raw, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << qint32(f.xFaces.size()) << qint32(f.yFaces.size()) << qint32(f.zFaces.size());
    out.setFloatingPointPrecision(QDataStream::DoublePrecision);
    for (const std::vector<double>* faces : {&f.xFaces, &f.yFaces, &f.zFaces})
        writeAll(out, *faces);
    for (float theta : f.theta)
        out << stepOf(theta);
    return qCompress(raw, 6);
}

// The single-precision value of a step rounds back to the same step, so packing and unpacking a
// quantised field changes nothing more.
void FieldBlob::quantise(RowField& f) {
    for (float& theta : f.theta)
        theta = thetaOf(stepOf(theta));
}

RowField FieldBlob::unpackRow(int hour, const QByteArray& blob) {
    const QByteArray raw = qUncompress(blob);
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_6_0);
    qint32 xCount = 0, yCount = 0, zCount = 0;
    in >> xCount >> yCount >> zCount;
    const qint64 cells = qint64(xCount - 1) * (yCount - 1) * (zCount - 1);
    // A cell is one 16-bit step without a head: 2 by 2 by 3 faces make 2 cells and 12 + 56 + 4 =
    // 72 bytes.
    const qint64 bytes = 12 + 8 * (qint64(xCount) + yCount + zCount) + 2 * cells;
    if (in.status() != QDataStream::Ok || xCount < 2 || yCount < 2 || zCount < 2 ||
        cells > mostCells || raw.size() != bytes)
        cutShort(hour);
    RowField f;
    f.hour = hour;
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    f.xFaces = readAll<double>(in, xCount);
    f.yFaces = readAll<double>(in, yCount);
    f.zFaces = readAll<double>(in, zCount);
    f.theta.reserve(size_t(cells));
    for (quint16 step : readAll<quint16>(in, cells))
        f.theta.push_back(thetaOf(step));
    if (in.status() != QDataStream::Ok || !in.atEnd() || !increasing(f.xFaces) ||
        !increasing(f.yFaces) || !increasing(f.zFaces))
        cutShort(hour);
    return f;
}
