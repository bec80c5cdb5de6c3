/*
 * Reduces a mesh to its cells in two passes over its triangles. The first is a union-find on
 * record indices that joins neighbours whose four corners lie exactly on one circle; the second
 * names corners by site and files each triangle as a cell of its own or as part of a joined one.
 * The second pass needs the finished roots, so the order matters. Sorting at the end makes the
 * result independent of record order.
 */
#include <delmesh/compare/delaunay_cells.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include <delmesh/geometry/exact_in_circle.h>

namespace delmesh {

namespace {

// Halves the path as it climbs, so later lookups are shorter. Unions hang the larger root under
// the smaller, so a root is the lowest record index of its cell.
int32_t Root(std::vector<int32_t>& parent, int32_t a)
{
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
}

// The corner of record r that is neither a nor b, -1 when r does not have
// both (a broken neighbour field).
int32_t FarCorner(const TriangleRecord& r, int32_t a, int32_t b)
{
    if (!HasVertex(r, a) || !HasVertex(r, b)) return -1;
    for (int32_t v : {r.i, r.j, r.k})
        if (v != a && v != b) return v;
    return -1;
}

}  // namespace

DelaunayCells CellsOf(const MeshView& mesh, const std::vector<int32_t>& sites, const WorkProgress* stop)
{
    std::vector<int32_t> parent(static_cast<size_t>(mesh.recordCount));
    std::iota(parent.begin(), parent.end(), 0);
    auto cocircular = [&](const TriangleRecord& r, int32_t d) {
        return ExactInCircleSign(mesh.x[r.i], mesh.y[r.i], mesh.x[r.j], mesh.y[r.j], mesh.x[r.k], mesh.y[r.k],
                                 mesh.x[d], mesh.y[d]) == 0;
    };
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) {
        if (WorkCheckDue(t)) StopIfAsked(stop);
        const std::pair<int32_t, int32_t> edges[3] = {{r.i, r.j}, {r.j, r.k}, {r.k, r.i}};
        const int32_t across[3] = {r.ij, r.jk, r.ki};
        for (int e = 0; e < 3; ++e) {
            int32_t n = mesh.MeshNeighbour(across[e]);
            // Each shared edge once, from its lower record.
            if (n <= t) continue;
            // A broken neighbour field gives -1, which must be rejected before it can index the
            // coordinates; the two triangles then stay apart.
            int32_t d = FarCorner(mesh.records[n], edges[e].first, edges[e].second);
            if (d < 0 || !cocircular(r, d)) continue;
            int32_t a = Root(parent, t), b = Root(parent, n);
            if (a != b) parent[std::max(a, b)] = std::min(a, b);
        }
    });

    DelaunayCells cells;
    auto site = [&](int32_t p) { return sites[mesh.InputIndex(p)]; };
    // (cell, site) of every corner of a joined cell.
    std::vector<std::pair<int32_t, int32_t>> joined;
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) {
        if (WorkCheckDue(t)) StopIfAsked(stop);
        int32_t root = Root(parent, t);
        std::array<int32_t, 3> s = {site(r.i), site(r.j), site(r.k)};
        std::sort(s.begin(), s.end());
        // Equal sites are adjacent after sorting, so two comparisons suffice.
        if (s[0] == s[1] || s[1] == s[2]) {
            ++cells.collapsed;
            return;
        }
        // A root may still have company. Cells grow across shared edges, so a joined root has at
        // least one neighbour with the same root.
        bool alone = root == t;
        if (alone) {
            for (const int32_t n : {r.ij, r.jk, r.ki}) {
                int32_t m = mesh.MeshNeighbour(n);
                if (m >= 0 && Root(parent, m) == t) alone = false;
            }
        }
        if (alone) {
            cells.triangles.push_back(s);
        } else {
            for (int32_t v : s) joined.emplace_back(root, v);
        }
    });
    StopIfAsked(stop);
    std::sort(cells.triangles.begin(), cells.triangles.end());
    std::sort(joined.begin(), joined.end());
    // Corners on shared edges were added by both triangles: a square split in two gives six pairs,
    // of which four remain.
    joined.erase(std::unique(joined.begin(), joined.end()), joined.end());
    // Pairs are sorted by root first, so each run of equal roots is one cell, its sites already
    // ascending.
    for (size_t a = 0; a < joined.size();) {
        size_t b = a;
        std::vector<int32_t> group;
        for (; b < joined.size() && joined[b].first == joined[a].first; ++b) group.push_back(joined[b].second);
        cells.groups.push_back(std::move(group));
        a = b;
    }
    std::sort(cells.groups.begin(), cells.groups.end());
    return cells;
}

}  // namespace delmesh
