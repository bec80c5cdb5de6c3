#pragma once

#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_set.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// Runs the sweep-line triangulation and writes its result to path in the
// "Output.trn" layout. With a dump folder the diagnostic files of the
// finished run go there as well ("TRIANGLES.TXT", "SkipEntries.txt",
// "AFLow.txt", "DCL.txt"). The result stays in sweep for the caller to read
// and release. A stop through the sweep's progress record before the file is
// whole releases the run and ends in WorkCancelled, leaving any earlier file
// of the name as it was.
CommandError StoreSweep(SweepTriangulation& sweep, const PointSet& points, const std::string& path,
                        const std::string& dumpFolder = "");

}  // namespace delmesh
