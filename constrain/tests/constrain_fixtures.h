#pragma once
// What the constraint tests share: a graph built by hand, and the exact
// judge of check/ on a result.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/check/constrained_check.h>
#include <delmesh/constrain/constrained_triangulation.h>

namespace delmesh {

inline int32_t AddVertex(Pslg& pslg, double x, double y)
{
    pslg.xs.push_back(x);
    pslg.ys.push_back(y);
    return pslg.VertexCount() - 1;
}

inline void AddSegment(Pslg& pslg, int32_t a, int32_t b) { pslg.segments.push_back({a, b, 0}); }

// A closed ring through new vertices.
inline void AddRing(Pslg& pslg, const std::vector<std::pair<double, double>>& ring)
{
    const int32_t first = pslg.VertexCount();
    for (const auto& p : ring) AddVertex(pslg, p.first, p.second);
    const int32_t n = static_cast<int32_t>(ring.size());
    for (int32_t k = 0; k < n; ++k) AddSegment(pslg, first + k, first + (k + 1) % n);
}

inline PslgDomain JudgeDomain(MeshDomain domain)
{
    return domain == MeshDomain::Hull ? PslgDomain::Hull : PslgDomain::Enclosed;
}

inline ConstrainedResult Triangulate(const Pslg& pslg, DelaunayAlgorithm algorithm, MeshDomain domain)
{
    ConstrainedOptions options;
    options.algorithm = algorithm;
    options.domain = domain;
    options.keepHull = true;
    return TriangulateConstrained(pslg, options);
}

// The distance from (x, y) to the segment's line, over the segment's length.
inline double OffLine(const Pslg& pslg, const PslgSegment& s, double x, double y)
{
    const double ax = pslg.xs[s.a], ay = pslg.ys[s.a], dx = pslg.xs[s.b] - ax, dy = pslg.ys[s.b] - ay;
    return std::fabs(dx * (y - ay) - dy * (x - ax)) / (dx * dx + dy * dy);
}

// The exact judge on the whole hull. The segments it is given are the
// result's pieces (a vertex made at a crossing lies on neither segment
// exactly, only within rounding); without crossings the graph's own
// segments are judged as well. Every vertex made lies, within rounding, on
// two of the graph's segments.
inline ::testing::AssertionResult IsConstrainedDelaunay(const Pslg& pslg, const ConstrainedResult& result,
                                                        MeshDomain domain)
{
    if (!result.error.empty()) return ::testing::AssertionFailure() << "refused: " << result.error;
    const CompactMesh& hull = result.hull;
    std::vector<int32_t> corners;
    corners.reserve(hull.triangles.size() * 3);
    for (const TriangleRecord& r : hull.triangles) corners.insert(corners.end(), {r.i, r.j, r.k});
    auto judge = [&](const Pslg& graph) {
        return CheckConstrainedTriangulation(graph, JudgeDomain(domain), hull.PointCount(), hull.xs.data(),
                                             hull.ys.data(), hull.TriangleCount(), corners.data(),
                                             static_cast<int64_t>(result.segments.size() / 2), result.segments.data(),
                                             result.inDomain.data());
    };
    // The links the judge does not read: each neighbour names the triangle
    // back.
    for (int32_t t = 0; t < hull.TriangleCount(); ++t) {
        const TriangleRecord& r = hull.triangles[t];
        for (int32_t n : {r.ij, r.jk, r.ki}) {
            if (n < 0) continue;
            const TriangleRecord& s = hull.triangles[n];
            if (s.ij != t && s.jk != t && s.ki != t)
                return ::testing::AssertionFailure() << "triangle " << n << " does not name its neighbour " << t;
        }
    }
    Pslg split;
    split.xs = hull.xs;
    split.ys = hull.ys;
    split.holes = pslg.holes;
    for (size_t e = 0; e + 1 < result.segments.size(); e += 2)
        AddSegment(split, result.segments[e], result.segments[e + 1]);
    const ConstrainedCheckReport pieces = judge(split);
    if (!pieces.ok) return ::testing::AssertionFailure() << "as split: " << pieces.failure;
    if (hull.PointCount() == pslg.VertexCount()) {
        const ConstrainedCheckReport whole = judge(pslg);
        if (!whole.ok) return ::testing::AssertionFailure() << "as given: " << whole.failure;
    }
    for (int32_t p = pslg.VertexCount(); p < hull.PointCount(); ++p) {
        int on = 0;
        for (const PslgSegment& s : pslg.segments)
            if (s.a != s.b && OffLine(pslg, s, hull.xs[p], hull.ys[p]) < 1e-9) ++on;
        if (on < 2) return ::testing::AssertionFailure() << "vertex " << p << " made at a crossing lies on " << on;
    }
    if (result.mesh.TriangleCount() != std::count(result.inDomain.begin(), result.inDomain.end(), 1))
        return ::testing::AssertionFailure() << "the domain mesh is not the marked triangles";
    return ::testing::AssertionSuccess();
}

}  // namespace delmesh
