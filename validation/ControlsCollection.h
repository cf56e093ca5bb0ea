#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class ControlObject;
class QWidget;

// Focus tracking for every focusable control of a dialog: one GotFocus and one LostFocus
// per focus change, and a Validate hook that may keep the focus in the control being left.
// A control takes part in that hook as the target of a move unless its dynamic property
// "CausesValidation" is set to false.
class ControlsCollection : public QObject {
    Q_OBJECT
public:
    explicit ControlsCollection(QObject* parent = nullptr);
    ~ControlsCollection() override;

    void Init(QWidget* frm, bool reverseOrder);
    void Destroy();

    // Validates the control that has the focus; true when there is none.
    bool ValidateControls();
    // Validates every control in order; the first one refused gets the focus.
    bool ValidateAllControls();

    // Called by a wrapper when its control gains the focus.
    void ControlGotFocus(QWidget* control);

    // LostFocus before GotFocus when true, GotFocus first when false.
    bool ReverseEventsOrder = false;

signals:
    void Validate(QWidget* Control, bool& Cancel);
    void LostFocus(QWidget* Control);
    void GotFocus(QWidget* Control);

private:
    bool isRefused(QWidget* control);
    void raiseFocusEvents(QWidget* newControl);

    std::vector<std::unique_ptr<ControlObject>> m_wrappers;
    QPointer<QWidget> m_current;
    bool m_restoringFocus = false;
};
