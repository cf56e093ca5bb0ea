#pragma once

// The line a measured child program writes to its standard output at a point of interest:
// the point's name and the process's peak resident memory so far in KiB ("ready 41234").
// The benchmark that started the program takes the time at which the line arrives.
void reportProbe(const char* point);

// The process's peak resident memory so far in KiB, or -1 when the system does not say.
long long peakResidentKiB();
