#pragma once

#include "graph/clsData.h"

#include <QList>
#include <QString>

struct GraphProperties;

// What a drawn graph shows, in words, for those who cannot see it: the case from the legend
// and, for each time step, how far the wetted zone reaches to each side, below the emitter
// and above it.
QString describeGraph(const GraphProperties& properties, const QList<clsData>& records);

// The description of a surface with no graph drawn on it.
QString noGraphDescription();
