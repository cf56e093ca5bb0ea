/*
 * Turns a line edit's text into a number of the locale, and into a message when it will not do:
 * value() goes through read(), and problem() tests in turn for an empty text, no number, a
 * fraction and the limit.
 */
#include "shell/NumberField.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <cmath>

NumberField::NumberField(QLineEdit* edit, ParameterLimit limit, bool optional)
    : QObject(edit), m_edit(edit), m_limit(std::move(limit)), m_optional(optional) {
    connect(edit, &QLineEdit::editingFinished, this, [this] { emit left(problem()); });
}

std::optional<double> NumberField::read(const QString& text, const QLocale& locale) {
    QLocale strict = locale;
    strict.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = strict.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

QString NumberField::writtenLike(const QLocale& locale) {
    return QCoreApplication::translate("NumberField", "%1 or %2e-2")
        .arg(locale.toString(0.036), locale.toString(3.6));
}

QString NumberField::text(double number, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // Six significant digits are kept, so 0.12345678 is written 0.123457 and reads back as that.
    return plain.toString(number, 'g', 6);
}

bool NumberField::isEmpty() const {
    return m_edit->text().trimmed().isEmpty();
}

std::optional<double> NumberField::value() const {
    return read(m_edit->text());
}

QString NumberField::problem() const {
    if (isEmpty())
        return m_optional ? QString() : m_limit.message();
    const std::optional<double> number = value();
    if (!number)
        return QCoreApplication::translate("NumberField",
                                           "%1 \"%2\" is not one: numbers are written like %3.")
            .arg(m_limit.message(), m_edit->text().trimmed(), writtenLike());
    // Comes before the limit's test, so 2.5 in a whole-number field of 0 to 59 is told it must be
    // whole, although it lies in range.
    if (m_whole && *number != std::floor(*number))
        return QCoreApplication::translate("NumberField", "%1 must be a whole number %2.")
            .arg(m_limit.field, m_limit.range());
    return m_limit.admits(*number) ? QString() : m_limit.message();
}

bool NumberField::isUnusual() const {
    const std::optional<double> number = value();
    return number && m_limit.usualHigh && *number > *m_limit.usualHigh;
}
