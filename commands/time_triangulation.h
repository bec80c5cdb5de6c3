#pragma once
// The timing commands without their dialogs: each runs one algorithm under
// the stopwatch, releases it, writes its report file and hands back the
// figures the dialog shows.

#include <cstdint>
#include <optional>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_set.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>
#include <delmesh/measure/timing_report.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// What the report file holds, and the counters the dialog adds to it.
struct SweepTiming {
    SweepTimingReport report;
    int32_t triangles = 0;
    int64_t swaps = 0;
};

struct VexaTiming {
    // Its counters are the object's, accumulated over its runs.
    VexaTimingReport report;
    int64_t swaps = 0;  // of this run
};

// The figures are filled whenever points were there, also when the report
// could not be written; the error then names the report file.
CommandError TimeSweep(SweepTriangulation& sweep, const PointSet& points, SweepTiming& timing);
// Shuffles the points in place, as a Vexa run does.
CommandError TimeVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaTiming& timing);

}  // namespace delmesh
