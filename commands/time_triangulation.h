#pragma once
// The timing commands without their dialogs: each runs one algorithm under
// the stopwatch, releases it, writes its report file and hands back the
// figures the dialog shows.

#include <cstdint>
#include <optional>

#include "commands/command_error.h"
#include "geometry/point_set.h"
#include "grid/vexa_triangulation.h"
#include "sweep/sweep_triangulation.h"

struct SweepTiming {
    int32_t points = 0;
    double sortTime = 0.0;
    double sweepTime = 0.0;
    int32_t triangles = 0;
    int32_t swaps = 0;
};

struct VexaTiming {
    int32_t points = 0;
    double initTime = 0.0;
    double triangulationTime = 0.0;
    // Counters of the object, accumulated over its runs but the swaps.
    int64_t pointInTriangleTests = 0;
    int64_t nextClosestSearches = 0;
    int64_t testedPoints = 0;
    int64_t swaps = 0;
};

// The figures are filled whenever points were there, also when the report
// could not be written; the error then names the report file.
CommandError TimeSweep(SweepTriangulation& sweep, const PointSet& points, SweepTiming& timing);
// Shuffles the points in place, as a Vexa run does.
CommandError TimeVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaTiming& timing);
