#pragma once
// A compact mesh made by hand from plain arrays: corners three per
// triangle, clockwise with y up, and the neighbours across ij, jk, ki.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

inline CompactMesh MeshOfArrays(std::vector<double> xs, std::vector<double> ys, const std::vector<int32_t>& corners,
                                const std::vector<int32_t>& neighbours)
{
    CompactMesh mesh;
    mesh.xs = std::move(xs);
    mesh.ys = std::move(ys);
    for (size_t t = 0; 3 * t < corners.size(); ++t) {
        const int32_t* c = &corners[3 * t];
        const int32_t* n = &neighbours[3 * t];
        mesh.triangles.push_back({c[0], c[1], c[2], n[0], n[2], n[1], n[0] < 0 || n[1] < 0 || n[2] < 0});
    }
    return mesh;
}

}  // namespace delmesh
