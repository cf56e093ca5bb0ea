#pragma once

#include <QString>
#include <optional>

// Number texts as the settings file and the export write them: a point as decimal
// separator whatever the locale, the shortest text of at most 7 significant digits.
QString floatText(float value);
QString doubleText(double value);

// Reads a decimal number written with a point (leading and trailing spaces allowed);
// nothing when the text is not a number.
std::optional<double> parseNumber(const QString& text);
