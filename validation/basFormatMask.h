#pragma once

#include <QString>

// Formats a field's text through a display mask, as a validated field does when it loses the
// focus. The mask decides how the text is read:
//   number masks (holding "0" or "#"): "0" a digit or a zero, "#" a digit or nothing, "."
//     the decimal point (always a point), "," thousands grouping, "%" shows the number times
//     100; characters before and after the number pattern are copied. Rounding is on the
//     decimal digits of the text, halves away from zero ("2.675" with "0.00" gives "2.68").
//   date masks (holding d, m, y, h, n or s): "d" "dd" day, "m" "mm" month, "yy" "yyyy" year,
//     "h" "hh" hour, "n" "nn" minute, "s" "ss" second; other characters are copied. The text
//     is read as a date field reads it.
//   ">" upper case, "<" lower case.
// A text that the mask cannot apply to (not a number, not a date) comes back unchanged.
QString formatWithMask(const QString& text, const QString& mask);
