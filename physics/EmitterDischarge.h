#pragma once

#include "physics/EmitterGeometry.h"

// What a dripper discharges against the head at its outlet (heads in cm, flows in cm3/h): the
// system-dependent condition of Lazarovitch, Šimůnek and Shani (2005),
// q = q_rated ((h_in − h)/h_in)^x for an outlet head h from 0 to the inlet head h_in. Under
// suction (h ≤ 0) it delivers its rated flow, and nothing once h reaches h_in.
class EmitterDischarge {
public:
    explicit EmitterDischarge(const EmitterGeometry& emitter);

    double at(double head) const;
    // True when the head is the inlet head, to the precision of balancingHead: the cavity is
    // held there, and the dripper gives what the soil takes (x = 0).
    bool heldAtInlet(double head) const;
    // dq/dh; at the inlet head, where q falls off steeply (or, for x = 0, at once), the slope
    // of a drop to nothing over a millionth of the inlet head.
    double slope(double head) const;
    // The outlet head from 0 to the inlet head at which a soil taking
    // `conductance` × h + `intakeAtZero` takes the discharge (the soil takes more as the head
    // rises; a soil that takes the rated flow under suction is not asked). The inlet head
    // when even there the soil takes less than the discharge (x = 0).
    double balancingHead(double conductance, double intakeAtZero) const;

private:
    double rated, inletHead, exponent;
};
