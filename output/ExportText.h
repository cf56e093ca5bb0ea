#pragma once

#include "platform/core/DisplayUnits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QDateTime;

// What one simulation window contributes to the export file.
struct SimulationBlock {
    QString title;
    QString soilType;
    QString flowRate;
    QString waterContent;
    bool buried = false;
    float emitterDepth = 0;
    QVector<QVector<QVariant>> rows; // indexed [column][row]
    // In metric units the block is written as it always was; in US units the flow is in
    // gallons per hour and the lengths in inches, the headers naming the units.
    UnitSystem units = UnitSystem::Metric;
};

// The text of a simulation data file: the header lines, then one block per window, every
// line ended by CR LF, numbers with a point as decimal separator.
class ExportText {
public:
    explicit ExportText(const QDateTime& generated);

    // Adds the window's block; "" on success, otherwise a message naming the window (no
    // rows, or an empty value), and nothing is added.
    [[nodiscard]] QString addBlock(const SimulationBlock& block);
    // The file's bytes in the system's code page.
    QByteArray bytes() const;

private:
    QStringList m_lines;
};
