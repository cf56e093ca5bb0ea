#pragma once

#include "design/BulbDesign.h"

#include <QString>

class QWidget;
class clsBusinessLayer;

// The design case of a simulation window: every hourly row of the window's case (all its
// hours, not only those up to the window's maximum time), its flow rate, the emitter depth
// the graph draws a buried emitter at (the graph settings' EmitterDepth; 0 on the surface)
// and the last time step the graph draws (the window's maximum time). Read through the given
// query layer: "" or its status (a case without rows leaves the hours empty). Database
// failures raise a NumberedError.
[[nodiscard]] QString readDesignCase(clsBusinessLayer& queries, QWidget* window,
                                     DesignCase& designCase);
