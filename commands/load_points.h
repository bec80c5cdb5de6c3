#pragma once

#include <string>

#include "commands/command_error.h"
#include "geometry/point_file.h"
#include "geometry/point_set.h"

// Replaces the points with those of the file. A refused file leaves the
// points and their box as they were: points without their box could be
// neither drawn nor handed to the Vexa triangulation, whose grid is laid
// over the box.
CommandError LoadPoints(PointSet& points, const std::string& path, PointFormat format);
