// ResidentMemory.h
// The process's resident memory, as Linux reports it in /proc/self/status.
#pragma once

// Current resident set size (VmRSS) and its peak so far (VmHWM), in kilobytes.
long residentKilobytes();
long peakResidentKilobytes();
