#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

namespace {

SweepTriangle MakeTriangle(int32_t i, int32_t j, int32_t k, int32_t ij, int32_t ki, int32_t jk)
{
    SweepTriangle t{i, j, k, ij, ki, jk, true};
    UpdateBoundaryFlag(t);
    return t;
}

// Positions first .. last of a run with every point dropped that coincides
// with the one kept before it. A zero-area fan triangle between two
// coincident run points would break the triangulation, so a repeated point
// is passed over as the general start passes over its repeats.
std::vector<int32_t> DistinctRun(const SweepPoint* p, int32_t first, int32_t last)
{
    std::vector<int32_t> kept{first};
    for (int32_t t = first + 1; t <= last; ++t) {
        const SweepPoint& k = p[kept.back()];
        if (!IsSamePoint(k.x, k.y, p[t].x, p[t].y)) kept.push_back(t);
    }
    return kept;
}

// Orders the bottom run p[0..m] by x as an exchange sort does. Only the
// order of equal x depends on the exchanges, so a run whose x are all
// different takes the fast sort to the same result. Equal x on one level
// are coincident points, whose order is ours to choose: up to
// EXCHANGE_SORT_LIMIT points the exchanges decide it as before (so that the
// bottom row of ten million generated lattice points stores as it always
// has); beyond, their quadratic cost stalls (a million points on one
// horizontal line with repeated x took minutes) and copies keep their
// order of the y sort.
void SortRunByX(SweepPoint* p, int32_t m)
{
    std::vector<SweepPoint> run(p, p + m + 1);
    bool comparable = std::none_of(run.begin(), run.end(), [](const SweepPoint& q) { return std::isnan(q.x); });
    if (comparable) {
        auto byX = [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; };
        std::sort(run.begin(), run.end(), byX);
        auto repeat = std::adjacent_find(run.begin(), run.end(),
                                         [](const SweepPoint& a, const SweepPoint& b) { return a.x == b.x; });
        if (repeat == run.end()) {
            std::copy(run.begin(), run.end(), p);
            return;
        }
        if (m + 1 > EXCHANGE_SORT_LIMIT) {
            std::stable_sort(p, p + m + 1, byX);
            return;
        }
    }
    for (int32_t s = 0; s < m; ++s)
        for (int32_t t = s + 1; t <= m; ++t)
            if (p[s].x > p[t].x) std::swap(p[s], p[t]);
}

// Whether q lies within EPS of a point of the run, whose kept points are in
// ascending x and more than EPS apart: at most two of them are near q's x.
bool CopiesRunPoint(const SweepPoint* p, const std::vector<int32_t>& run, const SweepPoint& q)
{
    auto near = std::lower_bound(run.begin(), run.end(), q.x - EPS, [p](int32_t v, double x) { return p[v].x < x; });
    for (; near != run.end() && p[*near].x <= q.x + EPS; ++near)
        if (IsSamePoint(p[*near].x, p[*near].y, q.x, q.y)) return true;
    return false;
}

}  // namespace

int32_t SweepTriangulation::SeedTriangles()
{
    const SweepPoint* p = sweepPoints.get();
    if (p[0].y == p[2].y) return SeedHorizontalStart();
    NewFront();
    ChainForget();
    if (p[0].x == p[1].x && p[0].x == p[2].x) return SeedVerticalStart();
    return SeedGeneralStart();
}

int32_t SweepTriangulation::SeedHorizontalStart()
{
    SweepPoint* p = sweepPoints.get();
    const int32_t count = sweepPointCount;
    int32_t m = 0;
    while (m + 1 < count && p[m + 1].y == p[m].y) ++m;
    if (m + 1 == count) return count;

    SortRunByX(p, m);

    std::vector<int32_t> run = DistinctRun(p, 0, m);
    if (run.size() < 2) {
        // The whole run is one location: no horizontal extent to build on.
        NewFront();
        ChainForget();
        return SeedGeneralStart();
    }

    // The apex is the first point above the run that is no copy of a run
    // point: the front would refuse a copy, leaving a fan edge without a node.
    int32_t a = m + 1;
    while (a < count && CopiesRunPoint(p, run, p[a])) ++a;
    if (a == count) return count;
    const int32_t fans = static_cast<int32_t>(run.size()) - 1;
    for (int32_t t = 0; t < fans; ++t)
        sweepTriangles[t] = MakeTriangle(a, run[t + 1], run[t], t + 1 < fans ? t + 1 : -1, t - 1, -1);
    triangleCount = fans;
    if (observer) TellMade(0, fans);

    NewFront();
    ChainForget();
    const int32_t last = run.back();
    const SweepPoint &p0 = p[0], &pa = p[a], &pm = p[last];
    if (pa.x < p0.x) {
        front->Insert(pa.x, pa.y, a, fans - 1);
        front->Insert(pm.x, pm.y, last, fans - 1);
        ChainPushFront(a, -1);
        ChainPushBack(0, 0);
        ChainPushBack(last, -1);
    } else if (pa.x > pm.x) {
        front->Insert(p0.x, p0.y, 0, 0);
        front->Insert(pa.x, pa.y, a, 0);
        ChainPushFront(0, -1);
        ChainPushBack(last, -1);
        ChainPushBack(a, fans - 1);
    } else {
        // Insertion order keeps 0, a, m from left to right under the rule
        // that a new node goes left of nodes with equal x.
        auto insert = [&](int32_t v) { front->Insert(p[v].x, p[v].y, v, 0); };
        if (p0.x == pa.x) {
            insert(a), insert(0), insert(last);
        } else if (pa.x == pm.x) {
            insert(last), insert(0), insert(a);
        } else {
            insert(0), insert(a), insert(last);
        }
        front->SetEdgeTriangle(p0.x, 0, a, 0);
        front->SetEdgeTriangle(pa.x, a, last, fans - 1);
        front->tail->prev->triangle = -1;
        ChainPushFront(0, -1);
        ChainPushBack(last, -1);
    }
    return a + 1;
}

int32_t SweepTriangulation::SeedVerticalStart()
{
    const SweepPoint* p = sweepPoints.get();
    const int32_t count = sweepPointCount;
    // The run goes on through copies of its top point off its line, so that
    // the apex is no copy of a run point: kept run points are more than EPS
    // apart in y, so only the top can be near a point above it.
    std::vector<int32_t> run{0};
    int32_t q = 1;
    for (; q < count; ++q) {
        const SweepPoint& top = p[run.back()];
        const bool copy = IsSamePoint(top.x, top.y, p[q].x, p[q].y);
        if (p[q].x != p[0].x && !copy) break;
        if (!copy) run.push_back(q);
    }
    if (q == count) return count;

    // Copies of one point are no run: no fan triangle would be made, and the
    // front would name a triangle that does not exist.
    if (run.size() < 2) return SeedGeneralStart();
    const int32_t fans = static_cast<int32_t>(run.size()) - 1;
    const bool apexLeft = p[0].x > p[q].x;
    for (int32_t t = 0; t < fans; ++t) {
        int32_t below = t - 1, above = t + 1 < fans ? t + 1 : -1;
        sweepTriangles[t] = apexLeft ? MakeTriangle(run[t + 1], run[t], q, -1, above, below)
                                     : MakeTriangle(q, run[t], run[t + 1], below, above, -1);
    }
    triangleCount = fans;
    if (observer) TellMade(0, fans);

    const int32_t top = run.back();
    front->Insert(p[q].x, p[q].y, q, fans - 1);
    front->Insert(p[top].x, p[top].y, top, fans - 1);
    if (apexLeft) {
        ChainPushFront(q, 0);
        for (int32_t t = 0; t < fans; ++t) ChainPushBack(run[t], t > 0 ? t - 1 : 0);
        ChainPushBack(top, fans - 1);
    } else {
        ChainPushFront(top, -1);
        for (int32_t t = fans - 1; t >= 0; --t) ChainPushBack(run[t], t);
        ChainPushBack(q, 0);
    }
    return q + 1;
}

int32_t SweepTriangulation::SeedGeneralStart()
{
    const SweepPoint* p = sweepPoints.get();
    const int32_t count = sweepPointCount;
    int32_t i1 = 1;
    while (i1 < count && IsSamePoint(p[0].x, p[0].y, p[i1].x, p[i1].y)) ++i1;
    if (i1 == count) return count;
    int32_t i2 = i1 + 1;
    // Within EPS is no equivalence: a copy of neither the first point nor
    // the second can still be a copy of the other.
    while (i2 < count &&
           (IsSamePoint(p[i1].x, p[i1].y, p[i2].x, p[i2].y) || IsSamePoint(p[0].x, p[0].y, p[i2].x, p[i2].y)))
        ++i2;
    if (i2 == count) return count;

    // Two tiers in one decision. The rounded orientation within EPS of 0 is
    // the documented start rule: first points that turn by less than that
    // start as one slanted line, whose fan differs from the general seed,
    // so this rounded test decides results and stays. The exact turn adds
    // points exactly on one line that the rounded value sees turning, and
    // orients the seed triangle, which a tiny rounded value can get wrong.
    double o = Orientation(p[0].x, p[0].y, p[i2].x, p[i2].y, p[i1].x, p[i1].y);
    int turn = TurnSign(p[0].x, p[0].y, p[i2].x, p[i2].y, p[i1].x, p[i1].y);
    if (IsEqual(o, 0) || turn == 0) return SeedCollinearStart();

    triangleCount = 0;
    sweepTriangles[0] = turn < 0 ? MakeTriangle(i1, 0, i2, -1, -1, -1) : MakeTriangle(i2, 0, i1, -1, -1, -1);
    triangleCount = 1;
    if (observer) TellMade(0);
    const int32_t a = sweepTriangles[0].i, b = 0, c = sweepTriangles[0].k;
    const double xa = p[a].x, xb = p[b].x, xc = p[c].x;

    ChainForget();
    auto insert = [&](int32_t v) { front->Insert(p[v].x, p[v].y, v, 0); };
    auto chain = [&](std::initializer_list<int32_t> nodes) {
        bool firstNode = true;
        for (int32_t v : nodes) {
            if (firstNode)
                ChainPushFront(v, 0);
            else
                ChainPushBack(v, 0);
            firstNode = false;
        }
    };
    if (xa == xb || xb == xc) {
        insert(c), insert(a);
        chain({c, b, a});
    } else if ((xc < xb && xb < xa) || (xa < xb && xb < xc)) {
        insert(a), insert(c);
        chain({c, b, a});
    } else if (xa > xb && xa > xc) {
        insert(c), insert(a), insert(b);
        chain({b, a});
    } else if (xa > xb) {
        insert(b), insert(c);
        chain({b, a, c});
    } else if (xa > xc) {
        insert(c), insert(a), insert(b);
        chain({c, b});
    } else {
        insert(a), insert(b);
        chain({a, c, b});
    }
    return i2 + 1;
}

}  // namespace delmesh
