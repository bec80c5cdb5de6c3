/*
 * Runs the front repair steps one at a time on small fronts whose outcome can be traced by hand.
 * Each case gets a fresh Comb, which supplies the triangles, front and lower chain a step works
 * on, and RunCases starts the step from a chosen front node. The triangles it appends, in order of
 * creation, and the front it leaves are compared with the case. A vertex number is the point's
 * position in the case's list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "sweep_test_support.h"

namespace delmesh {

namespace {

// A hand-made region under a given front: every front edge u-v gets the
// triangle (u, v, Z) with one vertex Z far below all of them, and the lower
// chain runs from the first front node through Z to the last. Z is far
// enough away that no circle the repairs test can reach it.
class Comb {
public:
    explicit Comb(const Points& frontPoints)
    {
        const int32_t n = static_cast<int32_t>(frontPoints.size());
        // The points must be listed from left to right: the ends of the list are taken as the
        // front's x range.
        double xMin = frontPoints.front().first, xMax = frontPoints.back().first;
        sweep.sweepPointCount = n + 1;
        sweep.sweepPoints = NewLargeArray<SweepPoint>(n + 1);
        for (int32_t v = 0; v < n; ++v) sweep.sweepPoints[v] = {v, frontPoints[v].first, frontPoints[v].second};
        const int32_t z = n;
        sweep.sweepPoints[z] = {z, (xMin + xMax) / 2, -1e4};
        sweep.sweepTriangles = NewLargeArray<SweepTriangle>(2 * (n + 1));
        // With four front points Z is 4 and triangle 1 is (1, 2, 4): ki = 0 across edge 4-1, jk =
        // 2 across edge 2-4, and ij = -1 on the front.
        for (int32_t t = 0; t + 1 < n; ++t)
            sweep.sweepTriangles[t] = {t, t + 1, z, -1, t - 1, t + 2 < n ? t + 1 : -1, true};
        sweep.triangleCount = n - 1;
        sweep.front.reset(new BucketedFront(n + 1, xMin, xMax));
        for (int32_t v = n - 1; v >= 0; --v)
            sweep.front->Insert(frontPoints[v].first, frontPoints[v].second, v, v < n - 1 ? v : -1);
        // Each push names the triangle on the edge to the previous end: 0-Z lies on triangle 0,
        // Z-(n - 1) on triangle n - 2.
        sweep.ChainPushFront(0, -1);
        sweep.ChainPushBack(z, 0);
        sweep.ChainPushBack(n - 1, n - 2);
        EXPECT_EQ(sweep.CheckInvariants(), "") << "the comb itself";
    }

    FrontNode* Node(int32_t v)
    {
        for (FrontNode* p = sweep.front->head->next; p != sweep.front->tail; p = p->next)
            if (p->vertex == v) return p;
        return nullptr;
    }

    // The corners of triangle t, turned to start at its smallest vertex.
    std::vector<int32_t> Triangle(int32_t t)
    {
        std::vector<int32_t> c = Corners(sweep, t);
        // Rotating keeps the cyclic order, so a triangle that turns the wrong way still compares
        // unequal.
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        return c;
    }

    SweepInternals sweep;
};

struct RepairCase {
    const char* name;
    Points front;
    int32_t start;                           // the node the step starts from
    std::vector<std::vector<int32_t>> made;  // new triangles, from their smallest vertex
    std::vector<int32_t> frontAfter;
};

void RunCases(const std::vector<RepairCase>& cases, const std::function<void(SweepInternals&, FrontNode*)>& step)
{
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Comb comb(c.front);
        const int32_t before = comb.sweep.triangleCount;
        step(comb.sweep, comb.Node(c.start));
        // The count must match before the loop reads records by index; a mismatch leaves RunCases,
        // so the later cases do not run either.
        ASSERT_EQ(comb.sweep.triangleCount - before, static_cast<int32_t>(c.made.size()));
        for (size_t i = 0; i < c.made.size(); ++i) EXPECT_EQ(comb.Triangle(before + i), c.made[i]);
        EXPECT_EQ(FrontVertices(comb.sweep), c.frontAfter);
        EXPECT_EQ(comb.sweep.CheckInvariants(), "");
        EXPECT_EQ(comb.sweep.swapCount, 0);
    }
}

// The angle at c is acute when the vectors from c to P and to m have a positive dot product. In
// the second case they are (-1, 0.5) and (0.5, 2.5), giving 0.75; with m at (3, 2) the product is
// -0.25.
TEST(FrontWalks, CutOffNodesInAcuteNotchesBesidePOnly)
{
    // Vertices by position: 0 = L, 1 = P, 2 = c, 3 = m.
    RunCases(
        {
            {"obtuse angle at c stops the walk", {{0, 0}, {1, 1}, {2, 0.5}, {3, 2}}, 1, {}, {0, 1, 2, 3}},
            {"acute angle at c cuts it off", {{0, 0}, {1, 1}, {2, 0.5}, {2.5, 3}}, 1, {{1, 3, 2}}, {0, 1, 3}},
            {"right angle at c stops the walk", {{0, 0}, {1, 1}, {2, 0}, {3, 1}}, 1, {}, {0, 1, 2, 3}},
            {"c as high as P stops the walk", {{0, 0}, {1, 1}, {2, 1}, {2.2, 3}}, 1, {}, {0, 1, 2, 3}},
            {"the walk goes on past the first cut",
             {{0, 0}, {1, 5}, {2, 3}, {2.5, 4}, {2.7, 6}},
             1,
             {{1, 3, 2}, {1, 4, 3}},
             {0, 1, 4}},
        },
        &SweepInternals::FillRight);
    // The mirror images, walking left from P.
    RunCases(
        {
            {"obtuse angle at p stops the walk", {{-3, 2}, {-2, 0.5}, {-1, 1}, {0, 0}}, 2, {}, {0, 1, 2, 3}},
            {"acute angle at p cuts it off", {{-2.5, 3}, {-2, 0.5}, {-1, 1}, {0, 0}}, 2, {{0, 2, 1}}, {0, 2, 3}},
        },
        &SweepInternals::FillLeft);
}

// With three nodes, the bottom 3 goes first as (2, 4, 3). That leaves 2 at height 1 and 4 at 1.2,
// so the fill covers the higher node 4 by reaching on to 5, and 2 stays. The gentle drop has the
// same valley and lowers just P and c. In the flat case 1 - 1e-16 is stored as the double just
// below 1, a difference too small to count.
TEST(BasinFill, FillsConvexValleysBesidePAndLeavesANodeAboveTheBottom)
{
    // P = 0 high on the left, its neighbour c = 1, the valley, the rim.
    RunCases(
        {
            {"one node between c and the rim: nothing to fill",
             {{0, 10}, {1, 5}, {2, 1}, {5, 6}, {6, 7}},
             0,
             {},
             {0, 1, 2, 3, 4}},
            {"two nodes: one triangle, one node stays",
             {{0, 10}, {1, 5}, {2, 1}, {3, 0.5}, {5, 6}, {6, 6.5}},
             0,
             {{2, 4, 3}},
             {0, 1, 2, 4, 5}},
            {"three nodes: filled from the bottom, then toward the higher side",
             {{0, 10}, {1, 5}, {2, 1}, {3, 0.5}, {4, 1.2}, {5, 6}, {6, 7}},
             0,
             {{2, 4, 3}, {2, 5, 4}},
             {0, 1, 2, 5, 6}},
            {"a gentle drop is no basin",
             {{0, 2}, {1, 1.5}, {2, 1}, {3, 0.5}, {4, 1.2}, {5, 6}, {6, 7}},
             0,
             {},
             {0, 1, 2, 3, 4, 5, 6}},
            {"a flat bottom is not filled",
             {{0, 10}, {1, 5}, {2, 1}, {3, 1 - 1e-16}, {4, 1.2}, {5, 6}, {6, 7}},
             0,
             {},
             {0, 1, 2, 3, 4, 5, 6}},
            {"a valley running into the right end is filled up to the last node",
             {{0, 10}, {1, 5}, {2, 1}, {3, 0.5}, {4, 1.2}, {5, 6}},
             0,
             {{2, 4, 3}, {2, 5, 4}},
             {0, 1, 2, 5}},
        },
        &SweepInternals::FillRightBasin);
    // The second case mirrors the last right-hand one point for point, yet the expected results
    // differ: the last node of the front can serve as a rim, the first node cannot.
    RunCases(
        {
            {"three nodes, extended toward the higher rim",
             {{-6, 7}, {-5, 6}, {-4, 1.2}, {-3, 0.5}, {-2, 1}, {-1, 5}, {0, 10}},
             6,
             {{2, 4, 3}, {1, 4, 2}},
             {0, 1, 4, 5, 6}},
            {"a valley running into the left end stays open",
             {{-5, 6}, {-4, 1.2}, {-3, 0.5}, {-2, 1}, {-1, 5}, {0, 10}},
             5,
             {},
             {0, 1, 2, 3, 4, 5}},
        },
        &SweepInternals::FillLeftBasin);
}

TEST(CloseUpperHull, FillsEveryLeftTurnOfTheFront)
{
    // In the last case the front turns right at 1 until 2 is cut off; 0, 1, 3 then turn left, but
    // the pass is already beyond 0. The start vertex is ignored by this step and need only be on
    // the front.
    RunCases(
        {
            {"one notch", {{0, 0}, {1, -1}, {2, 0}}, 0, {{0, 2, 1}}, {0, 2}},
            {"a right turn stays", {{0, 0}, {1, 1}, {2, 0}}, 0, {}, {0, 1, 2}},
            {"a flat front stays", {{0, 0}, {1, 0}, {2, 0}}, 0, {}, {0, 1, 2}},
            {"the same left node fills twice in one pass",
             {{0, 0}, {1, -1}, {2, -1}, {3, 0}},
             0,
             {{0, 2, 1}, {0, 3, 2}},
             {0, 3}},
            {"a notch opened left of the fill waits for the next pass",
             {{0, 0}, {1, 1}, {2, 0.5}, {3, 4}},
             0,
             {{1, 3, 2}, {0, 3, 1}},
             {0, 3}},
        },
        [](SweepInternals& s, FrontNode*) { s.CloseUpperHull(); });
}

}  // namespace

}  // namespace delmesh
