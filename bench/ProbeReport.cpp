/*
 * Reads the peak from the process's own status text in /proc and prints it after the point's name.
 */
#include "bench/ProbeReport.h"

#include <cstdio>
#include <cstring>

long long peakResidentKiB() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long long kib = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            std::sscanf(line + 6, "%lld", &kib);
            break;
        }
    }
    std::fclose(status);
    return kib;
}

void reportProbe(const char* point) {
    std::printf("%s %lld\n", point, peakResidentKiB());
    // Into a pipe the output is buffered, and a late line would be timed late.
    std::fflush(stdout);
}
