#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QLineEdit;
class QWidget;

// Typed validator for a line edit or an editable combo box: refuses invalid keystrokes (and
// program assignments) as they happen, and checks type, bounds, length and characters on
// demand. The value type codes are those of basValueText.h; any other code means text.
class CTextBox : public QObject {
    Q_OBJECT
public:
    explicit CTextBox(QObject* parent = nullptr);

    // Throws NumberedError 5 "Invalid Control Type" for anything but a line edit or an
    // editable combo box.
    void Init(QWidget* Control, qint32 valueType, const QVariant& minValue = {},
              const QVariant& maxValue = {}, bool isOptional = false);

    // KeyLevel true: the keystroke check (characters, signs, points, date separators,
    // length); false: the full check (also conversion, bounds, emptiness).
    bool Validate(bool KeyLevel);
    // Full check; when it fails, tells the user msg and puts the focus back into the field.
    bool ValidateMsg(const QString& msg);

    qint32 ValueType = 0;
    QVariant MinValue;
    QVariant MaxValue;
    bool MinExcluded = false; // the bounds are accepted values unless excluded here
    bool MaxExcluded = false;
    qint32 MaxLength = 0;
    qint32 MinLength = 0;
    QString FormatMask;
    bool IsOptional = false;
    QString ValidChars;
    QString InvalidChars;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString characterSet() const;
    bool hasValidCharacters(const QString& text) const;
    bool hasValidShape(const QString& text) const;
    bool passesFullCheck(const QString& text) const;
    bool isWithinBounds(const QVariant& value) const;
    void onChange();
    void onLostFocus();
    void RememberText();
    void restoreText();

    QPointer<QWidget> m_control;
    QPointer<QLineEdit> m_edit; // the line edit itself, or the combo box's edit field
    QString m_text;
    int m_cursor = 0;
    int m_selectionStart = -1;
    int m_selectionLength = 0;
    bool m_restoring = false;
};
