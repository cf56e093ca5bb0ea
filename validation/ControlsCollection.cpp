#include "validation/ControlsCollection.h"

#include "validation/ControlObject.h"

#include <QWidget>

namespace {

bool causesValidation(const QWidget* control) {
    const QVariant setting = control->property("CausesValidation");
    return !setting.isValid() || setting.toBool();
}

} // namespace

ControlsCollection::ControlsCollection(QObject* parent) : QObject(parent) {}

ControlsCollection::~ControlsCollection() = default;

void ControlsCollection::Init(QWidget* frm, bool reverseOrder) {
    ReverseEventsOrder = reverseOrder;
    m_wrappers.clear();
    // Every control in the dialog's order (creation order, depth first); windows owned by the
    // dialog, such as its colour dialog, are not its controls.
    for (QWidget* control : frm->findChildren<QWidget*>()) {
        if (control->window() != frm)
            continue;
        auto wrapper = std::make_unique<ControlObject>();
        if (wrapper->Attach(control, this))
            m_wrappers.push_back(std::move(wrapper));
    }
}

void ControlsCollection::Destroy() {
    m_wrappers.clear();
    m_current = nullptr;
}

bool ControlsCollection::ValidateControls() {
    return !m_current || !isRefused(m_current);
}

bool ControlsCollection::ValidateAllControls() {
    for (const auto& wrapper : m_wrappers) {
        QWidget* control = wrapper->Control;
        if (control && isRefused(control)) {
            control->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void ControlsCollection::ControlGotFocus(QWidget* control) {
    if (m_restoringFocus || control == m_current)
        return;
    if (m_current && causesValidation(control) && isRefused(m_current)) {
        m_restoringFocus = true;
        m_current->setFocus(Qt::OtherFocusReason);
        m_restoringFocus = false;
        return;
    }
    raiseFocusEvents(control);
    m_current = control;
}

bool ControlsCollection::isRefused(QWidget* control) {
    bool cancel = false;
    emit Validate(control, cancel);
    return cancel;
}

void ControlsCollection::raiseFocusEvents(QWidget* newControl) {
    if (ReverseEventsOrder) {
        if (m_current)
            emit LostFocus(m_current);
        emit GotFocus(newControl);
    } else {
        emit GotFocus(newControl);
        if (m_current)
            emit LostFocus(m_current);
    }
}
