#pragma once

#include <QString>

class DrawingSurface;

// Which target kinds a drawing step accepts.
enum class AcceptedKinds { PictureBoxOnly, PictureBoxOrPrinter };

// "" when the step accepts the target, else "Incorrect object type, Procedure " + step.
[[nodiscard]] QString refuseTarget(const DrawingSurface& target, AcceptedKinds accepted,
                                   const char* step);
