#pragma once

#include "soils/OwnSoilRules.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>

class QLineEdit;

// A field that holds one number, read whole: whatever is typed stays as typed (no keystroke
// is refused), and the text is checked when the field is left and when the dialog asks. The
// number is written as the user's locale writes it, with its decimal separator, and may have
// an exponent ("3.6e-2", or "3,6e-2" where a comma is the separator); a group separator, a
// sign or a character the locale does not use makes it no number rather than another one.
// The range is the shared rule's (ParameterLimit); an empty field is allowed when optional.
class NumberField : public QObject {
    Q_OBJECT
public:
    NumberField(QLineEdit* edit, ParameterLimit limit, bool optional);
    // A field of whole numbers refuses a number with a fraction, naming its range.
    void setWhole(bool whole) { m_whole = whole; }

    // The number the whole text reads as in the locale; none when it reads as no number.
    static std::optional<double> read(const QString& text, const QLocale& locale = QLocale());
    // How the locale writes numbers, for a message: "0.036 or 3.6e-2".
    static QString writtenLike(const QLocale& locale = QLocale());
    // A number as the locale writes it, without group separators, so that read() reads it.
    static QString text(double number, const QLocale& locale = QLocale());

    QLineEdit* edit() const { return m_edit; }
    const ParameterLimit& limit() const { return m_limit; }
    bool isEmpty() const;
    // The field's number; none when empty or no number.
    std::optional<double> value() const;
    // What is wrong with the text, naming the field and its range; "" when it is fine.
    QString problem() const;
    // Whether the value is valid but above the rule's usual values.
    bool isUnusual() const;

signals:
    // The field was left: its problem, "" when there is none.
    void left(const QString& problem);

private:
    QLineEdit* m_edit;
    ParameterLimit m_limit;
    bool m_optional;
    bool m_whole = false;
};
