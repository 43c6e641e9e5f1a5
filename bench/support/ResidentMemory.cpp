// ResidentMemory.cpp
#include "ResidentMemory.h"

#include <fstream>
#include <string>

namespace {
long statusField(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    long kilobytes = 0;
    while (status >> name) {
        if (name == field + ":") {
            status >> kilobytes;
            return kilobytes;
        }
        // Skips the rest of the line, so that the next read starts at a field name. A field that
        // never turns up falls through to 0.
        status.ignore(1 << 16, '\n');
    }
    return 0;
}
}  // namespace

long residentKilobytes() { return statusField("VmRSS"); }
long peakResidentKilobytes() { return statusField("VmHWM"); }
