/*
 * Holds a line edit, or the edit field of an editable combo box, to texts that suit a value type,
 * a set of characters, a length and bounds. Init ties the object to the control; from then on each
 * change of text is checked at key level and either remembered as the last good state or undone by
 * putting that state back. The full check, with minimum length, conversion and bounds, runs when
 * Validate(false) or ValidateMsg is called. Losing the focus rewrites the text with the format
 * mask.
 */
#include "validation/CTextBox.h"

#include "platform/core/NumberedError.h"
#include "platform/widgets/UserMessage.h"
#include "validation/basFormatMask.h"
#include "validation/basValueText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Wildcard match where "*" stands for any run of characters, over the whole text.
bool matchesWildcard(const QString& text, const QString& pattern) {
    // The parts are escaped before ".*" joins them, so other characters stand for themselves:
    // "*.*.*" matches "1.2.3" but not "1.2".
    QStringList parts = pattern.split(QLatin1Char('*'));
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    const QRegularExpression expression(
        QRegularExpression::anchoredPattern(parts.join(QStringLiteral(".*"))),
        QRegularExpression::DotMatchesEverythingOption);
    return expression.match(text).hasMatch();
}

bool matchesAny(const QString& text, std::initializer_list<const char*> patterns) {
    for (const char* pattern : patterns)
        if (matchesWildcard(text, QString::fromLatin1(pattern)))
            return true;
    return false;
}

QString typeCharacters(qint32 valueType) {
    switch (valueType) {
    case ValueTypes::Integer:
    case ValueTypes::Long:
        return QStringLiteral("0123456789");
    case ValueTypes::Single:
    case ValueTypes::Double:
    case ValueTypes::Currency:
        return QStringLiteral("0123456789.");
    case ValueTypes::Date:
        return QStringLiteral("0123456789-/:");
    default:
        return QString();
    }
}

} // namespace

CTextBox::CTextBox(QObject* parent) : QObject(parent) {}

void CTextBox::Init(QWidget* Control, qint32 valueType, const QVariant& minValue,
                    const QVariant& maxValue, bool isOptional) {
    auto* edit = qobject_cast<QLineEdit*>(Control);
    auto* combo = qobject_cast<QComboBox*>(Control);
    // A combo box that is not editable has no edit field and, like a null Control, ends in the
    // exception.
    if (combo && combo->isEditable())
        edit = combo->lineEdit();
    else if (!edit)
        throw NumberedError(ErrorNumbers::InvalidArgument, QStringLiteral("Invalid Control Type"));
    m_control = Control;
    m_edit = edit;
    connect(edit, &QLineEdit::textChanged, this, &CTextBox::onChange);
    Control->installEventFilter(this); // focus loss and key-up arrive at the control itself
    if (edit != Control)
        edit->installEventFilter(this); // mouse-up lands on the combo box's edit field
    ValueType = valueType;
    MinValue = minValue;
    MaxValue = maxValue;
    IsOptional = isOptional;
    // The starting text is taken unchecked, as the state to return to if the first change is
    // refused.
    RememberText();
}

// KeyLevel leaves out the rules a half-typed text cannot meet yet: with a MinValue of 10, the "1"
// of "15" has to pass.
bool CTextBox::Validate(bool KeyLevel) {
    if (!m_edit)
        return false;
    const QString text = m_edit->text();
    if (!hasValidCharacters(text) || !hasValidShape(text))
        return false;
    // A MaxLength of 0 sets no limit.
    if (MaxLength > 0 && text.size() > MaxLength)
        return false;
    return KeyLevel || passesFullCheck(text);
}

bool CTextBox::ValidateMsg(const QString& msg) {
    if (Validate(false))
        return true;
    QWidget* parent = m_control ? m_control->window() : nullptr;
    showMessage({parent, QCoreApplication::translate("CTextBox", "Invalid Value"), msg,
                 QMessageBox::Warning});
    if (m_control)
        m_control->setFocus(Qt::OtherFocusReason);
    return false;
}

// Caret and selection can move without a change of text, so they are remembered after keys and
// mouse clicks too. Events are passed on, not swallowed.
bool CTextBox::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
        RememberText();
        break;
    case QEvent::FocusOut:
        if (watched == m_control) {
            // A window losing its activation or a popup opening is no focus loss for the field.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                onLostFocus();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ValidChars replaces the set of the type altogether. Otherwise a numeric type gains "-" only if
// its minimum is negative. An empty set allows all characters.
QString CTextBox::characterSet() const {
    if (!ValidChars.isEmpty())
        return ValidChars;
    QString set = typeCharacters(ValueType);
    if (isNumericValueType(ValueType) && isNegativeBound(MinValue))
        set += QLatin1Char('-');
    return set;
}

bool CTextBox::hasValidCharacters(const QString& text) const {
    const QString set = characterSet();
    for (const QChar c : text) {
        // Comes first, so InvalidChars wins over a character the set allows.
        if (InvalidChars.contains(c, Qt::CaseInsensitive))
            return false;
        if (!set.isEmpty() && !set.contains(c, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool CTextBox::hasValidShape(const QString& text) const {
    // The last "-" may be absent (-1) or in front (0): "-5" passes, while "5-3" and "--5" give 1
    // and fail.
    if (isNumericValueType(ValueType))
        return text.lastIndexOf(QLatin1Char('-')) <= 0 && !matchesWildcard(text, "*.*.*");
    if (ValueType == ValueTypes::Date)
        return !matchesAny(text, {"*/*/*/*", "*-*-*-*", "*//*", "*--*", "/*", "-*"});
    return true;
}

bool CTextBox::passesFullCheck(const QString& text) const {
    // An empty text is judged by IsOptional alone; minimum length and bounds do not apply.
    if (text.isEmpty())
        return IsOptional;
    if (text.size() < MinLength)
        return false;
    const auto value = convertValueText(text, ValueType);
    return value && isWithinBounds(*value);
}

// A bound that is not set is passed over; a value that cannot be compared with a set bound fails.
// With MinExcluded and a MinValue of 0, 0 itself is refused.
bool CTextBox::isWithinBounds(const QVariant& value) const {
    if (isBoundSet(MinValue)) {
        const auto order = compareWithBound(value, MinValue);
        if (!order || *order < 0 || (MinExcluded && *order == 0))
            return false;
    }
    if (isBoundSet(MaxValue)) {
        const auto order = compareWithBound(value, MaxValue);
        if (!order || *order > 0 || (MaxExcluded && *order == 0))
            return false;
    }
    return true;
}

void CTextBox::onChange() {
    // setText() in restoreText() signals a change at once. Without this guard RememberText() could
    // overwrite the caret before it is put back, or a remembered text that is itself refused would
    // be restored without end.
    if (m_restoring)
        return;
    if (Validate(true))
        RememberText();
    else
        restoreText();
}

void CTextBox::onLostFocus() {
    // A text altered by the mask passes through onChange() as well, and is undone if it fails the
    // key-level check.
    if (!FormatMask.isEmpty() && m_edit)
        m_edit->setText(formatWithMask(m_edit->text(), FormatMask));
}

void CTextBox::RememberText() {
    if (!m_edit)
        return;
    m_text = m_edit->text();
    m_cursor = m_edit->cursorPosition();
    m_selectionStart = m_edit->selectionStart();
    m_selectionLength = int(m_edit->selectionLength());
}

void CTextBox::restoreText() {
    m_restoring = true;
    m_edit->setText(m_text);
    if (m_selectionLength > 0) {
        // Select from the anchor towards the caret, so the caret ends where it was.
        const bool caretAtStart = m_cursor == m_selectionStart;
        // A negative length selects backwards: start 2, length 3 and caret 2 become
        // setSelection(5, -3), which leaves the caret at 2.
        if (caretAtStart)
            m_edit->setSelection(m_selectionStart + m_selectionLength, -m_selectionLength);
        else
            m_edit->setSelection(m_selectionStart, m_selectionLength);
    } else {
        m_edit->setCursorPosition(m_cursor);
    }
    m_restoring = false;
}
