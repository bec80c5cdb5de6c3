#include <delmesh/commands/time_triangulation.h>

#include <delmesh/commands/triangulate.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

CommandError TimeSweep(SweepTriangulation& sweep, const PointSet& points, SweepTiming& timing)
{
    if (points.count == 0) return CommandError::NoPoints();
    PhaseTimes times;
    RunSweep(sweep, points, &times);
    timing = {{points.count, times.first, times.second}, sweep.GetTriangleCount(), sweep.GetSwapCount()};
    std::string error;
    bool written = WriteTextFile(SWEEP_REPORT_FILE, SweepReportText(timing.report), &error);
    sweep.ReleaseSweep();
    // Claiming results in a file that is not there would report a failure as
    // success.
    return written ? CommandError{} : CommandError::Failed(error);
}

CommandError TimeVexa(VexaTriangulation& vexa, PointSet& points, std::optional<uint32_t> seed, VexaTiming& timing)
{
    if (points.count == 0) return CommandError::NoPoints();
    VexaRun result;
    RunVexa(vexa, points, seed, result);
    const MeshCounters& c = result.mesh.counters;
    timing = {{points.count, result.times.first, result.times.second, c.pointInTriangleTests, c.nextClosestSearches,
               c.testedPoints},
              c.swaps};
    std::string error;
    bool written = WriteTextFile(VEXA_REPORT_FILE, VexaReportText(timing.report), &error);
    vexa.ReleaseVexa();
    return written ? CommandError{} : CommandError::Failed(error);
}

}  // namespace delmesh
