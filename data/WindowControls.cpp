/*
 * Looks up a window's controls and keeps their data-field and tag texts in Qt dynamic properties,
 * so controls of different classes are handled alike.
 */
#include "data/WindowControls.h"

#include "platform/core/NumberedError.h"

#include <QAbstractButton>
#include <QVariant>

QList<QObject*> WindowControls::controlsOf(const QWidget* window) {
    return window->findChildren<QObject*>();
}

// A missing button counts as not selected, so callers get false rather than an error.
bool WindowControls::isSelected(const QWidget* window, Named<QRadioButton> option) {
    const QAbstractButton* button = window->findChild<QAbstractButton*>(option.objectName());
    return button && button->isChecked();
}

QString WindowControls::dataField(const QObject* control) {
    // A control without the property yields an invalid QVariant, which reads as "".
    return control->property("DataField").toString();
}

void WindowControls::setDataField(QObject* control, const QString& dataField) {
    control->setProperty("DataField", dataField);
}

QString WindowControls::tag(const QObject* control) {
    return control->property("Tag").toString();
}

void WindowControls::setTag(QObject* control, const QString& tag) {
    control->setProperty("Tag", tag);
}

// Kept out of the template require, so the header needs no NumberedError.
void WindowControls::raiseMissing(const QString& name) {
    throw NumberedError(
        ErrorNumbers::ObjectRequired,
        QStringLiteral("Object required: the window has no control '%1'").arg(name));
}
