#pragma once
// The stopwatch of the timing commands. It reads a clock of elapsed
// milliseconds since the process started and keeps the last measured span in
// seconds, at millisecond resolution.

#include <cstdint>
#include <string>

// Milliseconds of elapsed (wall) time since the process started, wrapping in
// 32 bits as the C runtime's clock does; -1 when no reading is possible.
int32_t ProcessClockMilliseconds();

// (stop - start) / 1000.0 with the difference formed in 32 bits, so a clock
// that wrapped between the readings still gives the short span, and a failed
// reading (-1) enters unchanged.
double ElapsedSeconds(int32_t startClock, int32_t stopClock);

class MyCPUTime {
public:
    void Start() { startClock = ProcessClockMilliseconds(); }
    double Stop();
    double GetSeconds() const { return seconds; }
    // Writes "Elappsed CPU time = %3.5f secunds \n". Returns 1, or 0 with
    // *error naming the file when it cannot be written.
    int WriteReport(const std::string& fileName, std::string* error = nullptr) const;

    int32_t startClock = 0;
    int32_t stopClock = 0;
    double seconds = 0.0;
};
