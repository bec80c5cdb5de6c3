#pragma once
// The statistics of the mesh one algorithm makes of the loaded points.

#include <cstdint>
#include <optional>

#include "commands/command_error.h"
#include "commands/mesh_to_file.h"
#include "mesh/mesh_statistics.h"
#include "points/point_set.h"

// Triangulates (the Vexa triangulation shuffles the points, with the seed or
// else from the clock), measures, and releases the algorithm's state.
CommandError MeasureMeshQuality(PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                MeshStatistics& statistics);
