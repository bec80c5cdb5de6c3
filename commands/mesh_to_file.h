#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_set.h>
#include <delmesh/io/mesh_files.h>

namespace delmesh {

enum class MeshAlgorithm { Sweep, Vexa };

// What a mesh file received.
struct MeshWritten {
    int32_t points = 0;
    int32_t triangles = 0;
    int32_t givenUp = 0;  // points the Vexa triangulation could not place
    std::string merged;   // MergedNote: what it merged as copies
    int32_t mergedCount = 0;
};

// Triangulates the points with the algorithm (the Vexa triangulation
// shuffles a copy, with the seed or else from the clock) and writes the mesh
// in the format the path's extension names (or options name).
// options.progress follows the run as well as the writing.
CommandError MeshToFile(const PointSet& points, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                        const std::string& path, const MeshFileOptions& options, MeshWritten& written);

}  // namespace delmesh
