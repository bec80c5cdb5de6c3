#include <gtest/gtest.h>

#include <delmesh/geometry/in_circle.h>
#include "sweep_test_support.h"

namespace delmesh {

namespace {

// Two triangles sharing the edge 0-1: A = (0, 1, 2) and B = (1, 0, 3), with
// the points 0 = (0, 0), 1 = (0, 1), 2 = (1, 0) and 3 given. The boundary
// 3, 1, 2 above and 3 -> 0 -> 2 below is held by a front and a lower chain.
void BuildPair(SweepInternals& sweep, double x3, double y3)
{
    {
        const double xs[4] = {0, 0, 1, x3}, ys[4] = {0, 1, 0, y3};
        sweep.sweepPoints = NewLargeArray<SweepPoint>(4);
        for (int32_t v = 0; v < 4; ++v) sweep.sweepPoints[v] = {v, xs[v], ys[v]};
        sweep.sweepPointCount = 4;
        sweep.sweepTriangles = NewLargeArray<SweepTriangle>(8);
        sweep.sweepTriangles[0] = {0, 1, 2, 1, -1, -1, true};
        sweep.sweepTriangles[1] = {1, 0, 3, 0, -1, -1, true};
        sweep.triangleCount = 2;
        sweep.front.reset(new BucketedFront(4, x3, 1));
        for (int32_t v : {3, 1, 2}) sweep.front->Insert(xs[v], ys[v], v, -1);
        sweep.front->SetEdgeTriangle(x3, 3, 1, 1);
        sweep.front->SetEdgeTriangle(0, 1, 2, 0);
        sweep.ChainPushFront(3, -1);
        sweep.ChainPushBack(0, 1);
        sweep.ChainPushBack(2, 0);
    }
}

TEST(InCircleDeterminant, WorkedValues)
{
    // Circle through (0, 0), (0, 1), (1, 0): centre (0.5, 0.5).
    EXPECT_NEAR(InCircleDeterminant(0, 0, 0, 1, 1, 0, -0.1, 0.5), -0.14, 1e-12);
    EXPECT_EQ(InCircleDeterminant(0, 0, 0, 1, 1, 0, -0.2, 0.6), 0.0);
    EXPECT_NEAR(InCircleDeterminant(0, 0, 0, 1, 1, 0, -1, 0.5), 1.75, 1e-12);
    double onCircle = InCircleDeterminant(0, 0, 0, 1, 1, 0, -0.2, 0.4);
    EXPECT_GE(onCircle, 0.0);
    EXPECT_LE(onCircle, EPS);
}

TEST(Legalise, PointInsideTheCircleFlipsTheEdgeAndRefreshesTheBoundary)
{
    SweepInternals sweep;
    BuildPair(sweep, -0.1, 0.5);
    sweep.Legalise(0, 1);
    EXPECT_EQ(sweep.swapCount, 1);
    EXPECT_EQ(Corners(sweep, 0), (std::vector<int32_t>{2, 0, 3}));
    EXPECT_EQ(Corners(sweep, 1), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(sweep.sweepTriangles[0].ki, 1);
    EXPECT_EQ(sweep.sweepTriangles[1].ij, 0);
    // Edge 1-2 moved from A to B, edge 3-0 from B to A.
    EXPECT_EQ(sweep.CheckInvariants(), "");
    const FrontNode* node1 = sweep.front->head->next->next;
    EXPECT_EQ(node1->vertex, 1);
    EXPECT_EQ(node1->triangle, 1);
    EXPECT_EQ(sweep.lowerChain.First()->triangle, 0);
}

TEST(Legalise, PointOnOrOutsideTheCircleKeepsTheEdge)
{
    const std::pair<double, double> cases[] = {{-0.2, 0.6}, {-0.2, 0.4}, {-1, 0.5}};
    for (auto [x, y] : cases) {
        SCOPED_TRACE(x);
        SweepInternals sweep;
        BuildPair(sweep, x, y);
        sweep.Legalise(1, 0);  // B's circle against A's far vertex 2
        sweep.Legalise(0, 1);
        EXPECT_EQ(sweep.swapCount, 0);
        // Left rotated so that the shared edge is i-j and k the vertex B lacks.
        EXPECT_EQ(sweep.sweepTriangles[0].k, 2);
        EXPECT_EQ(sweep.sweepTriangles[0].i, 0);
        EXPECT_EQ(sweep.CheckInvariants(), "");
    }
}

TEST(Legalise, PairsWithoutASharedEdgeAreIgnored)
{
    SweepInternals sweep;
    BuildPair(sweep, -0.1, 0.5);
    sweep.Legalise(0, 0);
    sweep.Legalise(0, -1);
    sweep.Legalise(-1, 1);
    EXPECT_EQ(sweep.swapCount, 0);
    EXPECT_EQ(Corners(sweep, 0), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Corners(sweep, 1), (std::vector<int32_t>{1, 0, 3}));
}

}  // namespace

}  // namespace delmesh
