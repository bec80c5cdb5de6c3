#include "mesh/mesh_view.h"

int32_t CountMeshTriangles(const MeshView& mesh)
{
    int32_t count = 0;
    for (int32_t t = 0; t < mesh.recordCount; ++t) count += mesh.IsMeshTriangle(t);
    return count;
}

CompactMesh Compact(const MeshView& mesh)
{
    CompactMesh out;
    out.xs.resize(static_cast<size_t>(mesh.pointCount));
    out.ys.resize(static_cast<size_t>(mesh.pointCount));
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        out.xs[p] = mesh.x[p];
        out.ys[p] = mesh.y[p];
    }
    // Records outside the mesh take no number, so neighbours are renumbered.
    std::vector<int32_t> number(static_cast<size_t>(mesh.recordCount), -1);
    int32_t next = 0;
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord&) { number[t] = next++; });
    auto renumber = [&](int32_t n) { return mesh.MeshNeighbour(n) < 0 ? -1 : number[n]; };
    out.corners.reserve(3 * static_cast<size_t>(next));
    out.neighbours.reserve(3 * static_cast<size_t>(next));
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        for (int32_t v : {r.i, r.j, r.k}) out.corners.push_back(v);
        for (int32_t n : {r.ij, r.jk, r.ki}) out.neighbours.push_back(renumber(n));
    });
    return out;
}
