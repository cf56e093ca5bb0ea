#pragma once

#include <QFont>

// The graph's face, Verdana. Its embedded substitute (DejaVu Sans, built into the graph
// library) is registered on first use, so text metrics are the same on every machine.
QFont graphFont(bool bold, bool italic);
