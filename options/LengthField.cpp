/*
 * Converts a length between metres and the text of a field. show() records both the metres given
 * and the text the field ended up with, and metres() compares against that text to tell an
 * untouched field from an edited one. switchTo() reads the length in the old units before it shows
 * it in the new ones.
 */
#include "options/LengthField.h"

#include "platform/core/NumberText.h"
#include "validation/CTextBox.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

namespace {

// Inches to two decimals, without the zeros that end a decimal fraction: "19.69", "10".
QString hundredths(double value) {
    QString text = QString::number(std::round(value * 100) / 100, 'f', 2);
    // The decimal point ends this loop, so 10.00 shrinks to "10." and then to "10", and the zero
    // of the ten stays.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

LengthField::LengthField(QLineEdit* field, CTextBox* validator, QLabel* unit, double minimum,
                         double maximum, Texts texts)
    : m_field(field), m_validator(validator), m_unit(unit), m_minimum(minimum), m_maximum(maximum),
      m_texts(std::move(texts)) {}

QString LengthField::text(double metres, DisplayUnits units) {
    return units.isMetric() ? floatText(float(metres)) : hundredths(units.length(metres));
}

void LengthField::showUnits(DisplayUnits units) {
    m_units = units;
    // The validator gets the bounds as rounded for display, so in inches it checks against the
    // same numbers the tooltip names.
    const double lowest = parseNumber(text(m_minimum, units)).value_or(m_minimum);
    const double highest = parseNumber(text(m_maximum, units)).value_or(m_maximum);
    m_validator->MinValue = lowest;
    m_validator->MaxValue = highest;
    m_field->setToolTip(
        units.isMetric()
            ? m_texts.metricTip
            : m_texts.tip.arg(text(m_minimum, units), text(m_maximum, units), units.lengthUnit()));
    m_unit->setText(units.lengthUnit());
    m_unit->setVisible(!units.isMetric());
}

void LengthField::show(float metres, DisplayUnits units) {
    showUnits(units);
    m_shownMetres = metres;
    m_field->setText(text(metres, units));
    m_shownText = m_field->text(); // what the keystroke filter let through
}

void LengthField::switchTo(DisplayUnits units) {
    if (units.system() == m_units.system())
        return;
    const std::optional<double> length = metres();
    if (!length) {
        showUnits(units);
        return;
    }
    show(float(*length), units);
}

std::optional<double> LengthField::metres() const {
    if (m_field->text() == m_shownText && !m_shownText.isEmpty())
        return m_shownMetres;
    const std::optional<double> shown = parseNumber(m_field->text());
    if (!shown)
        return std::nullopt;
    const double length = m_units.metresFromLength(*shown);
    const bool withinShownBounds =
        *shown >= m_validator->MinValue.toDouble() && *shown <= m_validator->MaxValue.toDouble();
    // A bound of 1.5 m shows as 59.06 inches, which is 1.500124 m, so it is brought back to 1.5; a
    // number outside the shown bounds is returned unclamped.
    return withinShownBounds ? std::clamp(length, m_minimum, m_maximum) : length;
}
