// Fuzz target of the text validators: value conversion and bounds, date texts, display
// masks, and the typed text box fed the same texts as keystrokes and focus changes.
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/core/NumberText.h"
#include "validation/CTextBox.h"
#include "validation/basDateText.h"
#include "validation/basFormatMask.h"
#include "validation/basValueText.h"

#include <QCoreApplication>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace {

// A bound of one of the kinds callers pass: none, a text, an integer, a number or a date.
QVariant boundOf(quint8 kind, const QString& text) {
    switch (kind % 5) {
    case 0:
        return QVariant();
    case 1:
        return text;
    case 2:
        return text.toInt();
    case 3:
        return text.toDouble();
    default:
        return QDate(2000, 1, 1).addDays(text.toInt() % 100000);
    }
}

QString checkDate(const QString& text) {
    const auto value = parseDateText(text);
    if (!value)
        return QString();
    const bool valid = value->metaType().id() == QMetaType::QDate ? value->toDate().isValid()
                                                                  : value->toTime().isValid();
    return valid ? QString() : QStringLiteral("date text \"%1\" gives an invalid value").arg(text);
}

// A mask made only of digit places, points and commas rounds the number to its decimal
// places: the result must be that number within half a unit of the last place.
QString checkNumberMask(const QString& text, const QString& mask) {
    static const QRegularExpression plainMask(QStringLiteral("^[0#.,]*[0#][0#.,]*$"));
    const auto number = parseNumber(text);
    if (!plainMask.match(mask).hasMatch() || !number || !(std::fabs(*number) < 1e15))
        return QString();
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const QString fraction = point < 0 ? QString() : mask.mid(point + 1);
    const int places = int(fraction.count(QLatin1Char('0')) + fraction.count(QLatin1Char('#')));
    if (places > 10)
        return QString();
    QString result = formatWithMask(text, mask).remove(QLatin1Char(','));
    // Digit places of "#" alone show a zero as nothing.
    const auto shown = result.isEmpty() ? 0.0 : parseNumber(result);
    const double tolerance = 0.5 * std::pow(10.0, -places) * (1 + 1e-9) + 1e-9 * std::fabs(*number);
    if (!shown || std::fabs(*shown - *number) > tolerance)
        return QStringLiteral("\"%1\" through \"%2\" gives \"%3\"").arg(text, mask, result);
    return QString();
}

void loseFocus(QLineEdit& edit) {
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&edit, &event);
}

// The text box keeps a text only when it passes the keystroke check; otherwise the text
// before stays.
QString checkTextBox(FuzzInput& input, qint32 valueType, const QVariant& minimum,
                     const QVariant& maximum) {
    QLineEdit edit;
    CTextBox box;
    const quint8 options = input.takeByte();
    box.Init(&edit, valueType, minimum, maximum, options & 1);
    box.MaxLength = options & 2 ? input.takeByte() % 16 : 0;
    box.MinLength = options & 4 ? input.takeByte() % 8 : 0;
    box.ValidChars = options & 8 ? input.takeUtf8() : QString();
    box.InvalidChars = options & 16 ? input.takeUtf8() : QString();
    box.FormatMask = options & 32 ? input.takeUtf8() : QString();
    for (int typed = 0; typed < 4; ++typed) {
        const QString before = edit.text();
        const QString text = input.takeUtf8();
        edit.setText(text);
        if (edit.text() != before && (edit.text() != text || !box.Validate(true)))
            return QStringLiteral("text box took \"%1\" for \"%2\"").arg(edit.text(), text);
        box.Validate(false);
        loseFocus(edit);
    }
    return QString();
}

} // namespace

QString fuzzValidators(const QByteArray& data) {
    FuzzInput input(data);
    const qint32 valueType = input.takeByte() % 10;
    const quint8 boundKinds = input.takeByte();
    const QString text = input.takeUtf8();
    const QString mask = input.takeUtf8();
    const QVariant minimum = boundOf(boundKinds, input.takeUtf8());
    const QVariant maximum = boundOf(boundKinds / 5, input.takeUtf8());

    if (const auto value = convertValueText(text, valueType)) {
        compareWithBound(*value, minimum);
        compareWithBound(*value, maximum);
    }
    isNegativeBound(minimum);
    for (const QString& failure : {checkDate(text), checkNumberMask(text, mask)})
        if (!failure.isEmpty())
            return failure;
    formatWithMask(text, mask);
    return checkTextBox(input, valueType, minimum, maximum);
}
