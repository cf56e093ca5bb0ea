#pragma once

#include <functional>

class QWidget;

// Runs one step of an event handler. A failure that the data or drawing layers raise is
// shown to the user as "The simulation data could not be read: " with its description
// instead of crossing into the event loop; the window stays usable.
// Returns false when the step failed.
bool runGuarded(QWidget* owner, const std::function<void()>& step);
