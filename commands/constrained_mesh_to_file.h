#pragma once
// "delmesh mesh" on a planar straight-line graph (".poly", GeoJSON): its
// constrained Delaunay mesh written in every mesh format, and beside a
// ".node"/".ele" pair the ".poly" of the segments as split.

#include <cstdint>
#include <optional>
#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/commands/mesh_to_file.h>
#include <delmesh/io/mesh_files.h>

namespace delmesh {

// Whether the path names a graph file by its extension: ".poly", ".geojson"
// or ".json", in any case.
bool IsPslgPath(const std::string& path);

struct ConstrainedWritten {
    int32_t points = 0;
    int32_t triangles = 0;
    int32_t made = 0;     // vertices made where segments cross
    std::string summary;  // "2 crossings split, 1 overlap merged, 3 repeated segments ignored"
    std::string poly;     // the ".poly" of the segments as split, when one was written
};

// Reads the graph, triangulates it with the algorithm, inserts its
// segments and cuts out the domain (the hull less holes with convexHull),
// and writes the mesh. Nothing is written when the graph is refused.
CommandError ConstrainedMeshToFile(const std::string& input, MeshAlgorithm algorithm, std::optional<uint32_t> seed,
                                   bool convexHull, const std::string& path, const MeshFileOptions& options,
                                   ConstrainedWritten& written);

}  // namespace delmesh
