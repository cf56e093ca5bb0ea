#pragma once

#include <QString>

// A status text is what a routine returns to say how it went: "" for success, else a line
// naming the procedure and the trouble. Routines that return one are [[nodiscard]]; a caller
// that has no use for it drops it through ignoreStatus and says why beside the call.
inline void ignoreStatus(const QString& /*status*/) {}
