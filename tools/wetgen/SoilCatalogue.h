#pragma once

#include "physics/VanGenuchtenMualem.h"

#include <QString>
#include <vector>

// One soil of the catalogue: its descriptive columns and hydraulic parameters (Ks in cm/h).
struct SoilRecord {
    QString name, texture, classification;
    double clayPercent = 0;
    VanGenuchtenParameters parameters;
};

// The soil catalogue file: '#' comment lines (the citation), a header line, then one
// comma-separated soil a line with Ks in cm/day.
class SoilCatalogue {
public:
    // Throws std::runtime_error naming the file and line on bad input.
    static std::vector<SoilRecord> load(const QString& path);
    static QString defaultPath();
    // The comment lines of the file, joined: the source of the data.
    static QString citation(const QString& path);
};
