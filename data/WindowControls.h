#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;

// A window's controls as the data layers see them: found by name, their data-field and tag
// texts held in the dynamic properties "DataField" and "Tag".
namespace WindowControls {

// Every control of the window, depth first in the window's control order.
QList<QObject*> controlsOf(const QWidget* window);

// The named control; raises a NumberedError naming it when the window has none of that name
// and class.
template <typename Control> Control* require(const QWidget* window, const QString& name);

// True when the window has an option button of that name and it is selected.
bool isSelected(const QWidget* window, const QString& name);

QString dataField(const QObject* control);
QString tag(const QObject* control);
void setTag(QObject* control, const QString& tag);

[[noreturn]] void raiseMissing(const QString& name);

} // namespace WindowControls

#include <QWidget>

template <typename Control>
Control* WindowControls::require(const QWidget* window, const QString& name) {
    Control* control = window->findChild<Control*>(name);
    if (!control)
        raiseMissing(name);
    return control;
}
