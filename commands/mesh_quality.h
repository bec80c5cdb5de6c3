#pragma once
// The statistics of the mesh one algorithm makes of the loaded points.

#include <cstdint>
#include <optional>

#include <delmesh/commands/command_error.h>
#include <delmesh/commands/mesh_to_file.h>
#include <delmesh/mesh/mesh_statistics.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

// Triangulates (the Vexa triangulation shuffles a copy of the points, with
// the seed or else from the clock) and measures.
CommandError MeasureMeshQuality(const PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                MeshStatistics& statistics);

}  // namespace delmesh
