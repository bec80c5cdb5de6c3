#include <delmesh/check/triangulation_check.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <delmesh/check/convex_hull.h>
#include <delmesh/geometry/full_range_signs.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

// Why these checks suffice: with every triangle clockwise and every directed
// edge used once, interior edges cancel, so the number of triangles covering
// a point equals the winding of the boundary around it. A boundary that is
// the convex hull, walked once, therefore means the triangles cover the hull
// exactly once; local Delaunay on every interior edge then makes the whole
// triangulation Delaunay.

namespace {

std::string Vertex(int32_t v, const double* xs, const double* ys)
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d (%.17g, %.17g)", v, xs[v], ys[v]);
    return buf;
}

struct OutEdge {
    int32_t to;
    int32_t triangle;
    bool operator<(const OutEdge& o) const { return to < o.to; }
};

// Whether p lies within the tolerance, in both coordinates, of one of the
// points listed in ascending x.
bool HasCopyIn(const std::vector<int32_t>& byX, int32_t p, const double* xs, const double* ys, double tolerance)
{
    auto q =
        std::lower_bound(byX.begin(), byX.end(), xs[p] - tolerance, [&](int32_t u, double x) { return xs[u] < x; });
    for (; q != byX.end() && xs[*q] <= xs[p] + tolerance; ++q)
        if (std::fabs(ys[*q] - ys[p]) <= tolerance) return true;
    return false;
}

// The inputs every phase reads.
struct Input {
    int32_t pointCount;
    const double* xs;
    const double* ys;
    int32_t triangleCount;
    const int32_t* corners;
    const int32_t* neighbours;
    double tolerance;
    const TrianglePlace& place;
    const WorkProgress* stop;
    const EdgePairs* constrained = nullptr;  // edges exempt from the in-circle test

    bool Constrained(int32_t u, int32_t v) const
    {
        return constrained && std::binary_search(constrained->begin(), constrained->end(), std::make_pair(u, v));
    }

    // Ends the check by WorkCancelled when a stop was asked, every few
    // thousand items.
    void StopIfAskedAt(int64_t item) const
    {
        if (WorkCheckDue(item)) StopIfAsked(stop);
    }

    std::string Triangle(int32_t t) const { return "triangle " + std::to_string(t) + (place ? place(t) : ""); }

    // The exact signs, on the points' coordinates as given.
    int Turn(int32_t a, int32_t b, int32_t c) const
    {
        return FullRangeOrientationSign(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]);
    }
    bool SamePlace(int32_t a, int32_t b) const { return xs[a] == xs[b] && ys[a] == ys[b]; }
    const int32_t* Corners(int32_t t) const { return corners + 3 * static_cast<int64_t>(t); }
};

// The directed edges of all triangles, grouped by their first vertex
// (edges start[p] .. start[p + 1] - 1 leave p) and sorted by the second.
struct DirectedEdges {
    std::vector<int64_t> start;
    std::vector<OutEdge> out;

    const OutEdge* Find(int32_t from, int32_t to) const
    {
        auto first = out.begin() + start[from], last = out.begin() + start[from + 1];
        auto e = std::lower_bound(first, last, OutEdge{to, 0});
        return e != last && e->to == to ? &*e : nullptr;
    }
};

// The boundary as the edges phase finds it: the successor of each vertex on
// it (-1 off it) and one vertex on it (-1 when there is none).
struct Boundary {
    std::vector<int32_t> next;
    int32_t start = -1;
};

// Each phase returns "" when its check holds and the failure text when not.

std::string CheckFinite(const Input& in)
{
    for (int32_t p = 0; p < in.pointCount; ++p) {
        in.StopIfAskedAt(p);
        if (!std::isfinite(in.xs[p]) || !std::isfinite(in.ys[p]))
            return "point " + std::to_string(p) + " is not finite";
    }
    return "";
}

// Ranges of about equal size that split n items among the work threads;
// one below the size where threads pay. ranges[r] .. ranges[r + 1] - 1.
std::vector<int32_t> RangesOf(int32_t n)
{
    const int32_t parts = PartsFor(n, 1 << 15);
    std::vector<int32_t> ranges(static_cast<size_t>(parts) + 1);
    for (int32_t r = 0; r <= parts; ++r) ranges[static_cast<size_t>(r)] = PartStart(n, parts, r);
    return ranges;
}

// Runs find(first, last) on every range of n items at once; each returns
// the first failing item of its range or -1. The first of them all, or -1.
int32_t FirstFailing(int32_t n, const std::function<int32_t(int32_t first, int32_t last)>& find)
{
    const std::vector<int32_t> ranges = RangesOf(n);
    const int32_t parts = static_cast<int32_t>(ranges.size()) - 1;
    std::vector<int32_t> failing(static_cast<size_t>(parts), -1);
    RunInParallel(parts, [&](int32_t r) {
        failing[static_cast<size_t>(r)] = find(ranges[static_cast<size_t>(r)], ranges[static_cast<size_t>(r) + 1]);
    });
    for (int32_t f : failing)
        if (f >= 0) return f;
    return -1;
}

// Every triangle: vertices in range, strictly clockwise. Marks the vertices
// used and counts each one's edges into edges.start, one place up.
std::string CheckTriangles(const Input& in, std::vector<uint8_t>& used, DirectedEdges& edges)
{
    auto inRange = [&](int32_t v) { return v >= 0 && v < in.pointCount; };
    const int32_t failing = FirstFailing(in.triangleCount, [&](int32_t first, int32_t last) {
        for (int32_t t = first; t < last; ++t) {
            in.StopIfAskedAt(t);
            const int32_t* c = in.Corners(t);
            if (!inRange(c[0]) || !inRange(c[1]) || !inRange(c[2]) || in.Turn(c[0], c[1], c[2]) >= 0) return t;
        }
        return -1;
    });
    if (failing >= 0) {
        const int32_t* c = in.Corners(failing);
        for (int e = 0; e < 3; ++e) {
            if (!inRange(c[e])) {
                return in.Triangle(failing) + " names vertex " + std::to_string(c[e]) + ", which is not a point";
            }
        }
        return in.Triangle(failing) + " (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " +
               std::to_string(c[2]) + ") is not strictly clockwise";
    }
    used.assign(static_cast<size_t>(in.pointCount), 0);
    edges.start.assign(static_cast<size_t>(in.pointCount) + 1, 0);
    for (int32_t t = 0; t < in.triangleCount; ++t) {
        in.StopIfAskedAt(t);
        const int32_t* c = in.Corners(t);
        for (int e = 0; e < 3; ++e) {
            used[c[e]] = 1;
            ++edges.start[c[e] + 1];
        }
    }
    return "";
}

// Fills the directed edges from the counts; no edge may be used twice in
// one direction.
std::string CheckEdgeDirections(const Input& in, DirectedEdges& edges)
{
    std::vector<int64_t>& start = edges.start;
    for (int32_t p = 0; p < in.pointCount; ++p) start[p + 1] += start[p];
    edges.out.assign(static_cast<size_t>(start[in.pointCount]), OutEdge{});
    {
        std::vector<int64_t> fill(start.begin(), start.end() - 1);
        for (int32_t t = 0; t < in.triangleCount; ++t) {
            in.StopIfAskedAt(t);
            const int32_t* c = in.Corners(t);
            for (int e = 0; e < 3; ++e) edges.out[fill[c[e]]++] = {c[(e + 1) % 3], t};
        }
    }
    // Each vertex's edges sorted, the first vertex with an edge used twice.
    auto twice = [&](int32_t p) {
        auto first = edges.out.begin() + start[p], last = edges.out.begin() + start[p + 1];
        for (auto e = first; last - e > 1; ++e)  // e + 1 would step off an empty (null) range
            if (e->to == (e + 1)->to) return e;
        return last;
    };
    const int32_t failing = FirstFailing(in.pointCount, [&](int32_t first, int32_t last) {
        for (int32_t p = first; p < last; ++p) {
            in.StopIfAskedAt(p);
            std::sort(edges.out.begin() + start[p], edges.out.begin() + start[p + 1]);
            if (twice(p) != edges.out.begin() + start[p + 1]) return p;
        }
        return -1;
    });
    if (failing < 0) return "";
    auto e = twice(failing);
    auto numbered = [&](int32_t t) { return std::to_string(t) + (in.place ? in.place(t) : ""); };
    return "edge " + std::to_string(failing) + "-" + std::to_string(e->to) +
           " is used in the same direction by triangles " + numbered(e->triangle) + " and " +
           numbered((e + 1)->triangle);
}

// What the edges phase finds in one range of triangles, up to the first
// fault there that does not depend on the triangles before the range (a
// neighbour named wrong, an edge not Delaunay): the boundary edges met
// before it, in order, and the interior edges counted up to it.
struct EdgeRange {
    struct BoundaryEdge {
        int32_t u, v;
        int64_t interiorBefore;  // interior edges of the range counted before it
    };
    std::vector<BoundaryEdge> boundary;
    int64_t interior = 0;
    // The fault: its triangle (-1 for none) and edge, and what the message
    // names: the neighbour named and the triangle there, or the edge and
    // the vertex inside the circle.
    int32_t faultTriangle = -1;
    int faultEdge = 0;
    bool notDelaunay = false;
    int32_t named = 0, there = 0, u = 0, v = 0, inside = 0;
};

void FindEdgesOfRange(const Input& in, const DirectedEdges& edges, int32_t first, int32_t last, EdgeRange& range)
{
    auto third = [&](int32_t t, int32_t u, int32_t v) {
        const int32_t* c = in.Corners(t);
        for (int e = 0; e < 3; ++e) {
            if (c[e] != u && c[e] != v) return c[e];
        }
        return c[0];
    };
    for (int32_t t = first; t < last; ++t) {
        in.StopIfAskedAt(t);
        const int32_t* c = in.Corners(t);
        for (int e = 0; e < 3; ++e) {
            int32_t u = c[e], v = c[(e + 1) % 3];
            const OutEdge* across = edges.Find(v, u);
            int32_t other = across ? across->triangle : -1;
            if (in.neighbours && in.neighbours[3 * static_cast<int64_t>(t) + e] != other) {
                range.faultTriangle = t;
                range.faultEdge = e;
                range.named = in.neighbours[3 * static_cast<int64_t>(t) + e];
                range.there = other;
                return;
            }
            if (!across) {
                range.boundary.push_back({u, v, range.interior});
                continue;
            }
            if (u > v) continue;  // each interior edge once
            ++range.interior;
            if (in.Constrained(u, v)) continue;
            int32_t a = c[(e + 2) % 3], b = third(other, u, v);
            if (BoundedCircleSide(in.xs[u], in.ys[u], in.xs[v], in.ys[v], in.xs[a], in.ys[a], in.xs[b], in.ys[b]) > 0) {
                range.faultTriangle = t;
                range.notDelaunay = true;
                range.u = u;
                range.v = v;
                range.inside = b;
                return;
            }
        }
    }
}

// Edges: mirrored neighbours, Delaunay across interior edges, and the
// boundary's successor of each vertex. Counts both kinds of edge. The
// ranges are searched at once and joined in order, so the first fault and
// the counts up to it are those of one walk through all triangles.
std::string CheckEdges(const Input& in, const DirectedEdges& edges, Boundary& boundary, CheckReport& report)
{
    boundary.next.assign(static_cast<size_t>(in.pointCount), -1);
    boundary.start = -1;
    const std::vector<int32_t> bounds = RangesOf(in.triangleCount);
    std::vector<EdgeRange> ranges(bounds.size() - 1);
    RunInParallel(static_cast<int32_t>(ranges.size()), [&](int32_t r) {
        FindEdgesOfRange(in, edges, bounds[static_cast<size_t>(r)], bounds[static_cast<size_t>(r) + 1],
                         ranges[static_cast<size_t>(r)]);
    });
    for (const EdgeRange& range : ranges) {
        for (const EdgeRange::BoundaryEdge& edge : range.boundary) {
            if (boundary.next[edge.u] != -1) {
                report.interiorEdges += edge.interiorBefore;
                return "the boundary is not one simple cycle: vertex " + std::to_string(edge.u) +
                       " starts two boundary edges";
            }
            boundary.next[edge.u] = edge.v;
            boundary.start = edge.u;
            ++report.boundaryEdges;
        }
        report.interiorEdges += range.interior;
        if (range.faultTriangle < 0) continue;
        if (range.notDelaunay) {
            return "edge " + std::to_string(range.u) + "-" + std::to_string(range.v) + " is not Delaunay: vertex " +
                   Vertex(range.inside, in.xs, in.ys) + " lies inside the circumcircle of " +
                   in.Triangle(range.faultTriangle);
        }
        static const char* names[] = {"ij", "jk", "ki"};
        return in.Triangle(range.faultTriangle) + " names " + std::to_string(range.named) + " across edge " +
               names[range.faultEdge] + ", but the triangle there is " + std::to_string(range.there);
    }
    return "";
}

// Every point is a vertex or coincides with one. Leaves the vertices sorted
// by x, then y, and counts them and the coincident points.
std::string CheckPointsKept(const Input& in, const std::vector<uint8_t>& used, std::vector<int32_t>& vertices,
                            CheckReport& report)
{
    vertices.clear();
    for (int32_t p = 0; p < in.pointCount; ++p) {
        if (used[p]) vertices.push_back(p);
    }
    report.vertices = static_cast<int32_t>(vertices.size());
    const double* xs = in.xs;
    const double* ys = in.ys;
    std::sort(vertices.begin(), vertices.end(),
              [&](int32_t a, int32_t b) { return xs[a] < xs[b] || (xs[a] == xs[b] && ys[a] < ys[b]); });
    StopIfAsked(in.stop);
    for (int32_t p = 0; p < in.pointCount; ++p) {
        in.StopIfAskedAt(p);
        if (used[p]) continue;
        if (HasCopyIn(vertices, p, xs, ys, in.tolerance)) {
            ++report.coincident;
            continue;
        }
        if (in.triangleCount > 0) return "point " + Vertex(p, xs, ys) + " is neither a vertex nor coincident with one";
    }
    return "";
}

// Only points on one line (or fewer than three distinct) have no
// triangulation, copies within the tolerance aside: some line through two
// points must hold, for every point, the point itself or a point within the
// tolerance of it. Copies are no equivalence, so which points stand for the
// others is open. The two ends of the points that stand on the line lie
// within twice the tolerance of the extreme points in x (a line at most 45
// degrees steep) or in y (a steeper one), so lines through points within
// three times the tolerance of the extremes are tried. Counts the copies.
std::string CheckOnOneLine(const Input& in, CheckReport& report)
{
    const double* xs = in.xs;
    const double* ys = in.ys;
    const double tolerance = in.tolerance;
    report.coincident = 0;
    if (in.pointCount == 0) return "";
    auto near = [&](int32_t p, int32_t q) {
        return std::fabs(xs[p] - xs[q]) <= tolerance && std::fabs(ys[p] - ys[q]) <= tolerance;
    };
    int32_t extremes[4] = {0, 0, 0, 0};  // least and greatest x, least and greatest y
    for (int32_t p = 1; p < in.pointCount; ++p) {
        if (xs[p] < xs[extremes[0]]) extremes[0] = p;
        if (xs[p] > xs[extremes[1]]) extremes[1] = p;
        if (ys[p] < ys[extremes[2]]) extremes[2] = p;
        if (ys[p] > ys[extremes[3]]) extremes[3] = p;
    }
    // Points near an extreme, one per location, a few at most.
    std::vector<int32_t> ends;
    const double reach = 3 * tolerance;
    for (int32_t p = 0; p < in.pointCount && ends.size() < 32; ++p) {
        bool close = false;
        for (int32_t e : extremes)
            close = close || (std::fabs(xs[p] - xs[e]) <= reach && std::fabs(ys[p] - ys[e]) <= reach);
        bool seen = false;
        for (int32_t q : ends) seen = seen || in.SamePlace(q, p);
        if (close && !seen) ends.push_back(p);
    }
    // Whether every point is on the line through a and b or a copy of a
    // point on it; counts the copies: those off the line, and those on it
    // that repeat a point on it exactly.
    auto holdsAll = [&](int32_t a, int32_t b, int32_t& copies) {
        std::vector<int32_t> onLine, offLine;
        for (int32_t p = 0; p < in.pointCount; ++p) (in.Turn(a, b, p) == 0 ? onLine : offLine).push_back(p);
        std::sort(onLine.begin(), onLine.end(),
                  [&](int32_t u, int32_t v) { return xs[u] < xs[v] || (xs[u] == xs[v] && ys[u] < ys[v]); });
        for (int32_t p : offLine)
            if (!HasCopyIn(onLine, p, xs, ys, tolerance)) return false;
        copies = static_cast<int32_t>(offLine.size());
        for (size_t i = 1; i < onLine.size(); ++i) copies += in.SamePlace(onLine[i], onLine[i - 1]);
        return true;
    };
    bool oneCluster = true;
    for (int32_t p = 0; p < in.pointCount && oneCluster; ++p) oneCluster = near(p, 0);
    bool onOneLine = oneCluster;
    // The first point stands for the cluster; every other point, an exact
    // copy or not, coincides with it, as a copy of a vertex does where
    // there are triangles.
    if (oneCluster) report.coincident = in.pointCount - 1;
    for (size_t i = 0; i < ends.size() && !onOneLine; ++i)
        for (size_t j = i + 1; j < ends.size() && !onOneLine; ++j)
            onOneLine = holdsAll(ends[i], ends[j], report.coincident);
    if (!onOneLine) return "there are no triangles, but the points are not all on one line";
    return "";
}

// The boundary: one closed cycle, turning clockwise. Its corners, where it
// turns, are collected in the order it runs.
std::string CheckBoundaryCycle(const Input& in, const Boundary& boundary, const CheckReport& report,
                               std::vector<int32_t>& corners)
{
    // Walk it once: it must close after exactly as many steps as there are
    // boundary edges; the last vertex met precedes the start.
    int32_t prev = boundary.start;
    int32_t steps = 0;
    for (int32_t v = boundary.start;;) {
        int32_t next = boundary.next[v];
        if (next < 0) return "the boundary is not closed: it ends at vertex " + std::to_string(v);
        ++steps;
        in.StopIfAskedAt(steps);
        prev = v;
        v = next;
        if (v == boundary.start || steps > report.boundaryEdges) break;
    }
    if (steps != report.boundaryEdges) return "the boundary is not one closed cycle";

    int32_t v = boundary.start;
    do {
        int32_t next = boundary.next[v];
        int turn = in.Turn(prev, v, next);
        if (turn > 0) {
            return "the boundary turns inward at vertex " + Vertex(v, in.xs, in.ys) + ": it is not the convex hull";
        }
        if (turn < 0) {
            corners.push_back(v);
        } else if (!IsStrictlyBetweenOnLine(in.xs[prev], in.ys[prev], in.xs[v], in.ys[v], in.xs[next], in.ys[next])) {
            return "the boundary folds back at vertex " + Vertex(v, in.xs, in.ys);
        }
        prev = v;
        v = next;
    } while (v != boundary.start);
    return "";
}

// The boundary's corners are the corners of the convex hull of the
// vertices (sorted by x, then y): a point left out as a copy of a vertex may
// stick out of it by up to the tolerance, and is not triangulated. Corners
// are compared by place, so a copy standing in for a hull corner matches it.
std::string CheckBoundaryIsHull(const Input& in, const std::vector<int32_t>& vertices,
                                std::vector<int32_t> boundaryCorners)
{
    std::vector<int32_t> hull = ConvexHullCorners(vertices, in.xs, in.ys);
    std::reverse(hull.begin(), hull.end());  // clockwise, as the boundary runs
    auto samePlace = [&](int32_t a, int32_t b) { return in.SamePlace(a, b); };
    bool same = hull.size() == boundaryCorners.size() && !hull.empty();
    if (same) {
        auto first = std::find_if(boundaryCorners.begin(), boundaryCorners.end(),
                                  [&](int32_t c) { return samePlace(c, hull[0]); });
        same = first != boundaryCorners.end();
        if (same) {
            std::rotate(boundaryCorners.begin(), first, boundaryCorners.end());
            same = std::equal(boundaryCorners.begin(), boundaryCorners.end(), hull.begin(), samePlace);
        }
    }
    if (!same) {
        return "the boundary has " + std::to_string(boundaryCorners.size()) + " corners but the convex hull has " +
               std::to_string(hull.size()) + (hull.size() == boundaryCorners.size() ? " others" : "");
    }
    return "";
}

}  // namespace

std::string CheckReport::Summary() const
{
    std::string counts = std::to_string(points) + " points, " + std::to_string(vertices) + " vertices, " +
                         std::to_string(coincident) + " coincident, " + std::to_string(triangles) + " triangles, " +
                         std::to_string(boundaryEdges) + " boundary edges, " + std::to_string(interiorEdges) +
                         " interior edges";
    return ok ? "valid Delaunay triangulation: " + counts : "INVALID: " + failure + " (" + counts + ")";
}

namespace {

CheckReport Judge(const Input& in)
{
    CheckReport report;
    report.points = in.pointCount;
    report.triangles = in.triangleCount;
    // The first failing phase decides; the counts stay as far as they got.
    auto verdict = [&](std::string failure) {
        report.ok = failure.empty();
        report.failure = std::move(failure);
        return report;
    };

    std::vector<uint8_t> used;
    DirectedEdges edges;
    Boundary boundary;
    std::vector<int32_t> vertices;
    std::string failure = CheckFinite(in);
    if (failure.empty()) failure = CheckTriangles(in, used, edges);
    if (failure.empty()) failure = CheckEdgeDirections(in, edges);
    if (failure.empty()) failure = CheckEdges(in, edges, boundary, report);
    if (failure.empty()) failure = CheckPointsKept(in, used, vertices, report);
    if (!failure.empty()) return verdict(failure);
    if (in.triangleCount == 0) return verdict(CheckOnOneLine(in, report));

    std::vector<int32_t> boundaryCorners;
    StopIfAsked(in.stop);
    failure = CheckBoundaryCycle(in, boundary, report, boundaryCorners);
    if (failure.empty()) failure = CheckBoundaryIsHull(in, vertices, std::move(boundaryCorners));
    return verdict(failure);
}

}  // namespace

CheckReport CheckTriangulation(int32_t pointCount, const double* xs, const double* ys, int32_t triangleCount,
                               const int32_t* corners, const int32_t* neighbours, double coincidenceTolerance,
                               const TrianglePlace& place, const WorkProgress* stop)
{
    return Judge(Input{pointCount, xs, ys, triangleCount, corners, neighbours, coincidenceTolerance, place, stop});
}

CheckReport CheckTriangulationBut(const EdgePairs& constrained, int32_t pointCount, const double* xs, const double* ys,
                                  int32_t triangleCount, const int32_t* corners, double coincidenceTolerance,
                                  const WorkProgress* stop)
{
    const TrianglePlace none;
    Input in{pointCount, xs, ys, triangleCount, corners, nullptr, coincidenceTolerance, none, stop};
    in.constrained = &constrained;
    return Judge(in);
}

}  // namespace delmesh
