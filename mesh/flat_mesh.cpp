#include <delmesh/mesh/flat_mesh.h>

#include <algorithm>
#include <utility>

namespace delmesh {

namespace {

// The hull as one walk round its boundary edges, each given from -> to in
// the counter-clockwise turn. They always form one cycle in a valid
// triangulation; anything else (no triangles, a mesh with a hole) gives
// each edge's start in the order found.
std::vector<int32_t> HullWalk(std::vector<std::pair<int32_t, int32_t>> edges)
{
    std::vector<int32_t> starts;
    for (const auto& e : edges) starts.push_back(e.first);
    if (edges.empty()) return starts;
    const int32_t first = edges[0].first;
    std::sort(edges.begin(), edges.end());
    for (size_t e = 1; e < edges.size(); ++e)
        if (edges[e].first == edges[e - 1].first) return starts;
    std::vector<int32_t> walk;
    walk.reserve(edges.size());
    int32_t v = first;
    do {
        auto next = std::lower_bound(edges.begin(), edges.end(), std::make_pair(v, INT32_MIN));
        if (next == edges.end() || next->first != v || walk.size() == edges.size()) return starts;
        walk.push_back(v);
        v = next->second;
    } while (v != first);
    return walk.size() == edges.size() ? walk : starts;
}

}  // namespace

FlatMesh FlattenMesh(const MeshView& mesh)
{
    FlatMesh flat;
    std::vector<int32_t> number(static_cast<size_t>(mesh.recordCount), -1);
    int32_t next = 0;
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord&) { number[t] = next++; });
    auto across = [&](int32_t n) { return mesh.MeshNeighbour(n) < 0 ? -1 : number[n]; };
    flat.triangles.reserve(3 * static_cast<size_t>(next));
    flat.neighbors.reserve(3 * static_cast<size_t>(next));
    std::vector<std::pair<int32_t, int32_t>> boundary;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        // i, k, j is the clockwise record turned; each neighbour goes with
        // the corner opposite its edge.
        const int32_t corners[3] = {mesh.InputIndex(r.i), mesh.InputIndex(r.k), mesh.InputIndex(r.j)};
        const int32_t opposite[3] = {across(r.jk), across(r.ij), across(r.ki)};
        for (int c = 0; c < 3; ++c) {
            flat.triangles.push_back(corners[c]);
            flat.neighbors.push_back(opposite[c]);
            if (opposite[c] < 0) boundary.emplace_back(corners[(c + 1) % 3], corners[(c + 2) % 3]);
        }
    });
    flat.hull = HullWalk(std::move(boundary));
    return flat;
}

}  // namespace delmesh
