#pragma once

class QEvent;

// True for a key press of Return, Enter or Space without Ctrl, Alt or Shift, not repeated by
// holding the key down: the keys that press the control that has the focus.
bool isActivationKey(const QEvent* event);
