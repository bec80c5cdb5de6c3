#include <delmesh/python/result_arrays.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace delmesh {

namespace {

struct Edge {
    int32_t from, to;
};

// One pass over the records, while they are at hand: the triangles, their
// neighbours, the edges with no triangle across and the mesh's points used.
// used is indexed like the mesh's points, in the algorithm's order, which
// the records follow closely: marked by input index, the marks would land
// all over the table. The input indices are first gathered from the
// algorithm's point records into a table of their own, a sixth of their
// size, where looking them up costs half as much.
void FillTriangles(const MeshView& mesh, ResultArrays& out, std::vector<Edge>& boundary, ResultMemory& memory)
{
    int32_t* inputIndex = nullptr;
    if (mesh.inputIndex) {
        inputIndex = memory.inputIndex.get();
        for (int32_t p = 0; p < mesh.pointCount; ++p) inputIndex[p] = mesh.inputIndex[p];
    }
    auto input = [&](int32_t p) { return inputIndex ? inputIndex[p] : p; };
    uint8_t* used = memory.used.get();
    const int32_t m = mesh.triangleCount;
    // The room prepared is for every triangulation of the points; a mesh
    // of more triangles than that would still be written whole.
    if (out.simplices.capacity < m) out.simplices = IntTable(m, 3);
    if (out.neighbors.capacity < m) out.neighbors = IntTable(m, 3);
    out.simplices.rows = m;
    out.neighbors.rows = m;
    // Records outside the mesh (the Vexa triangulation's around its
    // super-triangle) take no number; the sweep's records are all triangles
    // of the mesh, already numbered.
    std::vector<int32_t> number;
    const bool numbered = mesh.recordCount == m;
    if (!numbered) {
        number.assign(static_cast<size_t>(mesh.recordCount), -1);
        int32_t next = 0;
        mesh.ForEachTriangle([&](int32_t t, const TriangleRecord&) { number[t] = next++; });
    }
    auto across = [&](int32_t r) {
        if (r < 0 || r >= mesh.recordCount) return -1;
        return numbered ? r : number[r];
    };
    int32_t* s = out.simplices.Row(0);
    int32_t* n = out.neighbors.Row(0);
    for (int32_t t = 0; t < mesh.recordCount; ++t) {
        if (!mesh.IsMeshTriangle(t)) continue;
        const TriangleRecord& r = mesh.records[t];
        s[0] = input(r.i);
        s[1] = input(r.k);
        s[2] = input(r.j);
        n[0] = across(r.jk);
        n[1] = across(r.ij);
        n[2] = across(r.ki);
        used[r.i] = used[r.j] = used[r.k] = 1;
        for (int e = 0; e < 3; ++e)
            if (n[e] < 0) boundary.push_back({s[(e + 1) % 3], s[(e + 2) % 3]});
        s += 3;
        n += 3;
    }
}

// The boundary edges in the order they run round the hull when they form
// one cycle (they always do for a valid triangulation), as found otherwise.
std::vector<int32_t> HullWalk(const std::vector<Edge>& edges)
{
    std::vector<int32_t> found;
    for (const Edge& e : edges) found.insert(found.end(), {e.from, e.to});
    if (edges.empty()) return found;
    // Each edge looked up by where it starts: the hull is short, a table
    // over all the points would not be.
    std::vector<Edge> byStart = edges;
    std::sort(byStart.begin(), byStart.end(), [](const Edge& a, const Edge& b) { return a.from < b.from; });
    for (size_t e = 1; e < byStart.size(); ++e)
        if (byStart[e].from == byStart[e - 1].from) return found;
    std::vector<int32_t> walk;
    walk.reserve(found.size());
    int32_t v = edges[0].from;
    do {
        auto next = std::lower_bound(byStart.begin(), byStart.end(), v,
                                     [](const Edge& e, int32_t from) { return e.from < from; });
        if (next == byStart.end() || next->from != v || walk.size() == found.size()) return found;
        walk.insert(walk.end(), {v, next->to});
        v = next->to;
    } while (v != edges[0].from);
    return walk.size() == found.size() ? walk : found;
}

// Vertices sorted by x, then y, and searched for the one nearest to a point
// within the tolerance in both coordinates.
class VertexSearch {
public:
    VertexSearch(std::vector<int32_t> vertices, const double* xs, const double* ys)
        : byX(std::move(vertices)), xs(xs), ys(ys)
    {
        std::sort(byX.begin(), byX.end(), [&](int32_t a, int32_t b) { return Less(a, xs[b], ys[b]); });
    }

    // The vertex nearest to p in the larger of the two distances, -1 when
    // none lies within the tolerance. Each run of one x is searched by y, so
    // that a column of a lattice costs a logarithm, not its length.
    int32_t Nearest(int32_t p, double tolerance) const
    {
        const double px = xs[p], py = ys[p];
        int32_t best = -1;
        double bestDistance = 0;
        auto at =
            std::lower_bound(byX.begin(), byX.end(), px - tolerance, [&](int32_t v, double x) { return xs[v] < x; });
        while (at != byX.end() && xs[*at] <= px + tolerance) {
            const double x = xs[*at];
            auto q =
                std::lower_bound(at, byX.end(), py - tolerance, [&](int32_t v, double y) { return Less(v, x, y); });
            for (; q != byX.end() && xs[*q] == x && ys[*q] <= py + tolerance; ++q) {
                double distance = std::max(std::fabs(x - px), std::fabs(ys[*q] - py));
                if (best < 0 || distance < bestDistance) {
                    best = *q;
                    bestDistance = distance;
                }
            }
            at = std::upper_bound(at, byX.end(), x, [&](double x, int32_t v) { return x < xs[v]; });
        }
        return best;
    }

private:
    bool Less(int32_t v, double x, double y) const { return xs[v] < x || (xs[v] == x && ys[v] < y); }

    std::vector<int32_t> byX;
    const double* xs;
    const double* ys;
};

// The input points in no triangle, ascending.
std::vector<int32_t> LeftOut(const MeshView& mesh, const ResultArrays& arrays, const uint8_t* used, int32_t count)
{
    std::vector<int32_t> left;
    if (mesh.pointCount == count) {
        for (int32_t p = 0; p < count; ++p)
            if (!used[p]) left.push_back(mesh.InputIndex(p));
        std::sort(left.begin(), left.end());
        return left;
    }
    // A view that holds not all the points (the sweep keeps none of a set
    // of fewer than two): the vertices are read off the triangles.
    std::vector<uint8_t> vertex(static_cast<size_t>(count), 0);
    for (int64_t c = 0; c < 3 * arrays.simplices.rows; ++c) vertex[arrays.simplices.Row(0)[c]] = 1;
    for (int32_t p = 0; p < count; ++p)
        if (!vertex[p]) left.push_back(p);
    return left;
}

// Each point left out with the vertex it coincides with and a triangle
// there.
std::vector<int32_t> Coplanar(const ResultArrays& arrays, const std::vector<int32_t>& left, double tolerance,
                              int32_t count, const double* xs, const double* ys)
{
    std::vector<int32_t> coplanar;
    if (left.empty()) return coplanar;
    const int64_t corners = 3 * arrays.simplices.rows;
    const int32_t* corner = arrays.simplices.Row(0);
    std::vector<int32_t> triangleAt(static_cast<size_t>(count), -1);
    for (int64_t c = corners; c-- > 0;) triangleAt[corner[c]] = static_cast<int32_t>(c / 3);
    std::vector<int32_t> vertices;
    vertices.reserve(static_cast<size_t>(count) - left.size());
    for (int32_t p = 0; p < count; ++p)
        if (triangleAt[p] >= 0) vertices.push_back(p);
    VertexSearch search(std::move(vertices), xs, ys);
    coplanar.reserve(3 * left.size());
    for (int32_t p : left) {
        int32_t v = search.Nearest(p, tolerance);
        coplanar.insert(coplanar.end(), {p, v >= 0 ? triangleAt[v] : -1, v});
    }
    return coplanar;
}

}  // namespace

ResultArrays ResultArraysOf(const MeshView& mesh, int32_t count, const double* xs, const double* ys,
                            ResultMemory memory)
{
    ResultArrays out;
    out.simplices = std::move(memory.simplices);
    out.neighbors = std::move(memory.neighbors);
    std::vector<Edge> boundary;
    FillTriangles(mesh, out, boundary, memory);
    out.hull = IntTable(HullWalk(boundary), 2);
    const std::vector<int32_t> left = LeftOut(mesh, out, memory.used.get(), count);
    out.coplanar = IntTable(Coplanar(out, left, mesh.copyTolerance, count, xs, ys), 3);
    return out;
}

}  // namespace delmesh
