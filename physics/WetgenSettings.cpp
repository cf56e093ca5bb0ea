/*
 * Derives from the settings the front threshold, a soil's air-entry head and a refined copy, and
 * switches cell spacing and face conductivity together as matched pairs.
 */
#include "physics/WetgenSettings.h"

#include <algorithm>

// By default the second rule takes over below 0.04 of room: from 0.40 up to 0.43 it gives 0.25 x
// 0.03 = 0.0075, not 0.01.
double WetgenSettings::threshold(double thetaS, double thetaInitial) const {
    return std::min(thresholdRise, roomFraction * (thetaS - thetaInitial));
}

void WetgenSettings::deliverRatedFlowAtAnyHead() {
    inletHead = 1e12;
    emitterExponent = 0;
}

void WetgenSettings::discretiseAsBefore() {
    spacing = GradedSpacing{0.5, 0.05, 10.0};
    controls.kirchhoffMean = false;
}

QString WetgenSettings::faceConductivityName() const {
    return controls.kirchhoffMean ? QStringLiteral("Kirchhoff") : QStringLiteral("arithmetic");
}

void WetgenSettings::discretiseWithKirchhoffMean() {
    spacing = GradedSpacing{0.5, 0.1, 10.0, 1.1, 40.0, 0.05};
    controls.kirchhoffMean = true;
}

// Every name but exactly "Kirchhoff", unknown ones included, selects the arithmetic mean.
void WetgenSettings::discretiseAs(const QString& recordedFaceConductivity) {
    if (recordedFaceConductivity == QStringLiteral("Kirchhoff"))
        discretiseWithKirchhoffMean();
    else
        discretiseAsBefore();
}

double WetgenSettings::airEntryFor(double n) const {
    return n < standardFromN ? airEntryHead : 0.0;
}

// Growth is divided too, as it sets cell size in proportion to distance. A factor below 1
// coarsens.
WetgenSettings WetgenSettings::refined(double factor) const {
    WetgenSettings s = *this;
    s.spacing.minimum /= factor;
    s.spacing.growth /= factor;
    s.spacing.maximum /= factor;
    s.spacing.plateau /= factor;
    s.spacing.farGrowth /= factor;
    return s;
}
