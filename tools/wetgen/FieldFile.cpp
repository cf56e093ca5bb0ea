/*
 * Writes the water fields of a scenario as rows of comma-separated text. The constructor opens the
 * output; write() then prints a header, the rows of the fields in their stored order, and commits.
 * Until the commit succeeds, QSaveFile leaves an existing target as it was, so an object dropped
 * without write() changes nothing.
 */
#include "tools/wetgen/FieldFile.h"

#include "physics/Scenario.h"

#include <QSaveFile>
#include <QTextStream>

#include <cmath>
#include <stdexcept>

namespace {

constexpr double mPerCm = 0.01;

void writeField(QTextStream& out, const WaterField& f) {
    const auto number = [](double v) { return QString::number(v, 'g', 12); };
    for (int j = 0; j < f.rows(); ++j) {
        const double z = 0.5 * (f.zFaces[j] + f.zFaces[j + 1]) * mPerCm;
        const double dz = (f.zFaces[j + 1] - f.zFaces[j]) * mPerCm;
        for (int i = 0; i < f.columns(); ++i) {
            const int k = j * f.columns() + i;
            // A cell whose water content is NaN gets no row, so an hour can have fewer than rows()
            // times columns() lines.
            if (std::isnan(f.theta[k]))
                continue;
            out << f.hour << ',' << number(0.5 * (f.rFaces[i] + f.rFaces[i + 1]) * mPerCm) << ','
                << number(z) << ',' << number((f.rFaces[i + 1] - f.rFaces[i]) * mPerCm) << ','
                << number(dz) << ',' << number(f.theta[k]) << ',' << number(f.head[k]) << '\n';
        }
    }
}

} // namespace

FieldFile::FieldFile(const QString& path) : file(path) {
    if (!file.open(QIODevice::WriteOnly))
        fail();
}

void FieldFile::fail() {
    throw std::runtime_error(
        QString("cannot write %1: %2").arg(file.fileName(), file.errorString()).toStdString());
}

void FieldFile::write(const ScenarioResult& result) {
    QTextStream out(&file);
    const bool line =
        !result.fields.empty() && result.fields.front().shape == EmitterGeometry::Shape::Line;
    out << (line ? "hour,x_m,z_m,dx_m,dz_m,theta,head_cm\n"
                 : "hour,r_m,z_m,dr_m,dz_m,theta,head_cm\n");
    for (const WaterField& f : result.fields)
        writeField(out, f);
    // The stream buffers its text, so without this flush the last rows could miss the commit.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit())
        fail();
}
