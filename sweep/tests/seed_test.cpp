#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "sweep_test_support.h"

namespace {

using NodeRefs = std::vector<std::pair<int32_t, int32_t>>;  // vertex, triangle

struct SeedCase {
    const char* name;
    Points input;
    Points sorted;  // coordinates by position, when the order matters
    std::vector<std::vector<int32_t>> triangles;
    NodeRefs front;  // the last node's triangle is not compared
    NodeRefs chain;
    int32_t firstPending;
};

NodeRefs FrontRefs(const SweepInternals& sweep)
{
    NodeRefs v;
    for (const FrontNode* n = sweep.front->head->next; n != sweep.front->tail; n = n->next)
        v.emplace_back(n->vertex, n->triangle);
    return v;
}

void ExpectNodes(NodeRefs got, NodeRefs want, const char* what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    if (!got.empty()) got.back().second = want.back().second = -1;
    EXPECT_EQ(got, want) << what;
}

// The worked starts: one per kind of start, each with the exact records,
// front and lower chain it must build.
TEST(SeedTriangles, WorkedStartsBuildTheirTrianglesFrontAndChain)
{
    const SeedCase cases[] = {
        {"general start after the sort exchanged two equal y",
         {{0, 0}, {2, 0}, {1, 1}},
         {{2, 0}, {0, 0}, {1, 1}},
         {{2, 0, 1}},
         {{1, 0}, {2, 0}, {0, -1}},
         {{1, 0}, {0, -1}},
         3},
        {"vertical start",
         {{0, 0}, {0, 1}, {0, 2}, {1, 3}},
         {},
         {{3, 0, 1}, {3, 1, 2}},
         {{2, 1}, {3, -1}},
         {{2, 1}, {1, 0}, {0, 0}, {3, -1}},
         4},
        {"general start passing over a repeat of the lowest point",
         {{0, 0}, {0, 0}, {1, 0.5}, {2, 3}},
         {},
         {{2, 0, 3}},
         {{0, 0}, {3, -1}},
         {{0, 0}, {2, 0}, {3, -1}},
         4},
        {"horizontal start with the apex above the run",
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
         {{3, 1, 0}, {3, 2, 1}},
         {{0, 0}, {3, 1}, {2, -1}},
         {{0, -1}, {2, -1}},
         4},
        {"horizontal start with the apex left of the run",
         {{1, 0}, {2, 0}, {3, 0}, {0, 1}},
         {{1, 0}, {2, 0}, {3, 0}, {0, 1}},
         {{3, 1, 0}, {3, 2, 1}},
         {{3, 1}, {2, -1}},
         {{3, 0}, {0, -1}, {2, -1}},
         4},
        {"horizontal start with the apex right of the run",
         {{0, 0}, {1, 0}, {2, 0}, {3, 1}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 1}},
         {{3, 1, 0}, {3, 2, 1}},
         {{0, 0}, {3, -1}},
         {{0, -1}, {2, 1}, {3, -1}},
         4},
        {"slanted line rising to the right, apex above its first point",
         {{0, 0}, {1, 1}, {2, 2}, {0, 3}},
         {},
         {{3, 1, 0}, {3, 2, 1}},
         {{0, 0}, {3, 1}, {2, -1}},
         {{0, 0}, {1, 1}, {2, -1}},
         4},
        {"slanted line rising to the left",
         {{2, 0}, {1, 1}, {0, 2}, {-5, 2.5}},
         {},
         {{3, 1, 0}, {3, 2, 1}},
         {{3, 1}, {2, 1}, {1, 0}, {0, -1}},
         {{3, 0}, {0, -1}},
         4},
    };
    for (const SeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        SweepInternals sweep;
        EXPECT_EQ(Initialise(sweep, c.input), c.firstPending);
        EXPECT_EQ(sweep.invariantFailure, "");
        for (size_t v = 0; v < c.sorted.size(); ++v) {
            EXPECT_EQ(sweep.sweepPoints[v].x, c.sorted[v].first) << "position " << v;
            EXPECT_EQ(sweep.sweepPoints[v].y, c.sorted[v].second) << "position " << v;
        }
        ASSERT_EQ(sweep.triangleCount, static_cast<int32_t>(c.triangles.size()));
        for (int32_t t = 0; t < sweep.triangleCount; ++t) EXPECT_EQ(Corners(sweep, t), c.triangles[t]) << "T" << t;
        EXPECT_EQ(sweep.swapCount, 0);
        ExpectNodes(FrontRefs(sweep), c.front, "front");
        ExpectNodes(ChainNodes(sweep), c.chain, "lower chain");
    }
}

TEST(SeedTriangles, VerticalStartNeighboursMirror)
{
    SweepInternals sweep;
    Initialise(sweep, {{0, 0}, {0, 1}, {0, 2}, {1, 3}});
    EXPECT_EQ(sweep.sweepTriangles[0].ki, 1);
    EXPECT_EQ(sweep.sweepTriangles[1].ij, 0);
}

TEST(SeedTriangles, DegenerateSetsBuildNothingAndHandTheCountBack)
{
    const struct {
        const char* name;
        Points input;
        int32_t want;
    } cases[] = {
        {"no point", {}, 0},
        {"one point", {{1, 1}}, 0},
        {"two points", {{1, 1}, {2, 5}}, 2},
        {"one horizontal line", {{4, 1}, {0, 1}, {3, 1}, {1, 1}, {2, 1}}, 5},
        {"one vertical line", {{1, 4}, {1, 0}, {1, 3}, {1, 1}, {1, 2}}, 5},
        {"all equal", {{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}, 5},
        {"two locations only", {{0, 0}, {1, 2}, {0, 0}, {1, 2}, {1, 2}}, 5},
        {"ten points on y = 2x",
         {{0, 0}, {1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {6, 12}, {7, 14}, {8, 16}, {9, 18}},
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SweepInternals sweep;
        int32_t first = Initialise(sweep, c.input);
        EXPECT_EQ(first, c.want);
        sweep.TriangulateSweep(first);
        EXPECT_EQ(sweep.GetTriangleCount(), 0);
        EXPECT_EQ(sweep.sweepPointCount, c.input.size() < 2 ? 0 : static_cast<int32_t>(c.input.size()));
    }
}

// Equal y keep the order the partition steps give; the order is part of
// the stored result, so it must not depend on anything but the input.
TEST(SortPointsByY, EqualYKeepTheOrderOfThePartitionSteps)
{
    const double ys[] = {1, 0, 1, 0, 1, 0, 2};
    SweepInternals sweep;
    sweep.sweepPoints.reset(new SweepPoint[7]);
    for (int32_t v = 0; v < 7; ++v) sweep.sweepPoints[v] = {v, 0.0, ys[v]};
    sweep.SortPointsByY(0, 6);
    std::vector<int32_t> order;
    for (int32_t v = 0; v < 7; ++v) order.push_back(sweep.sweepPoints[v].index);
    // The order the partition steps give, traced outside this code.
    EXPECT_EQ(order, (std::vector<int32_t>{3, 5, 1, 0, 4, 2, 6}));
}

TEST(SortPointsByY, SortsLargeRunsOfEqualAndDescendingKeys)
{
    // A descending ramp and long runs of equal y: the recursion stays shallow
    // and the result ascends.
    SweepInternals sweep;
    Points points;
    for (int i = 0; i < 20000; ++i) points.emplace_back(i, (20000 - i) / 7);
    Initialise(sweep, points);
    for (int32_t v = 1; v < sweep.sweepPointCount; ++v) ASSERT_LE(sweep.sweepPoints[v - 1].y, sweep.sweepPoints[v].y);
}

}  // namespace

namespace {

// The bottom run's order by x, as the plain exchange sort gives it, or a
// stable sort of the y sort's order.
std::vector<int32_t> SortedRun(const Points& input, int32_t runLength, bool stable = false)
{
    SweepInternals sorted;
    const int32_t n = static_cast<int32_t>(input.size());
    sorted.sweepPoints.reset(new SweepPoint[n]);
    for (int32_t v = 0; v < n; ++v) sorted.sweepPoints[v] = {v, input[v].first, input[v].second};
    sorted.SortPointsByY(0, n - 1);
    SweepPoint* p = sorted.sweepPoints.get();
    if (p[1].x > p[0].x) std::swap(p[0], p[1]);
    if (stable) {
        std::stable_sort(p, p + runLength, [](const SweepPoint& a, const SweepPoint& b) { return a.x < b.x; });
    } else {
        for (int32_t s = 0; s + 1 < runLength; ++s)
            for (int32_t t = s + 1; t < runLength; ++t)
                if (p[s].x > p[t].x) std::swap(p[s], p[t]);
    }
    std::vector<int32_t> order;
    for (int32_t v = 0; v < runLength; ++v) order.push_back(p[v].index);
    return order;
}

std::vector<int32_t> RunOrder(const SweepInternals& sweep, int32_t runLength)
{
    std::vector<int32_t> order;
    for (int32_t v = 0; v < runLength; ++v) order.push_back(sweep.sweepPoints[v].index);
    return order;
}

TEST(SeedTriangles, HorizontalRunTakesTheExchangeSortOrderWithOrWithoutRepeatedX)
{
    std::mt19937 rng(3);
    for (int repeatsAllowed = 0; repeatsAllowed < 2; ++repeatsAllowed) {
        for (int trial = 0; trial < 20; ++trial) {
            std::uniform_int_distribution<int> len(3, 40);
            const int32_t run = len(rng);
            Points input;
            std::vector<double> xs;
            for (int32_t i = 0; i < run; ++i) xs.push_back(repeatsAllowed ? rng() % (run / 2 + 1) : i * 1.5);
            std::shuffle(xs.begin(), xs.end(), rng);
            for (double x : xs) input.emplace_back(x, 0.0);
            input.emplace_back(0.25, 7.0);
            SweepInternals sweep;
            Initialise(sweep, input);
            EXPECT_EQ(RunOrder(sweep, run), SortedRun(input, run))
                << "repeats " << repeatsAllowed << ", trial " << trial;
        }
    }
}

// Past the limit, coincident points of the run keep the order of the y
// sort: the exchanges would take minutes on a long line of copies.
TEST(SeedTriangles, ALongHorizontalRunWithCopiesIsSortedStablyAndTriangulated)
{
    Points input;
    const int32_t run = EXCHANGE_SORT_LIMIT + 1000;
    for (int32_t i = 0; i < run; ++i) input.emplace_back((i * 7919) % 1000, 0.0);
    input.emplace_back(500.5, 3.0);
    SweepInternals sweep;
    RunSweep(sweep, input);
    ASSERT_EQ(sweep.invariantFailure, "");
    EXPECT_TRUE(RunOrder(sweep, run) == SortedRun(input, run, true));
    EXPECT_EQ(sweep.triangleCount, 999);
    CheckReport report = CheckExactly(sweep);
    EXPECT_TRUE(report.ok) << report.failure;
}

}  // namespace
