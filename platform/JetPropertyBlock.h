#pragma once

#include <QByteArray>

// Whether an object's property block, the "LvProp" value in the system table of objects, is
// well formed: "KKD" or "MR2" and a NUL, then records of a 32-bit length and a 16-bit type;
// a record of names (entries of a 16-bit length and that many bytes) comes before the records
// of properties that refer to the names by number, and every length lies within its record
// and moves on by at least its own header. The Access library reads these blocks without
// such checks and never ends on a zero length, so each block is checked before it reads one.
bool isWellFormedPropertyBlock(const QByteArray& block);
