/*
 * Checks a finished triangulation against the graph of segments and holes it was made from, and
 * reports the first thing that is wrong. The steps build on one another: points and constrained
 * edges are tested first, then the triangulation as a whole, and only then are edge tables built
 * from its corners. With those tables the segments are walked along mesh edges, and the domain is
 * carved again from scratch by flooding from the hull and the holes. The result is compared with
 * the caller's domain marks. Every step reads the same sorted list of constrained edges.
 */
#include <delmesh/check/constrained_check.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

namespace {

// Seventeen significant digits tell any two doubles apart, so a message can show two places that
// differ only in the last bit.
std::string Place(double x, double y)
{
    // A number takes at most 24 characters in this format, as in -1.2345678901234567e-308, so two
    // with their punctuation fit easily.
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.17g, %.17g)", x, y);
    return buf;
}

// The undirected edges of the triangles as adjacency lists (neighbours of
// v: around[start[v]] .. around[start[v + 1]] - 1) and the triangle right of
// each directed edge, found by a search in the sorted list.
struct MeshEdges {
    // Ordered by from and then to; the triangle takes no part, so a search can leave it at any
    // value.
    struct Directed {
        int32_t from, to, triangle;
        bool operator<(const Directed& o) const { return from < o.from || (from == o.from && to < o.to); }
    };
    std::vector<Directed> directed;
    // One entry more than there are points, so that start[v + 1] exists for the last one. The
    // offsets have 64 bits because around can hold six entries a triangle, past 32 bits from about
    // 358 million triangles.
    std::vector<int64_t> start;
    std::vector<int32_t> around;

    // The corners are used as indices without a test, so each must lie in 0 .. pointCount - 1.
    MeshEdges(int32_t pointCount, int32_t triangleCount, const int32_t* corners)
    {
        directed.reserve(3 * static_cast<size_t>(triangleCount));
        for (int32_t t = 0; t < triangleCount; ++t) {
            const int32_t* c = corners + 3 * static_cast<int64_t>(t);
            for (int e = 0; e < 3; ++e) directed.push_back({c[e], c[(e + 1) % 3], t});
        }
        std::sort(directed.begin(), directed.end());
        std::vector<std::pair<int32_t, int32_t>> both;
        both.reserve(2 * directed.size());
        // An edge inside the mesh comes from both its triangles and so enters twice each way; a
        // hull edge enters once each way. Sorting and removing repeats leaves one entry each way
        // for either.
        for (const Directed& d : directed) {
            both.push_back({d.from, d.to});
            both.push_back({d.to, d.from});
        }
        std::sort(both.begin(), both.end());
        both.erase(std::unique(both.begin(), both.end()), both.end());
        start.assign(static_cast<size_t>(pointCount) + 1, 0);
        // Counts go one place up, so that the running sum turns them into first positions. With 2
        // neighbours at vertex 0 and 3 at vertex 1, start becomes 0, 2, 5, and vertex 1 owns
        // around[2] to around[4].
        for (const auto& e : both) ++start[static_cast<size_t>(e.first) + 1];
        for (int32_t v = 0; v < pointCount; ++v) start[v + 1] += start[v];
        around.resize(both.size());
        for (size_t i = 0; i < both.size(); ++i) around[i] = both[i].second;
    }

    // The triangle right of from -> to, or -1.
    int32_t Right(int32_t from, int32_t to) const
    {
        auto e = std::lower_bound(directed.begin(), directed.end(), Directed{from, to, 0});
        return e != directed.end() && e->from == from && e->to == to ? e->triangle : -1;
    }
};

}  // namespace

// The counts are given with a failure too; they then stand as far as the check had come.
std::string ConstrainedCheckReport::Summary() const
{
    std::string counts = std::to_string(segments) + " segments, " + std::to_string(pieces) + " constrained edges, " +
                         std::to_string(domainTriangles) + " of " + std::to_string(triangulation.triangles) +
                         " triangles and " + std::to_string(domainVertices) + " vertices in the domain";
    return ok ? "valid constrained Delaunay triangulation: " + counts : "INVALID: " + failure + " (" + counts + ")";
}

// The arrays hold pointCount coordinates, three corners a triangle and two ends a constrained
// edge. A null inDomain means that every triangle is kept. The first failure ends the check, so
// later ones go unreported.
ConstrainedCheckReport CheckConstrainedTriangulation(const Pslg& pslg, PslgDomain domain, int32_t pointCount,
                                                     const double* xs, const double* ys, int32_t triangleCount,
                                                     const int32_t* corners, int64_t constrainedCount,
                                                     const int32_t* constrainedEdges, const uint8_t* inDomain,
                                                     double coincidenceTolerance, const WorkProgress* stop)
{
    ConstrainedCheckReport report;
    report.segments = static_cast<int32_t>(pslg.segments.size());
    // Sets ok from whether the failure text is empty, and returns a copy of the report with the
    // counts gathered so far.
    auto verdict = [&](std::string failure) {
        report.ok = failure.empty();
        report.failure = std::move(failure);
        return report;
    };
    auto vertex = [&](int32_t v) { return std::to_string(v) + " " + Place(xs[v], ys[v]); };
    auto turn = [&](int32_t a, int32_t b, int32_t c) {
        return FullRangeOrientationSign(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]);
    };

    // The graph's vertices come first, as they were read.
    const int32_t graphVertices = pslg.VertexCount();
    if (pointCount < graphVertices) {
        return verdict("the mesh has " + std::to_string(pointCount) + " points, fewer than the graph's " +
                       std::to_string(graphVertices) + " vertices");
    }
    for (int32_t v = 0; v < graphVertices; ++v) {
        // Compared without the tolerance: the graph's vertices must keep both their numbers and
        // their exact coordinates, since segments name them by number.
        if (xs[v] != pslg.xs[v] || ys[v] != pslg.ys[v]) {
            return verdict("point " + vertex(v) + " is not the graph's vertex " + std::to_string(v) + " at " +
                           Place(pslg.xs[v], pslg.ys[v]));
        }
    }
    EdgePairs constrained;
    constrained.reserve(static_cast<size_t>(constrainedCount));
    for (int64_t i = 0; i < constrainedCount; ++i) {
        int32_t u = constrainedEdges[2 * i], v = constrainedEdges[2 * i + 1];
        // Tested before the ends serve as indices into the coordinates further down.
        if (u < 0 || v < 0 || u >= pointCount || v >= pointCount || u == v) {
            return verdict("constrained edge " + std::to_string(i) + " (" + std::to_string(u) + "-" +
                           std::to_string(v) + ") does not join two points");
        }
        // Smaller end first, so 7-3 and 3-7 become one entry and the count of pieces takes in no
        // repeats. Every later search must put its pair in the same order.
        constrained.push_back({std::min(u, v), std::max(u, v)});
    }
    std::sort(constrained.begin(), constrained.end());
    constrained.erase(std::unique(constrained.begin(), constrained.end()), constrained.end());
    report.pieces = static_cast<int64_t>(constrained.size());

    report.triangulation =
        CheckTriangulationBut(constrained, pointCount, xs, ys, triangleCount, corners, coincidenceTolerance, stop);
    // Nothing below runs on a mesh that failed here; the edge tables and the walks depend on its
    // corners.
    if (!report.triangulation.ok) return verdict(report.triangulation.failure);
    auto isConstrained = [&](int32_t u, int32_t v) {
        return std::binary_search(constrained.begin(), constrained.end(),
                                  std::make_pair(std::min(u, v), std::max(u, v)));
    };

    // Each segment walked from one end to the other along mesh edges that
    // lie on it, each step to the neighbour on the segment nearer its far
    // end; each edge walked must be constrained.
    const MeshEdges edges(pointCount, triangleCount, corners);
    std::vector<int32_t> byX;
    // A point without neighbours is a corner of no triangle and cannot stand in for another.
    for (int32_t v = 0; v < pointCount; ++v)
        if (edges.start[v + 1] > edges.start[v]) byX.push_back(v);
    std::sort(byX.begin(), byX.end(), [&](int32_t a, int32_t b) { return xs[a] < xs[b]; });
    // A graph vertex that is no mesh vertex: the vertex at its place, else
    // one within the tolerance (the check above found one).
    auto standIn = [&](int32_t v) {
        if (edges.start[v + 1] > edges.start[v]) return v;
        // Starts at the left end of a band as wide as the tolerance on either side: for x = 10 and
        // a tolerance of 0.001, from 9.999 to 10.001.
        auto q = std::lower_bound(byX.begin(), byX.end(), xs[v] - coincidenceTolerance,
                                  [&](int32_t u, double x) { return xs[u] < x; });
        int32_t near = -1;
        for (; q != byX.end() && xs[*q] <= xs[v] + coincidenceTolerance; ++q) {
            // An exact copy wins even when a merely near vertex was met earlier, so the scan goes
            // on after finding one. Nearness is judged on each axis apart.
            if (xs[*q] == xs[v] && ys[*q] == ys[v]) return *q;
            if (near < 0 && std::fabs(ys[*q] - ys[v]) <= coincidenceTolerance) near = *q;
        }
        return near;
    };
    // Runs parallel to constrained, so an edge's position there is its position here.
    std::vector<uint8_t> walked(constrained.size(), 0);
    for (int32_t s = 0; s < report.segments; ++s) {
        StopIfAsked(stop);
        const PslgSegment& segment = pslg.segments[s];
        if (segment.a < 0 || segment.b < 0 || segment.a >= graphVertices || segment.b >= graphVertices)
            return verdict("segment " + std::to_string(s) + " names a vertex the graph does not have");
        const int32_t a = standIn(segment.a), b = standIn(segment.b);
        if (a < 0 || b < 0) return verdict("segment " + std::to_string(s) + " ends at a vertex the mesh lacks");
        if (a == b) continue;  // its ends are copies of one vertex
        const std::string name =
            "segment " + std::to_string(s) + " (" + std::to_string(segment.a) + "-" + std::to_string(segment.b) + ")";
        // For a segment from (0, 0) to (4, 0) with a mesh vertex at (2, 0), the walk goes to (2,
        // 0) and then to the far end, marking two edges. Each step lands strictly nearer b or on
        // it, so the walk ends.
        for (int32_t u = a; u != b;) {
            int32_t next = -1;
            for (int64_t i = edges.start[u]; i < edges.start[u + 1]; ++i) {
                const int32_t w = edges.around[i];
                // Measured against the whole segment and not from u, so the walk cannot drift off
                // the line over many short steps.
                if (turn(a, b, w) != 0) continue;
                // The far end needs its own test because it is not strictly between u and itself.
                // A neighbour on the line but behind u fails both tests.
                if (w == b || IsStrictlyBetweenOnLine(xs[u], ys[u], xs[w], ys[w], xs[b], ys[b])) next = w;
            }
            if (next < 0) {
                return verdict(name + " is not a chain of mesh edges: no edge leaves vertex " + vertex(u) +
                               " along it toward vertex " + std::to_string(b));
            }
            const auto piece = std::make_pair(std::min(u, next), std::max(u, next));
            auto at = std::lower_bound(constrained.begin(), constrained.end(), piece);
            if (at == constrained.end() || *at != piece) {
                return verdict("edge " + std::to_string(u) + "-" + std::to_string(next) + " lies on " + name +
                               " but is not constrained");
            }
            walked[static_cast<size_t>(at - constrained.begin())] = 1;
            u = next;
        }
    }
    // The converse of the walks: no constrained edge may be left over that the graph did not ask
    // for. Both directions are looked up because a hull edge has a triangle on one side only.
    for (size_t i = 0; i < constrained.size(); ++i) {
        const int32_t u = constrained[i].first, v = constrained[i].second;
        if (edges.Right(u, v) < 0 && edges.Right(v, u) < 0)
            return verdict("constrained edge " + std::to_string(u) + "-" + std::to_string(v) + " is no mesh edge");
        if (!walked[i])
            return verdict("constrained edge " + std::to_string(u) + "-" + std::to_string(v) + " lies on no segment");
    }

    // The domain as Triangle carves it: triangles reached without crossing a
    // constrained edge from a hull edge that is none (-p only) or from a
    // hole's triangle are out. eater: -2 in, -1 outside, h in hole h.
    std::vector<int32_t> eater(static_cast<size_t>(triangleCount), -2);
    std::vector<int32_t> stack;
    auto eat = [&](int32_t t, int32_t by) {
        // A triangle already taken keeps its first eater, so the outside goes before holes, and a
        // lower hole before a higher one.
        if (eater[t] != -2) return;
        eater[t] = by;
        stack.push_back(t);
        while (!stack.empty()) {
            const int32_t s = stack.back();
            stack.pop_back();
            const int32_t* c = corners + 3 * static_cast<int64_t>(s);
            for (int e = 0; e < 3; ++e) {
                const int32_t u = c[e], v = c[(e + 1) % 3];
                if (isConstrained(u, v)) continue;
                // The neighbour runs along the shared edge the other way, hence v before u; -1
                // means a hull edge.
                const int32_t across = edges.Right(v, u);
                if (across >= 0 && eater[across] == -2) {
                    // Marked when pushed and not when popped, so no triangle enters the stack
                    // twice.
                    eater[across] = by;
                    stack.push_back(across);
                }
            }
        }
    };
    if (domain == PslgDomain::Enclosed) {
        for (int32_t t = 0; t < triangleCount; ++t) {
            const int32_t* c = corners + 3 * static_cast<int64_t>(t);
            for (int e = 0; e < 3; ++e) {
                const int32_t u = c[e], v = c[(e + 1) % 3];
                // A hull closed by constrained edges lets nothing in here, and then only holes
                // remove triangles.
                if (edges.Right(v, u) < 0 && !isConstrained(u, v)) eat(t, -1);
            }
        }
    }
    for (size_t h = 0; h < pslg.holes.size(); ++h) {
        StopIfAsked(stop);
        const double hx = pslg.holes[h].x, hy = pslg.holes[h].y;
        const std::string name = "hole " + std::to_string(h) + " " + Place(hx, hy);
        int32_t holder = -1;
        // Takes the first triangle that holds the point, its border included, at the cost of a
        // pass over the triangles for each hole.
        for (int32_t t = 0; t < triangleCount && holder < 0; ++t) {
            const int32_t* c = corners + 3 * static_cast<int64_t>(t);
            int sides[3], zeros = 0, inside = 0;
            for (int e = 0; e < 3; ++e) {
                const int32_t u = c[e], v = c[(e + 1) % 3];
                sides[e] = FullRangeOrientationSign(xs[u], ys[u], xs[v], ys[v], hx, hy);
                zeros += sides[e] == 0;
                inside += sides[e] < 0;  // right of every edge of a clockwise triangle
            }
            if (zeros + inside < 3) continue;
            // Two zero sides meet at the corner the point lies on. If sides 2 and 0 are zero, that
            // is corner 0, the end of edge 2 and the start of edge 0.
            if (zeros == 2) {
                for (int e = 0; e < 3; ++e)
                    if (sides[e] == 0 && sides[(e + 1) % 3] == 0) {
                        return verdict(name + " lies on vertex " + vertex(c[(e + 1) % 3]) +
                                       ": which side it empties is undecided");
                    }
            }
            for (int e = 0; e < 3; ++e) {
                // On an unconstrained edge either neighbour will do, since the flood crosses that
                // edge; on a constrained one the choice would decide which side is emptied.
                if (sides[e] == 0 && isConstrained(c[e], c[(e + 1) % 3])) {
                    return verdict(name + " lies on constrained edge " + std::to_string(c[e]) + "-" +
                                   std::to_string(c[(e + 1) % 3]) + ": which side it empties is undecided");
                }
            }
            holder = t;
        }
        if (holder < 0) return verdict(name + " lies outside the triangulation");
        eat(holder, static_cast<int32_t>(h));
    }
    std::vector<uint8_t> inDomainVertex(static_cast<size_t>(pointCount), 0);
    for (int32_t t = 0; t < triangleCount; ++t) {
        const bool marked = inDomain ? inDomain[t] != 0 : true;
        // Both directions of disagreement fail below: a kept triangle that was eaten, and a left
        // out one that was not.
        const bool expected = eater[t] == -2;
        if (marked && !expected) {
            return verdict("triangle " + std::to_string(t) + " is kept but lies " +
                           (eater[t] == -1 ? std::string("outside the domain enclosed by the segments")
                                           : "in hole " + std::to_string(eater[t])));
        }
        if (!marked && expected)
            return verdict("triangle " + std::to_string(t) + " lies in the domain but is left out of it");
        if (!marked) continue;
        ++report.domainTriangles;
        for (int e = 0; e < 3; ++e) inDomainVertex[corners[3 * static_cast<int64_t>(t) + e]] = 1;
    }
    // The flags are 0 or 1, so a vertex shared by several kept triangles counts once.
    for (uint8_t in : inDomainVertex) report.domainVertices += in;
    return verdict("");
}

}  // namespace delmesh
