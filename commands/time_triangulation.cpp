/*
 * Runs one algorithm on the points, copies its times and counters into the caller's timing, then
 * writes the report text made from that timing. An empty set returns before anything is run,
 * filled or written, so an older report file stays.
 */
#include <delmesh/commands/time_triangulation.h>

#include <delmesh/commands/triangulate.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

CommandError TimeSweep(const PointSet& points, SweepTiming& timing, WorkProgress* progress)
{
    if (points.count == 0) return CommandError::NoPoints();
    SweepOptions options;
    options.progress = progress;
    const SweepResult result = RunSweep(points, options);
    const MeshView mesh = result.Mesh();
    // Filled before the write, so the figures survive a failed report, and because the report text
    // is made from them.
    timing = {{points.count, result.times.first, result.times.second}, mesh.recordCount, mesh.counters.swaps};
    std::string error;
    bool written = WriteTextFile(SWEEP_REPORT_FILE, SweepReportText(timing.report), &error);
    // Claiming results in a file that is not there would report a failure as
    // success.
    return written ? CommandError{} : CommandError::Failed(error);
}

CommandError TimeVexa(const PointSet& points, const VexaOptions& options, VexaTiming& timing,
                      std::vector<int32_t>* inputIndex)
{
    if (points.count == 0) return CommandError::NoPoints();
    VexaResult result = RunVexa(points, options);
    const MeshCounters& c = result.Mesh().counters;
    timing = {{points.count, result.times.first, result.times.second, c.pointInTriangleTests, c.nextClosestSearches,
               c.testedPoints},
              c.swaps};
    // Handed out before the write too, so a caller can reorder its points even when the report
    // fails.
    if (inputIndex) *inputIndex = result.InputIndex();
    std::string error;
    bool written = WriteTextFile(VEXA_REPORT_FILE, VexaReportText(timing.report), &error);
    return written ? CommandError{} : CommandError::Failed(error);
}

}  // namespace delmesh
