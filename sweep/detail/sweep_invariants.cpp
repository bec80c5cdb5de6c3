/*
 * Checks a triangulation's stored links against each other and returns a description of the first
 * mismatch, or an empty string when none is found. Triangles are checked first, for vertex range,
 * orientation and mutual neighbour links, because the later steps index and compare through those
 * fields. The front and lower chain are then walked, gathering their edges into a set, and a last
 * pass over the triangles looks up each unshared edge there. Nothing is modified.
 */
#include <unordered_set>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

namespace {

// Gives both directions of an edge the same key by putting the smaller index in the high half: (7,
// 3) and (3, 7) both become 3 * 2^32 + 7.
uint64_t EdgeKey(int32_t u, int32_t v)
{
    if (u > v) std::swap(u, v);
    return (static_cast<uint64_t>(static_cast<uint32_t>(u)) << 32) | static_cast<uint32_t>(v);
}

// The neighbour field of t across the edge u-v, or -2 when u-v is no edge of t.
int32_t NeighbourAcross(const SweepTriangle& t, int32_t u, int32_t v)
{
    // Matches either direction, since two clockwise triangles run along their shared edge in
    // opposite senses.
    auto is = [&](int32_t a, int32_t b) { return (a == u && b == v) || (a == v && b == u); };
    if (is(t.i, t.j)) return t.ij;
    if (is(t.j, t.k)) return t.jk;
    if (is(t.k, t.i)) return t.ki;
    return -2;
}

std::string Describe(int32_t t, const SweepTriangle& r)
{
    return "triangle " + std::to_string(t) + " (" + std::to_string(r.i) + ", " + std::to_string(r.j) + ", " +
           std::to_string(r.k) + ")";
}

}  // namespace

std::string SweepTriangulation::CheckInvariants() const
{
    const int32_t n = sweepPointCount;
    // Reading the bottom height from the first record relies on sweepPoints being in ascending y.
    const double bottomY = n > 0 ? sweepPoints[0].y : 0.0;
    for (int32_t t = 0; t < triangleCount; ++t) {
        const SweepTriangle& r = sweepTriangles[t];
        const int32_t v[3] = {r.i, r.j, r.k};
        // Must come before the Point lookups below, which use these indices.
        for (int32_t x : v)
            if (x < 0 || x >= n) return Describe(t, r) + " has a vertex out of range";
        const SweepPoint &a = Point(r.i), &b = Point(r.j), &c = Point(r.k);
        // A sign of zero fails too, so a triangle with three collinear corners is rejected.
        if (ExactOrientationSign(a.x, a.y, b.x, b.y, c.x, c.y) >= 0) return Describe(t, r) + " is not clockwise";
        const int32_t edges[3][3] = {{r.i, r.j, r.ij}, {r.j, r.k, r.jk}, {r.k, r.i, r.ki}};
        for (const auto& e : edges) {
            const int32_t u = e[0], w = e[1], nb = e[2];
            if (nb == -1) continue;
            if (nb < 0 || nb >= triangleCount || nb == t) return Describe(t, r) + " has a bad neighbour reference";
            // Fails both when the neighbour lacks this edge (-2) and when it names another
            // triangle or none across it.
            if (NeighbourAcross(sweepTriangles[nb], u, w) != t)
                return Describe(t, r) + " and its neighbour " + Describe(nb, sweepTriangles[nb]) +
                       " do not mirror each other";
        }
        if (r.BTF != (r.ij == -1 || r.jk == -1 || r.ki == -1)) return Describe(t, r) + " has a wrong BTF";
    }
    if (!front || triangleCount == 0) return "";

    // Every front and chain node names the owner of its edge, and together
    // the two chains are the whole boundary. The chain edge of a horizontal
    // bottom run stands for the run's several edges and names no owner.
    auto onBottomRun = [&](const FrontNode* a, const FrontNode* b) { return a->y == bottomY && b->y == bottomY; };
    std::unordered_set<uint64_t> boundary;
    auto checkOwner = [&](const FrontNode* a, const char* where) -> std::string {
        const FrontNode* b = a->next;
        boundary.insert(EdgeKey(a->vertex, b->vertex));
        if (a->triangle < 0 || a->triangle >= triangleCount)
            return std::string(where) + " node " + std::to_string(a->vertex) + " names no triangle";
        // Only -1 passes: -2 means the named triangle lacks this edge, and an index means the edge
        // is shared and so not boundary.
        if (NeighbourAcross(sweepTriangles[a->triangle], a->vertex, b->vertex) != -1)
            return std::string(where) + " node " + std::to_string(a->vertex) + " names triangle " +
                   std::to_string(a->triangle) + ", which does not own the boundary edge to " +
                   std::to_string(b->vertex);
        return "";
    };
    const FrontNode* firstNode = front->head->next;
    const FrontNode* lastNode = front->tail->prev;
    // Stops before the last node because each step checks the edge from a to its successor. Equal
    // x is accepted, so vertical runs pass.
    for (const FrontNode* a = firstNode; a != lastNode; a = a->next) {
        if (a->next->x < a->x) return "front is not sorted by x at node " + std::to_string(a->vertex);
        std::string failure = checkOwner(a, "front");
        if (!failure.empty()) return failure;
    }
    const FrontNode* chainFirst = lowerChain.First();
    const FrontNode* chainLast = lowerChain.Last();
    if (!chainFirst || chainFirst->vertex != firstNode->vertex || chainLast->vertex != lastNode->vertex)
        return "lower chain does not end where the front ends";
    size_t chainLength = 0;
    for (const FrontNode* a = chainFirst; a; a = a->next, ++chainLength) {
        auto found = chainNodes.find(a->vertex);
        if (found == chainNodes.end() || found->second != a)
            return "lower chain node " + std::to_string(a->vertex) + " is missing from the chain index";
    }
    // Each chain node was found in the index under its own address, so equal sizes leave no room
    // for extra entries.
    if (chainLength != chainNodes.size()) return "the chain index holds nodes that left the chain";
    for (const FrontNode* a = chainFirst; a != chainLast; a = a->next) {
        if (onBottomRun(a, a->next)) {
            boundary.insert(EdgeKey(a->vertex, a->next->vertex));
            continue;
        }
        std::string failure = checkOwner(a, "lower chain");
        if (!failure.empty()) return failure;
    }
    // The converse of the walks above: they showed that listed edges are boundary, this shows that
    // boundary edges are listed.
    for (int32_t t = 0; t < triangleCount; ++t) {
        const SweepTriangle& r = sweepTriangles[t];
        const int32_t edges[3][3] = {{r.i, r.j, r.ij}, {r.j, r.k, r.jk}, {r.k, r.i, r.ki}};
        for (const auto& e : edges) {
            if (e[2] != -1 || boundary.count(EdgeKey(e[0], e[1]))) continue;
            // With bottom points 2, 4 and 6 in a row, the chain may hold only 2-6 while triangles
            // own 2-4 and 4-6; those keys are not in the set, so height decides.
            if (Point(e[0]).y == bottomY && Point(e[1]).y == bottomY) continue;
            return Describe(t, r) + " has a boundary edge " + std::to_string(e[0]) + "-" + std::to_string(e[1]) +
                   " that is on neither the front nor the lower chain";
        }
    }
    return "";
}

}  // namespace delmesh
