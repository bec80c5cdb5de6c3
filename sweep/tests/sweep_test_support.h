#pragma once
// Helpers shared by the sweep tests: running a whole sweep on a list of
// points with the invariant check switched on, and reading the boundary.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <delmesh/sweep/tests/sweep_internals.h>

#include <delmesh/check/triangulation_check.h>
#include <delmesh/io/point_file.h>

namespace delmesh {

using Points = std::vector<std::pair<double, double>>;

// A point file kept beside the tests; empty when it cannot be read.
inline Points LoadFixture(const std::string& name)
{
    PointSet set;
    ResetBox(set);
    Points points;
    if (!ReadPointFile(set, std::string(DELMESH_TEST_DATA) + "/" + name, PointFormat::Pnt)) return points;
    for (int32_t i = 0; i < set.count; ++i) points.emplace_back(set.xs[i], set.ys[i]);
    return points;
}

// InitialiseSweep alone; returns its result.
inline int32_t Initialise(SweepInternals& sweep, const Points& points)
{
    std::vector<double> xs, ys;
    for (auto [x, y] : points) xs.push_back(x), ys.push_back(y);
    sweep.checkInvariants = true;
    return sweep.InitialiseSweep(static_cast<int32_t>(points.size()), xs.data(), ys.data());
}

inline void RunSweep(SweepInternals& sweep, const Points& points) { sweep.TriangulateSweep(Initialise(sweep, points)); }

inline std::vector<int32_t> FrontVertices(const SweepInternals& sweep)
{
    std::vector<int32_t> v;
    for (const FrontNode* n = sweep.front->head->next; n != sweep.front->tail; n = n->next) v.push_back(n->vertex);
    return v;
}

// The lower chain as vertex, triangle pairs from first to last node.
inline std::vector<std::pair<int32_t, int32_t>> ChainNodes(const SweepInternals& sweep)
{
    std::vector<std::pair<int32_t, int32_t>> v;
    for (const FrontNode* n = sweep.lowerChain.First(); n; n = n->next) v.emplace_back(n->vertex, n->triangle);
    return v;
}

inline std::vector<int32_t> Corners(const SweepInternals& sweep, int32_t t)
{
    const SweepTriangle& r = sweep.sweepTriangles[t];
    return {r.i, r.j, r.k};
}

// Position of the input point (x, y) in the sorted array; -1 when absent.
inline int32_t PositionOf(const SweepInternals& sweep, double x, double y)
{
    for (int32_t v = 0; v < sweep.sweepPointCount; ++v)
        if (sweep.sweepPoints[v].x == x && sweep.sweepPoints[v].y == y) return v;
    return -1;
}

// The finished triangulation judged exactly, neighbours included, on the
// sorted coordinates the triangles refer to.
inline CheckReport CheckExactly(const SweepInternals& sweep)
{
    std::vector<double> xs, ys;
    for (int32_t v = 0; v < sweep.sweepPointCount; ++v)
        xs.push_back(sweep.sweepPoints[v].x), ys.push_back(sweep.sweepPoints[v].y);
    std::vector<int32_t> corners, neighbours;
    for (int32_t t = 0; t < sweep.triangleCount; ++t) {
        const SweepTriangle& r = sweep.sweepTriangles[t];
        corners.insert(corners.end(), {r.i, r.j, r.k});
        neighbours.insert(neighbours.end(), {r.ij, r.jk, r.ki});
    }
    return CheckTriangulation(sweep.sweepPointCount, xs.data(), ys.data(), sweep.triangleCount, corners.data(),
                              neighbours.data());
}

}  // namespace delmesh
