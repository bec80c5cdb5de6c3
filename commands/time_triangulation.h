#pragma once
// The timing commands without their dialogs: each runs one algorithm under
// the stopwatch, writes its report file and hands back the figures the
// dialog shows.

#include <cstdint>
#include <optional>
#include <vector>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_set.h>
#include <delmesh/measure/timing_report.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

// What the report file holds, and the counters the dialog adds to it.
struct SweepTiming {
    SweepTimingReport report;
    int32_t triangles = 0;
    int64_t swaps = 0;
};

struct VexaTiming {
    // Its search counters are the totals the run was given, when it was
    // given some: the workbench's, summed over its runs.
    VexaTimingReport report;
    int64_t swaps = 0;  // of this run
};

// The figures are filled whenever points were there, also when the report
// could not be written; the error then names the report file.
CommandError TimeSweep(const PointSet& points, SweepTiming& timing, WorkProgress* progress = nullptr);
// Of options the seed, the progress and the totals are used; with
// inputIndex, the order the run shuffled the points into (TakeShuffledOrder).
CommandError TimeVexa(const PointSet& points, const VexaOptions& options, VexaTiming& timing,
                      std::vector<int32_t>* inputIndex = nullptr);

}  // namespace delmesh
