#include <delmesh/measure/stopwatch.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace delmesh {

namespace {

using Clock = std::chrono::steady_clock;

// Taken while the program's statics are set up, before main, which is as near
// to the start of the process as portable code gets.
const Clock::time_point processStart = Clock::now();

}  // namespace

int32_t MillisecondsSinceStart()
{
    auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - processStart).count();
    if (elapsed < 0) return -1;
    return static_cast<int32_t>(static_cast<uint32_t>(elapsed));
}

double ElapsedSeconds(int32_t startClock, int32_t stopClock)
{
    // Unsigned arithmetic keeps the wrap defined.
    int32_t span = static_cast<int32_t>(static_cast<uint32_t>(stopClock) - static_cast<uint32_t>(startClock));
    return span / 1000.0;
}

double ElapsedStopwatch::Stop()
{
    stopClock = MillisecondsSinceStart();
    seconds = ElapsedSeconds(startClock, stopClock);
    return seconds;
}

int64_t ProcessCpuNanoseconds()
{
    timespec now{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now) != 0) return -1;
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double ProcessCpuSeconds()
{
    int64_t nanoseconds = ProcessCpuNanoseconds();
    return nanoseconds < 0 ? -1.0 : static_cast<double>(nanoseconds) / 1e9;
}

}  // namespace delmesh
