#pragma once
// Running the Vexa triangulation on a few points the way the view does (box
// of the points widened by 1%, shuffle, build, triangulate) and judging the
// result with the exact checker.

#include <string>
#include <vector>

#include <delmesh/check/triangulation_check.h>
#include <delmesh/points/point_set.h>
#include <delmesh/points/random15.h>
#include <delmesh/vexa/tests/vexa_internals.h>

namespace delmesh {

struct TestPoints {
    std::vector<double> xs, ys;
    void Add(double x, double y)
    {
        xs.push_back(x);
        ys.push_back(y);
    }
    int32_t Count() const { return static_cast<int32_t>(xs.size()); }
};

// The triangles point p holds, in the order a start attempt tries them:
// its used slots, then its links newest first.
inline std::vector<int32_t> HeldTriangles(const VexaInternals& vexa, int32_t p)
{
    const IncidentSet& set = vexa.incidentSets[p];
    std::vector<int32_t> held;
    for (int32_t s = 0; s < INCIDENT_SLOTS; ++s)
        if (set.used >> s & 1u) held.push_back(set.slots[s]);
    for (int32_t l = set.overflow; l >= 0; l = vexa.triangleLinks[l].next)
        held.push_back(vexa.triangleLinks[l].triangle);
    return held;
}

// The box a load would give: the points' extent widened by 1% on each side.
inline PointSet BoxOf(const TestPoints& points)
{
    PointSet set;
    set.count = points.Count();
    set.xs = points.xs;
    set.ys = points.ys;
    BoxAsLoaded(set);
    return set;
}

// Builds and triangulates the points in the order given.
inline void RunVexa(VexaInternals& vexa, const TestPoints& points)
{
    PointSet box = BoxOf(points);
    vexa.BuildVexa(points.Count(), points.xs.data(), points.ys.data(), box.minX, box.minY, box.maxX, box.maxY);
    vexa.TriangulateVexa();
}

inline void ShuffleAndRunVexa(VexaInternals& vexa, TestPoints& points, uint32_t seed)
{
    Random15 random;
    random.Seed(seed);
    VexaTriangulation::ShufflePoints(points.Count(), points.xs.data(), points.ys.data(), random);
    RunVexa(vexa, points);
}

// Every triangle that touches no super-triangle corner, clockwise, with its
// neighbours renumbered into the same list (-1 where the neighbour is left out).
struct InputTriangles {
    std::vector<int32_t> corners;
    std::vector<int32_t> neighbours;  // ij, jk, ki
    int32_t Count() const { return static_cast<int32_t>(corners.size() / 3); }
};

inline InputTriangles CollectInputTriangles(const VexaInternals& vexa)
{
    InputTriangles out;
    std::vector<int32_t> position(vexa.vexaTriangleCount, -1);
    int32_t kept = 0;
    for (int32_t t = 0; t < vexa.vexaTriangleCount; ++t)
        if (vexa.IsMeshTriangle(t)) position[t] = kept++;
    auto renumber = [&](int32_t t) { return t < 0 ? -1 : position[t]; };
    for (int32_t t = 0; t < vexa.vexaTriangleCount; ++t) {
        if (position[t] < 0) continue;
        const GridTriangle& r = vexa.triangles[t];
        out.corners.insert(out.corners.end(), {r.i, r.j, r.k});
        out.neighbours.insert(out.neighbours.end(), {renumber(r.ij), renumber(r.jk), renumber(r.ki)});
    }
    return out;
}

// Points left out as copies lie within the run's own tolerance of a vertex
// (0: exact copies only), which is the default.
inline CheckReport CheckVexa(const VexaInternals& vexa, double tolerance = -1.0)
{
    if (tolerance < 0) tolerance = vexa.Mesh().copyTolerance;
    InputTriangles input = CollectInputTriangles(vexa);
    std::vector<double> xs(vexa.pointCount), ys(vexa.pointCount);
    for (int32_t p = 0; p < vexa.pointCount; ++p) {
        xs[p] = vexa.pointRecords[p].x;
        ys[p] = vexa.pointRecords[p].y;
    }
    return CheckTriangulation(vexa.pointCount, xs.data(), ys.data(), input.Count(), input.corners.data(),
                              input.neighbours.data(), tolerance);
}

}  // namespace delmesh
