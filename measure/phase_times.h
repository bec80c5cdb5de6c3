#pragma once

namespace delmesh {

// The two phases of a run, each as the timing commands' stopwatch reads it
// (elapsed time, whole milliseconds) and as CPU time of the whole process.
// On a busy machine the first grows with everything else that runs; the
// second does not.

struct PhaseTimes {
    // Sorting and seeding, then the sweep; or shuffling and building, then
    // the insertion.
    double first = 0.0;
    double second = 0.0;
    double firstCpu = 0.0;
    double secondCpu = 0.0;
};

}  // namespace delmesh
