/*
 * Gives the soil cells consecutive unknowns and the reverse lookup; excluded cells stay negative.
 */
#include "physics/FiniteVolumeMesh.h"

void FiniteVolumeMesh::numberUnknowns() {
    cellOf.clear();
    for (int k = 0; k < cellCount(); ++k) {
        if (unknownOf[k] < 0)
            continue;
        unknownOf[k] = int(cellOf.size());
        cellOf.push_back(k);
    }
}
