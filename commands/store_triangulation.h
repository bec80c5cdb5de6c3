#pragma once

#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_set.h>
#include <delmesh/sweep/sweep.h>

namespace delmesh {

// Runs the sweep-line triangulation and writes its result to path in the
// "Output.trn" layout. With a dump folder the diagnostic files of the
// finished run go there as well ("TRIANGLES.TXT", "SkipEntries.txt",
// "AFLow.txt", "DCL.txt"). The run is left in result for the caller to
// read. A stop through options.progress before the file is whole ends in
// WorkCancelled, leaving any earlier file of the name as it was.
CommandError StoreSweep(const PointSet& points, const std::string& path, SweepResult& result,
                        const std::string& dumpFolder = "", const SweepOptions& options = {});

}  // namespace delmesh
