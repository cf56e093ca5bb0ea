/*
 * Builds the text of an export as a list of lines in memory and encodes it only when the bytes are
 * asked for. The constructor puts down the file header, each added block is checked first and then
 * appended, so blocks stand in the order they were added. The helpers share one table layout,
 * indexed column first, of which the columns before index 3 are never written.
 */
#include "output/ExportText.h"

#include "output/GeneralDate.h"
#include "platform/core/NumberText.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

constexpr int FirstWrittenColumn = 3;

bool isNullValue(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

// A value in its general text form; numbers as the shortest text of their type.
QString valueText(const QVariant& value) {
    // Float and double stay apart because widening shows false digits: 0.1f as a double is
    // 0.10000000149011612.
    switch (value.typeId()) {
    case QMetaType::Float:
        return floatText(value.toFloat());
    case QMetaType::Double:
        return doubleText(value.toDouble());
    default:
        return value.toString();
    }
}

// The first column sets the row count for the whole table, though it is not written itself.
qsizetype rowCount(const QVector<QVector<QVariant>>& rows) {
    return rows.isEmpty() ? 0 : rows.first().size();
}

// The first empty cell as "row r, column c" (both counted from 0), or "" when there is none.
QString firstNullCell(const QVector<QVector<QVariant>>& rows) {
    // A column shorter than the first counts as having an empty cell, so this check also guards
    // the unchecked indexing in dataLine(). The column number includes the skipped ones: a gap at
    // the very start reads "row 0, column 3".
    for (qsizetype c = FirstWrittenColumn; c < rows.size(); ++c)
        for (qsizetype r = 0; r < rowCount(rows); ++r)
            if (r >= rows[c].size() || isNullValue(rows[c][r]))
                return QCoreApplication::translate("ExportText", "row %1, column %2").arg(r).arg(c);
    return QString();
}

// The written columns after the first (the time step) are lengths in metres.
QString dataLine(const QVector<QVector<QVariant>>& rows, qsizetype r, const DisplayUnits& units) {
    QStringList values;
    for (qsizetype c = FirstWrittenColumn; c < rows.size(); ++c) {
        const QVariant& value = rows[c][r];
        // The strict comparison leaves column 3, the time step, unconverted.
        const bool converted = !units.isMetric() && c > FirstWrittenColumn;
        values.append(converted ? floatText(float(units.length(value.toDouble())))
                                : valueText(value));
    }
    return values.join(QLatin1Char(','));
}

// The column headers, each length with its unit in US units.
QString columnHeaders(const QStringList& names, const DisplayUnits& units) {
    if (units.isMetric())
        return names.join(QLatin1Char(','));
    // The first name takes no unit, as it heads the time step; the list must not be empty.
    QStringList headers{names.first()};
    for (qsizetype i = 1; i < names.size(); ++i)
        headers.append(names[i] + QStringLiteral(" (") + units.lengthUnit() + QLatin1Char(')'));
    return headers.join(QLatin1Char(','));
}

QString flowLine(const SimulationBlock& block, const DisplayUnits& units) {
    const QString unit = units.isMetric() ? QStringLiteral("L/Hr") : units.flowUnit();
    return QStringLiteral("FlowRate: ") + units.flowText(block.flowRate) + unit;
}

} // namespace

ExportText::ExportText(const QDateTime& generated) {
    m_lines << QStringLiteral("Ombrix Simulation Data         Generated: ") +
                   generalDateText(generated)
            << QStringLiteral("Zplus is below emitter") << QStringLiteral("Zminus is above emitter")
            << QString() << QString();
}

QString ExportText::addBlock(const SimulationBlock& block) {
    if (rowCount(block.rows) == 0)
        return QStringLiteral("\"%1\" has no simulation data to write.").arg(block.title);
    // Both checks come before the first append, so a refused block leaves m_lines unchanged.
    const QString nullCell = firstNullCell(block.rows);
    if (!nullCell.isEmpty())
        return QCoreApplication::translate("ExportText",
                                           "The simulation data of \"%1\" has an empty value (%2).")
            .arg(block.title, nullCell);

    const DisplayUnits units(block.units);
    m_lines << block.title << QStringLiteral("SoilType: ") + block.soilType
            << flowLine(block, units)
            << QStringLiteral("Initial water content: ") + block.waterContent;
    // The headers follow the buried flag, but the data lines follow the table's width. To match, a
    // buried block needs 7 columns (3 to 6 under four headers) and a surface block 6.
    if (block.buried)
        m_lines << QStringLiteral("Emitter:Buried at ") +
                       floatText(float(units.length(block.emitterDepth))) + QStringLiteral(" (") +
                       units.lengthUnit() + QLatin1Char(')')
                << QString() << columnHeaders({"TimeStep", "Radius", "Zplus", "Zminus"}, units);
    else
        m_lines << QStringLiteral("Emitter:Surface ") << QString()
                << columnHeaders({"TimeStep", "Zplus", "Radius"}, units);
    for (qsizetype r = 0; r < rowCount(block.rows); ++r)
        m_lines << dataLine(block.rows, r, units);
    m_lines << QString() << QString();
    return QString();
}

QByteArray ExportText::bytes() const {
    QByteArray bytes;
    // Characters that the system's code page lacks are lost here.
    for (const QString& line : m_lines)
        bytes += line.toLocal8Bit() + "\r\n";
    return bytes;
}
