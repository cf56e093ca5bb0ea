/*
 * Turns numbers into point-decimal text and back, whatever the user's locale.
 */
#include "platform/core/NumberText.h"

#include <QLocale>

QString floatText(float value) {
    QString text = QString::number(static_cast<double>(value), 'g', 7);
    // Only negative zero prints as "-0"; a tiny value such as -1e-9 keeps its sign and exponent.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString doubleText(double value) {
    QString text = QString::number(value, 'g', 15);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}
