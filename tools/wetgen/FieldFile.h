#pragma once

#include <QSaveFile>
#include <QString>

struct ScenarioResult;

// The water-content fields of a scenario as comma-separated text, one row per soil cell and
// hour: hour,r_m,z_m,dr_m,dz_m,theta,head_cm (cell centre and size in m, z below the surface;
// x_m and dx_m across the line of a line source).
// Written to a temporary file that replaces the file only once complete. Both steps throw
// std::runtime_error naming the file when it cannot be written.
class FieldFile {
public:
    // Opens the temporary file, so that a file that cannot be written is known at once.
    explicit FieldFile(const QString& path);
    void write(const ScenarioResult& result);

private:
    [[noreturn]] void fail();
    QSaveFile file;
};
