#pragma once
// The module's arrays seen again as the core's mesh, so that the core's own
// writers write it: points in input order (so no input index), triangles as
// records turned clockwise once more. A mesh written from a result's arrays
// is the file "delmesh mesh" writes for the same points, byte for byte.

#include <cstdint>
#include <string>
#include <vector>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

struct MeshArrays {
    int32_t pointCount = 0;
    const double* xs = nullptr;
    const double* ys = nullptr;
    const double* heights = nullptr;  // null: no heights
    int32_t triangleCount = 0;
    const int32_t* simplices = nullptr;  // 3 per triangle, counter-clockwise
    const int32_t* neighbors = nullptr;  // 3 per triangle, opposite each corner
};

// Why the arrays are no mesh (a corner that is no point, a neighbour that
// is no triangle), or "" when they are one.
std::string MeshArraysFault(const MeshArrays& arrays);

// The view over arrays and records, which it fills; valid while both live.
MeshView MeshOfArrays(const MeshArrays& arrays, std::vector<TriangleRecord>& records);

}  // namespace delmesh
