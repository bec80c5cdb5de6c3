// Legalize on one pair of triangles: the flip, its links and incident sets,
// and the cases that leave the pair alone.

#include <gtest/gtest.h>

#include <algorithm>

#include <delmesh/geometry/in_circle.h>

#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

// Points a, b, c, d = 0, 1, 2, 3; t = (a, b, c) = triangle 0 and
// n = (b, a, d) = triangle 1, sharing a-b; outer neighbours 5..8 are
// triangles that border the pair and point back at it.
class EdgeSwap : public testing::Test {
protected:
    void Build(double cx, double cy, double dx, double dy, double ax = 0.0, double ay = 0.0, double bx = 0.0,
               double by = 1.0)
    {
        double xs[4] = {ax, bx, cx, dx}, ys[4] = {ay, by, cy, dy};
        vexa.BuildVexa(4, xs, ys, -20.0, -20.0, 20.0, 20.0);
        for (GridTriangle& t : vexa.triangles) t = GridTriangle{4, 5, 6, -1, -1, -1, false};
        vexa.triangles[0] = GridTriangle{0, 1, 2, 1, 5, 6, false};  // ki 5 (c-a), jk 6 (b-c)
        vexa.triangles[1] = GridTriangle{1, 0, 3, 0, 7, 8, false};  // ki 7 (d-b), jk 8 (a-d)
        vexa.triangles[5].ij = 0;
        vexa.triangles[6].jk = 0;
        vexa.triangles[7].ki = 1;
        vexa.triangles[8].ij = 1;
        vexa.vexaTriangleCount = 9;
        for (int32_t v : {0, 1, 2}) vexa.AddIncident(v, 0);
        for (int32_t v : {1, 0, 3}) vexa.AddIncident(v, 1);
    }
    void TearDown() override { vexa.ReleaseVexa(); }
    bool Holds(int32_t p, int32_t t) const
    {
        std::vector<int32_t> held = HeldTriangles(vexa, p);
        return std::find(held.begin(), held.end(), t) != held.end();
    }
    VexaInternals vexa;
};

TEST_F(EdgeSwap, FarVertexInsideTheCircleFlipsTheEdge)
{
    Build(10.0, 0.5, -0.01, 0.5);
    vexa.Legalize(0, 1);
    EXPECT_EQ(vexa.GetVexaSwapCount(), 1);
    const GridTriangle& t = vexa.triangles[0];
    const GridTriangle& n = vexa.triangles[1];
    // t = (c, a, d), n = (c, d, b), sharing c-d.
    EXPECT_EQ(std::vector<int32_t>({t.i, t.j, t.k}), std::vector<int32_t>({2, 0, 3}));
    EXPECT_EQ(std::vector<int32_t>({n.i, n.j, n.k}), std::vector<int32_t>({2, 3, 1}));
    EXPECT_EQ(std::vector<int32_t>({t.ij, t.jk, t.ki}), std::vector<int32_t>({5, 8, 1}));
    EXPECT_EQ(std::vector<int32_t>({n.ij, n.jk, n.ki}), std::vector<int32_t>({0, 7, 6}));
    // The outer triangles may have been rotated by the checks of the exposed
    // edges; what counts is whom they border.
    auto borders = [&](int32_t outer) {
        const GridTriangle& r = vexa.triangles[outer];
        return r.ij >= 0 ? r.ij : r.jk >= 0 ? r.jk : r.ki;
    };
    EXPECT_EQ(borders(8), 0) << "a-d now borders t";
    EXPECT_EQ(borders(6), 1) << "b-c now borders n";
    EXPECT_EQ(borders(5), 0);
    EXPECT_EQ(borders(7), 1);

    EXPECT_FALSE(Holds(0, 1));
    EXPECT_TRUE(Holds(0, 0));
    EXPECT_FALSE(Holds(1, 0));
    EXPECT_TRUE(Holds(1, 1));
    EXPECT_TRUE(Holds(2, 0) && Holds(2, 1));
    EXPECT_TRUE(Holds(3, 0) && Holds(3, 1));
}

TEST_F(EdgeSwap, PairsThatStayAsTheyAre)
{
    struct Case {
        const char* name;
        double cx, cy, dx, dy, ax, ay, bx, by;
    };
    const Case cases[] = {
        {"far vertex outside", 1.0, 0.5, -1.0, 0.5, 0.0, 0.0, 0.0, 1.0},
        {"cocircular, exactly 0", 1.0, 0.0, -0.2, 0.6, 0.0, 0.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        Build(c.cx, c.cy, c.dx, c.dy, c.ax, c.ay, c.bx, c.by);
        GridTriangle t = vexa.triangles[0], n = vexa.triangles[1];
        vexa.Legalize(0, 1);
        EXPECT_EQ(vexa.GetVexaSwapCount(), 0) << c.name;
        // Possibly rotated, but the same triangles.
        const GridTriangle& t2 = vexa.triangles[0];
        const GridTriangle& n2 = vexa.triangles[1];
        std::vector<int32_t> before = {t.i, t.j, t.k}, after = {t2.i, t2.j, t2.k};
        std::rotate(after.begin(), std::find(after.begin(), after.end(), before[0]), after.end());
        EXPECT_EQ(after, before) << c.name;
        EXPECT_TRUE(n2.i == n.i || n2.j == n.i || n2.k == n.i) << c.name;
        vexa.ReleaseVexa();
    }
}

// Four points drawn on one circle with cos and sin: the rounded determinant
// is below 0, as if d were inside, but exactly d lies outside the circle.
// Flipping on the rounded value lets the edge flip back from the other side
// and, on such circles, turns triangles over.
TEST_F(EdgeSwap, RoundedCircleNotFlippedOnRoundingNoise)
{
    const double ax = -16.904885348060919, ay = 32.349263536731641;
    const double bx = -32.135369470625406, by = -17.308033654531545;
    const double cx = -35.974089966054478, cy = -6.1737226301655754;
    const double dx = 36.441656578977586, dy = 2.062926508593895;
    ASSERT_LT(InCircleDeterminant(ax, ay, bx, by, cx, cy, dx, dy), 0.0);
    Build(cx, cy, dx, dy, ax, ay, bx, by);
    vexa.Legalize(0, 1);
    EXPECT_EQ(vexa.GetVexaSwapCount(), 0);
}

TEST_F(EdgeSwap, NoNeighbourOrItselfChangesNothing)
{
    Build(10.0, 0.5, -0.01, 0.5);
    GridTriangle before = vexa.triangles[0];
    vexa.Legalize(0, -1);
    vexa.Legalize(0, 0);
    vexa.Legalize(-1, 1);
    EXPECT_EQ(vexa.GetVexaSwapCount(), 0);
    EXPECT_EQ(vexa.triangles[0].i, before.i);
    EXPECT_EQ(vexa.triangles[0].ij, before.ij);
}

TEST_F(EdgeSwap, AlignPairRefusesTrianglesWithoutASharedEdge)
{
    Build(10.0, 0.5, -0.01, 0.5);
    vexa.triangles[1] = GridTriangle{2, 0, 3, -1, -1, -1, false};  // shares c-a in the same direction
    EXPECT_EQ(vexa.AlignPair(0, 1), 0);
    vexa.triangles[1] = vexa.triangles[0];  // the same corners: no edge to align, and no endless rotation
    EXPECT_EQ(vexa.AlignPair(0, 1), 0);
}

}  // namespace

}  // namespace delmesh
