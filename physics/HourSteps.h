#pragma once

#include <functional>

class CaseObserver;
class RichardsSolver;
class WateringSchedule;

// Steps a solver to the end of `hour`, stopping on every start and stop of the emitter on the
// way: the observer is asked before each time step whether to stop (CaseStopped) and told of
// the time each took, and `grow` runs after each step (it grows the mesh where water has
// reached its edges, and says whether it did). Returns the number of times the mesh grew.
int followHour(RichardsSolver& solver, const WateringSchedule& watering, CaseObserver& follower,
               int hour, const std::function<bool()>& grow);
