#pragma once
// The stopwatch of the timing commands. It reads a clock of elapsed (wall)
// milliseconds since the process started and keeps the last measured span in
// seconds, at millisecond resolution. Its report has always called that span
// "CPU time"; the text stays (texts/program_texts.h), the reading is elapsed
// time. The process's CPU time is read beside it by PhaseStopwatch.

#include <cstdint>

namespace delmesh {

// Milliseconds of elapsed (wall) time since the process started, wrapping in
// 32 bits as the C runtime's clock does; -1 when no reading is possible.
int32_t MillisecondsSinceStart();

// (stop - start) / 1000.0 with the difference formed in 32 bits, so a clock
// that wrapped between the readings still gives the short span, and a failed
// reading (-1) enters unchanged.
double ElapsedSeconds(int32_t startClock, int32_t stopClock);

class ElapsedStopwatch {
public:
    void Start() { startClock = MillisecondsSinceStart(); }
    double Stop();
    double GetSeconds() const { return seconds; }

    int32_t startClock = 0;
    int32_t stopClock = 0;
    double seconds = 0.0;
};

// CPU time the whole process has used so far (every thread), in
// nanoseconds or seconds; -1 when no reading is possible.
int64_t ProcessCpuNanoseconds();
double ProcessCpuSeconds();

// One phase of a run, timed both ways: elapsed, as the timing commands have
// always reported it, and the process's CPU time, which a busy machine does
// not inflate. The CPU span is formed in whole nanoseconds, so that it reads
// as the clock gave it (0.000419608, not 0.00041960800000000187); 0 when a
// reading failed.
class PhaseStopwatch {
public:
    void Start()
    {
        cpuStart = ProcessCpuNanoseconds();
        elapsed.Start();
    }
    void Stop()
    {
        elapsed.Stop();
        int64_t cpuStop = ProcessCpuNanoseconds();
        cpu = cpuStart < 0 || cpuStop < 0 ? 0.0 : static_cast<double>(cpuStop - cpuStart) / 1e9;
    }
    double Seconds() const { return elapsed.GetSeconds(); }
    double CpuSeconds() const { return cpu; }

private:
    ElapsedStopwatch elapsed;
    int64_t cpuStart = -1;
    double cpu = 0.0;
};

}  // namespace delmesh
