#pragma once

#include <QList>
#include <QString>

class QObject;
class QRadioButton;
class QWidget;

// A window's controls as the data layers see them: found by name, their data-field and tag
// texts held in the dynamic properties "DataField" and "Tag", which are read and written
// here only.
namespace WindowControls {

// A control a layer finds in a window: its name, its class and, for a control the binding
// layer fills, its data field ("dataset.column"). Each is declared once, in the contract of
// its window (data/SimulationControls.h); code that builds or reaches the control names the
// declaration, so that a renamed control fails to compile.
template <typename Control> struct Named {
    const char* name;
    const char* dataField = nullptr;

    QString objectName() const { return QString::fromLatin1(name); }
};

// Makes the control in parent with its name and data field.
template <typename Control> Control* create(Named<Control> control, QWidget* parent);

// Every control of the window, depth first in the window's control order.
QList<QObject*> controlsOf(const QWidget* window);

// The control; raises a NumberedError naming it when the window has none of that name and
// class.
template <typename Control> Control* require(const QWidget* window, Named<Control> control);
// The control, or nullptr when the window has none of that name and class.
template <typename Control> Control* find(const QWidget* window, Named<Control> control);

// True when the window has the option button and it is selected.
bool isSelected(const QWidget* window, Named<QRadioButton> option);

QString dataField(const QObject* control);
void setDataField(QObject* control, const QString& dataField);
QString tag(const QObject* control);
void setTag(QObject* control, const QString& tag);

[[noreturn]] void raiseMissing(const QString& name);

} // namespace WindowControls

#include <QWidget>

template <typename Control>
Control* WindowControls::create(Named<Control> control, QWidget* parent) {
    auto* made = new Control(parent);
    made->setObjectName(control.objectName());
    if (control.dataField)
        setDataField(made, QString::fromLatin1(control.dataField));
    return made;
}

template <typename Control>
Control* WindowControls::find(const QWidget* window, Named<Control> control) {
    return window->findChild<Control*>(control.objectName());
}

template <typename Control>
Control* WindowControls::require(const QWidget* window, Named<Control> control) {
    Control* found = find(window, control);
    if (!found)
        raiseMissing(control.objectName());
    return found;
}
