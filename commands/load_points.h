#pragma once

#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/io/point_file.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

// Replaces the points with those of the file. A refused file leaves the
// points and their box as they were: points without their box could be
// neither drawn nor handed to the Vexa triangulation, whose grid is laid
// over the box. A stop through progress throws WorkCancelled, the points
// again as they were.
CommandError LoadPoints(PointSet& points, const std::string& path, PointFormat format,
                        WorkProgress* progress = nullptr);

}  // namespace delmesh
