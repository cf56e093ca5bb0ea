#pragma once

#include <iosfwd>

class MedianReporter;

// Prints the one table of the run: each figure's median, and beside it the floor it is
// compared with, their ratio and the goal it is held to.
void printMedianTable(const MedianReporter& medians, int cores, std::ostream& out);
