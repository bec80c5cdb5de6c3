#include "check/triangulation_check.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>

// Why these checks suffice: with every triangle clockwise and every directed
// edge used once, interior edges cancel, so the number of triangles covering
// a point equals the winding of the boundary around it. A boundary that is
// the convex hull, walked once, therefore means the triangles cover the hull
// exactly once; local Delaunay on every interior edge then makes the whole
// triangulation Delaunay.

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_2;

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

}  // namespace

std::string CheckReport::Summary() const
{
    std::string counts = std::to_string(points) + " points, " + std::to_string(vertices) + " vertices, " +
                         std::to_string(coincident) + " coincident, " + std::to_string(triangles) + " triangles, " +
                         std::to_string(boundaryEdges) + " boundary edges, " + std::to_string(interiorEdges) +
                         " interior edges";
    return ok ? "valid Delaunay triangulation: " + counts : "INVALID: " + failure + " (" + counts + ")";
}

CheckReport CheckTriangulation(int32_t pointCount, const double* xs, const double* ys, int32_t triangleCount,
                               const int32_t* corners, const int32_t* neighbours, double coincidenceTolerance)
{
    CheckReport report;
    report.points = pointCount;
    report.triangles = triangleCount;
    auto fail = [&](std::string why) {
        report.ok = false;
        report.failure = std::move(why);
        return report;
    };
    auto at = [&](int32_t v) { return Point(xs[v], ys[v]); };

    for (int32_t p = 0; p < pointCount; ++p) {
        if (!std::isfinite(xs[p]) || !std::isfinite(ys[p]))
            return fail("point " + std::to_string(p) + " is not finite");
    }

    // Every triangle: vertices in range, strictly clockwise.
    std::vector<uint8_t> used(static_cast<size_t>(pointCount), 0);
    std::vector<int64_t> start(static_cast<size_t>(pointCount) + 1, 0);
    for (int32_t t = 0; t < triangleCount; ++t) {
        const int32_t* c = corners + 3 * static_cast<int64_t>(t);
        for (int e = 0; e < 3; ++e) {
            if (c[e] < 0 || c[e] >= pointCount) {
                return fail("triangle " + std::to_string(t) + " names vertex " + std::to_string(c[e]) +
                            ", which is not a point");
            }
        }
        if (CGAL::orientation(at(c[0]), at(c[1]), at(c[2])) != CGAL::CLOCKWISE) {
            return fail("triangle " + std::to_string(t) + " (" + std::to_string(c[0]) + ", " + std::to_string(c[1]) +
                        ", " + std::to_string(c[2]) + ") is not strictly clockwise");
        }
        for (int e = 0; e < 3; ++e) {
            used[c[e]] = 1;
            ++start[c[e] + 1];
        }
    }

    // Directed edges, grouped by their first vertex and sorted by the second.
    for (int32_t p = 0; p < pointCount; ++p) start[p + 1] += start[p];
    std::vector<OutEdge> out(static_cast<size_t>(start[pointCount]));
    {
        std::vector<int64_t> fill(start.begin(), start.end() - 1);
        for (int32_t t = 0; t < triangleCount; ++t) {
            const int32_t* c = corners + 3 * static_cast<int64_t>(t);
            for (int e = 0; e < 3; ++e) out[fill[c[e]]++] = {c[(e + 1) % 3], t};
        }
    }
    for (int32_t p = 0; p < pointCount; ++p) {
        auto first = out.begin() + start[p], last = out.begin() + start[p + 1];
        std::sort(first, last);
        for (auto e = first; last - e > 1; ++e) {  // e + 1 would step off an empty (null) range
            if (e->to == (e + 1)->to) {
                return fail("edge " + std::to_string(p) + "-" + std::to_string(e->to) +
                            " is used in the same direction by triangles " + std::to_string(e->triangle) + " and " +
                            std::to_string((e + 1)->triangle));
            }
        }
    }
    auto find = [&](int32_t from, int32_t to) -> const OutEdge* {
        auto first = out.begin() + start[from], last = out.begin() + start[from + 1];
        auto e = std::lower_bound(first, last, OutEdge{to, 0});
        return e != last && e->to == to ? &*e : nullptr;
    };
    auto third = [&](int32_t t, int32_t u, int32_t v) {
        const int32_t* c = corners + 3 * static_cast<int64_t>(t);
        for (int e = 0; e < 3; ++e) {
            if (c[e] != u && c[e] != v) return c[e];
        }
        return c[0];
    };

    // Edges: mirrored neighbours, Delaunay across interior edges, and the
    // boundary's successor of each vertex.
    std::vector<int32_t> boundaryNext(static_cast<size_t>(pointCount), -1);
    int32_t boundaryStart = -1;
    for (int32_t t = 0; t < triangleCount; ++t) {
        const int32_t* c = corners + 3 * static_cast<int64_t>(t);
        for (int e = 0; e < 3; ++e) {
            int32_t u = c[e], v = c[(e + 1) % 3];
            const OutEdge* across = find(v, u);
            int32_t other = across ? across->triangle : -1;
            if (neighbours && neighbours[3 * static_cast<int64_t>(t) + e] != other) {
                static const char* names[] = {"ij", "jk", "ki"};
                return fail("triangle " + std::to_string(t) + " names " +
                            std::to_string(neighbours[3 * static_cast<int64_t>(t) + e]) + " across edge " + names[e] +
                            ", but the triangle there is " + std::to_string(other));
            }
            if (!across) {
                if (boundaryNext[u] != -1) {
                    return fail("the boundary is not one simple cycle: vertex " + std::to_string(u) +
                                " starts two boundary edges");
                }
                boundaryNext[u] = v;
                boundaryStart = u;
                ++report.boundaryEdges;
                continue;
            }
            if (u > v) continue;  // each interior edge once
            ++report.interiorEdges;
            int32_t a = c[(e + 2) % 3], b = third(other, u, v);
            if (CGAL::side_of_bounded_circle(at(u), at(v), at(a), at(b)) == CGAL::ON_BOUNDED_SIDE) {
                return fail("edge " + std::to_string(u) + "-" + std::to_string(v) + " is not Delaunay: vertex " +
                            Vertex(b, xs, ys) + " lies inside the circumcircle of triangle " + std::to_string(t));
            }
        }
    }

    // Every point is a vertex or coincides with one.
    std::vector<int32_t> vertices;
    for (int32_t p = 0; p < pointCount; ++p) {
        if (used[p]) vertices.push_back(p);
    }
    report.vertices = static_cast<int32_t>(vertices.size());
    std::sort(vertices.begin(), vertices.end(),
              [&](int32_t a, int32_t b) { return xs[a] < xs[b] || (xs[a] == xs[b] && ys[a] < ys[b]); });
    for (int32_t p = 0; p < pointCount; ++p) {
        if (used[p]) continue;
        if (HasCopyIn(vertices, p, xs, ys, coincidenceTolerance)) {
            ++report.coincident;
            continue;
        }
        if (triangleCount > 0)
            return fail("point " + Vertex(p, xs, ys) + " is neither a vertex nor coincident with one");
    }

    if (triangleCount == 0) {
        // Only points on one line (or fewer than three distinct) have no
        // triangulation, copies within the tolerance aside: some line
        // through two points must hold, for every point, the point itself
        // or a point within the tolerance of it. Copies are no equivalence,
        // so which points stand for the others is open. The two ends of the
        // points that stand on the line lie within twice the tolerance of
        // the extreme points in x (a line at most 45 degrees steep) or in y
        // (a steeper one), so lines through points within three times the
        // tolerance of the extremes are tried.
        report.coincident = 0;
        if (pointCount == 0) {
            report.ok = true;
            return report;
        }
        auto near = [&](int32_t p, int32_t q) {
            return std::fabs(xs[p] - xs[q]) <= coincidenceTolerance && std::fabs(ys[p] - ys[q]) <= coincidenceTolerance;
        };
        int32_t extremes[4] = {0, 0, 0, 0};  // least and greatest x, least and greatest y
        for (int32_t p = 1; p < pointCount; ++p) {
            if (xs[p] < xs[extremes[0]]) extremes[0] = p;
            if (xs[p] > xs[extremes[1]]) extremes[1] = p;
            if (ys[p] < ys[extremes[2]]) extremes[2] = p;
            if (ys[p] > ys[extremes[3]]) extremes[3] = p;
        }
        // Points near an extreme, one per location, a few at most.
        std::vector<int32_t> ends;
        const double reach = 3 * coincidenceTolerance;
        for (int32_t p = 0; p < pointCount && ends.size() < 32; ++p) {
            bool close = false;
            for (int32_t e : extremes)
                close = close || (std::fabs(xs[p] - xs[e]) <= reach && std::fabs(ys[p] - ys[e]) <= reach);
            bool seen = false;
            for (int32_t q : ends) seen = seen || at(q) == at(p);
            if (close && !seen) ends.push_back(p);
        }
        // Whether every point is on the line through a and b or a copy of
        // a point on it; counts the copies.
        auto holdsAll = [&](int32_t a, int32_t b, int32_t& copies) {
            std::vector<int32_t> onLine, offLine;
            for (int32_t p = 0; p < pointCount; ++p)
                (CGAL::collinear(at(a), at(b), at(p)) ? onLine : offLine).push_back(p);
            std::sort(onLine.begin(), onLine.end(), [&](int32_t u, int32_t v) { return xs[u] < xs[v]; });
            for (int32_t p : offLine)
                if (!HasCopyIn(onLine, p, xs, ys, coincidenceTolerance)) return false;
            copies = static_cast<int32_t>(offLine.size());
            return true;
        };
        bool oneCluster = true;
        for (int32_t p = 0; p < pointCount && oneCluster; ++p) oneCluster = near(p, 0);
        bool onOneLine = oneCluster;
        if (oneCluster) {
            for (int32_t p = 1; p < pointCount; ++p) report.coincident += at(p) != at(0);
        }
        for (size_t i = 0; i < ends.size() && !onOneLine; ++i)
            for (size_t j = i + 1; j < ends.size() && !onOneLine; ++j)
                onOneLine = holdsAll(ends[i], ends[j], report.coincident);
        if (!onOneLine) return fail("there are no triangles, but the points are not all on one line");
        report.ok = true;
        return report;
    }

    // The boundary: one closed cycle, turning clockwise, whose corners are the
    // corners of the convex hull.
    // Walk it once: it must close after exactly as many steps as there are
    // boundary edges; the last vertex met precedes the start.
    int32_t prev = boundaryStart;
    int32_t steps = 0;
    for (int32_t v = boundaryStart;;) {
        int32_t next = boundaryNext[v];
        if (next < 0) return fail("the boundary is not closed: it ends at vertex " + std::to_string(v));
        ++steps;
        prev = v;
        v = next;
        if (v == boundaryStart || steps > report.boundaryEdges) break;
    }
    if (steps != report.boundaryEdges) return fail("the boundary is not one closed cycle");

    std::vector<Point> boundaryCorners;
    int32_t v = boundaryStart;
    do {
        int32_t next = boundaryNext[v];
        CGAL::Orientation turn = CGAL::orientation(at(prev), at(v), at(next));
        if (turn == CGAL::COUNTERCLOCKWISE) {
            return fail("the boundary turns inward at vertex " + Vertex(v, xs, ys) + ": it is not the convex hull");
        }
        if (turn == CGAL::CLOCKWISE) {
            boundaryCorners.push_back(at(v));
        } else if (!CGAL::collinear_are_strictly_ordered_along_line(at(prev), at(v), at(next))) {
            return fail("the boundary folds back at vertex " + Vertex(v, xs, ys));
        }
        prev = v;
        v = next;
    } while (v != boundaryStart);

    // The hull of the vertices: a point left out as a copy of a vertex may
    // stick out of it by up to the tolerance, and is not triangulated.
    std::vector<Point> all;
    all.reserve(vertices.size());
    for (int32_t p : vertices) all.push_back(at(p));
    std::vector<Point> hull;
    CGAL::convex_hull_2(all.begin(), all.end(), std::back_inserter(hull));
    std::reverse(hull.begin(), hull.end());  // clockwise, as the boundary runs
    bool same = hull.size() == boundaryCorners.size() && !hull.empty();
    if (same) {
        auto first = std::find(boundaryCorners.begin(), boundaryCorners.end(), hull[0]);
        same = first != boundaryCorners.end();
        if (same) {
            std::rotate(boundaryCorners.begin(), first, boundaryCorners.end());
            same = boundaryCorners == hull;
        }
    }
    if (!same) {
        return fail("the boundary has " + std::to_string(boundaryCorners.size()) + " corners but the convex hull has " +
                    std::to_string(hull.size()) + (hull.size() == boundaryCorners.size() ? " others" : ""));
    }
    report.ok = true;
    return report;
}
