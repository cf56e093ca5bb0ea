#include "scenario/FieldBlob.h"

#include "physics/Scenario.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr qint32 mostCells = 10'000'000;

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
    const qint64 bytes = 8 + 8 * (qint64(rCount) + zCount) + 8 * cells;
    if (in.status() != QDataStream::Ok || rCount < 2 || zCount < 2 || cells > mostCells ||
        raw.size() != bytes)
        throw std::invalid_argument("the field of hour " + std::to_string(hour) +
                                    " is cut short or out of order");
    WaterField f;
    f.hour = hour;
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    f.rFaces = readAll<double>(in, rCount);
    f.zFaces = readAll<double>(in, zCount);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    f.theta = readAll<float>(in, cells);
    f.head = readAll<float>(in, cells);
    const auto increasing = [](const std::vector<double>& v) {
        return std::adjacent_find(v.begin(), v.end(), std::greater_equal<>()) == v.end();
    };
    if (in.status() != QDataStream::Ok || !in.atEnd() || !increasing(f.rFaces) ||
        !increasing(f.zFaces))
        throw std::invalid_argument("the field of hour " + std::to_string(hour) +
                                    " is cut short or out of order");
    return f;
}
