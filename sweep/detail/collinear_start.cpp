#include <vector>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// The lowest distinct points lie on one slanted line: fan the line from the
// first point off it. A point that coincides with the one kept before it is
// passed over; two coincident points would make every orientation test 0 and
// let a point off the line slip into the fan. The line ends at the first
// exact turn.
int32_t SweepTriangulation::SeedCollinearStart()
{
    const SweepPoint* p = sweepPoints.get();
    const int32_t count = sweepPointCount;
    ChainForget();

    std::vector<int32_t> line{0};  // the kept line points, then the apex
    int o = 0;                     // the exact turn at the apex
    for (int32_t t = 1; t < count; ++t) {
        const SweepPoint& last = p[line.back()];
        if (IsSamePoint(last.x, last.y, p[t].x, p[t].y)) continue;
        line.push_back(t);
        size_t n = line.size();
        if (n < 3) continue;
        const SweepPoint &u = p[line[n - 3]], &v = p[line[n - 2]], &w = p[line[n - 1]];
        o = TurnSign(u.x, u.y, v.x, v.y, w.x, w.y);
        if (o == 0) continue;
        // The apex off the line must be no copy of a line point; those near
        // it in y are at the line's end.
        bool copy = false;
        for (size_t k = n - 1; k-- > 0 && !copy && w.y - p[line[k]].y <= EPS;)
            copy = IsSamePoint(p[line[k]].x, p[line[k]].y, w.x, w.y);
        if (!copy) break;
        line.pop_back();
        o = 0;
    }
    if (o == 0) return count;

    // line[0 .. i + 1] is the chain, line[i + 2] = b the apex.
    const int32_t i = static_cast<int32_t>(line.size()) - 3;
    const int32_t b = line.back();
    for (int32_t k = 0; k <= i; ++k) {
        int32_t before = k - 1, after = k < i ? k + 1 : -1;
        SweepTriangle& t = sweepTriangles[k];
        t = o > 0 ? SweepTriangle{b, line[k + 1], line[k], after, before, -1, true}
                  : SweepTriangle{b, line[k], line[k + 1], before, after, -1, true};
    }
    triangleCount = i + 1;
    if (observer) TellMade(0, triangleCount);

    // Each node refers to the fan triangle that owns its edge to the next:
    // T[k] owns the line edge k..k+1, T[0] the edge to the apex from the
    // first point, T[i] the edge from the apex to the top of the line.
    auto x = [&](int32_t k) { return p[line[k]].x; };
    auto insert = [&](int32_t k, int32_t tri) { front->Insert(p[line[k]].x, p[line[k]].y, line[k], tri); };
    auto insertLeftmost = [&](int32_t k, int32_t tri) {
        front->InsertLeftmost(p[line[k]].x, p[line[k]].y, line[k], tri);
    };
    auto pushBack = [&](int32_t k, int32_t tri) {
        // PushBack hands tri to the node before the new one.
        if (!lowerChain.Last())
            ChainPushFront(line[k], -1);
        else
            ChainPushBack(line[k], tri);
    };
    const int32_t top = i + 1, apex = i + 2;
    if (o > 0) {
        if (x(0) > x(1)) {
            insert(0, -1);
            for (int32_t k = 1; k <= top; ++k) insertLeftmost(k, k - 1);
            insertLeftmost(apex, i);
            pushBack(apex, -1), pushBack(0, 0);
        } else if (x(apex) > x(top)) {
            insert(apex, -1);
            insertLeftmost(0, 0);
            pushBack(0, -1);
            for (int32_t k = 1; k <= top; ++k) pushBack(k, k - 1);
            pushBack(apex, i);
        } else if (x(0) <= x(apex)) {
            insert(top, -1);
            insert(apex, i);
            insert(0, 0);
            pushBack(0, -1);
            for (int32_t k = 1; k <= top; ++k) pushBack(k, k - 1);
        } else {
            insert(top, -1);
            insertLeftmost(apex, i);
            pushBack(apex, -1), pushBack(0, 0);
            for (int32_t k = 1; k <= top; ++k) pushBack(k, k - 1);
        }
    } else {
        if (x(1) > x(0)) {
            insert(apex, -1);
            insertLeftmost(top, i);
            for (int32_t k = i; k >= 0; --k) insertLeftmost(k, k);
            pushBack(0, -1), pushBack(apex, 0);
        } else if (x(top) > x(apex)) {
            insert(apex, -1);
            insert(0, 0);
            pushBack(apex, -1), pushBack(top, i);
            for (int32_t k = i; k >= 0; --k) pushBack(k, k);
        } else if (x(apex) <= x(0)) {
            insert(0, -1);
            insert(apex, 0);
            insert(top, i);
            pushBack(top, -1);
            for (int32_t k = i; k >= 0; --k) pushBack(k, k);
        } else {
            insert(top, -1);
            insert(apex, i);
            pushBack(top, -1);
            for (int32_t k = i; k >= 0; --k) pushBack(k, k);
            pushBack(apex, 0);
        }
    }
    return b + 1;
}

}  // namespace delmesh
