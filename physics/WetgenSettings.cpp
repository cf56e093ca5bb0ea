#include "physics/WetgenSettings.h"

#include <algorithm>

double WetgenSettings::threshold(double thetaS, double thetaInitial) const {
    return std::min(thresholdRise, roomFraction * (thetaS - thetaInitial));
}

void WetgenSettings::deliverRatedFlowAtAnyHead() {
    inletHead = 1e12;
    emitterExponent = 0;
}

double WetgenSettings::airEntryFor(double n) const {
    return n < standardFromN ? airEntryHead : 0.0;
}

WetgenSettings WetgenSettings::refined(double factor) const {
    WetgenSettings s = *this;
    s.spacing.minimum /= factor;
    s.spacing.growth /= factor;
    s.spacing.maximum /= factor;
    return s;
}
