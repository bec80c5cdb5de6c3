#include <gtest/gtest.h>

#include <cmath>

#include <delmesh/measure/stopwatch.h>

namespace delmesh {

TEST(PhaseStopwatch, ReadsTheProcessCpuTimeInWholeNanoseconds)
{
    PhaseStopwatch phase;
    phase.Start();
    // Some 20 ms of work, whatever else the machine does.
    const int64_t until = ProcessCpuNanoseconds() + 20000000;
    volatile double sink = 0.0;
    while (ProcessCpuNanoseconds() < until) sink = sink + 1.0;
    phase.Stop();
    EXPECT_GE(phase.CpuSeconds(), 0.02);
    EXPECT_LT(phase.CpuSeconds(), 10.0);
    const double nanoseconds = phase.CpuSeconds() * 1e9;
    EXPECT_NEAR(nanoseconds, std::round(nanoseconds), 1e-3);
    // Elapsed time cannot be shorter than the CPU time of one thread, to
    // the millisecond the stopwatch counts.
    EXPECT_GE(phase.Seconds(), 0.019);
}

}  // namespace delmesh
