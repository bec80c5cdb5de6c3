#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "sweep_test_support.h"

namespace delmesh {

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
        {"one point", {{1, 1}}, 1},  // kept: vertex 0 is input point 0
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
        EXPECT_EQ(sweep.sweepPointCount, static_cast<int32_t>(c.input.size()));
    }
}

// Equal y keep the order the partition steps give; the order is part of
// the stored result, so it must not depend on anything but the input.
TEST(SortPointsByY, EqualYKeepTheOrderOfThePartitionSteps)
{
    const double ys[] = {1, 0, 1, 0, 1, 0, 2};
    SweepInternals sweep;
    sweep.sweepPoints = NewLargeArray<SweepPoint>(7);
    for (int32_t v = 0; v < 7; ++v) sweep.sweepPoints[v] = {v, 0.0, ys[v]};
    sweep.SortPointsByY(0, 6);
    std::vector<int32_t> order;
    for (int32_t v = 0; v < 7; ++v) order.push_back(sweep.sweepPoints[v].index);
    // The order the partition steps give, traced outside this code.
    EXPECT_EQ(order, (std::vector<int32_t>{3, 5, 1, 0, 4, 2, 6}));
}

// The plain exchange quicksort without any bound: the order stored files
// were written in.
void UnboundedExchangeSort(std::vector<SweepPoint>& p, int32_t lo, int32_t hi)
{
    while (lo < hi) {
        double pivot = p[lo + (hi - lo) / 2].y;
        int32_t a = lo, b = hi;
        do {
            while (p[a].y < pivot) ++a;
            while (p[b].y > pivot) --b;
            if (a <= b) std::swap(p[a++], p[b--]);
        } while (a <= b);
        if (lo < b) UnboundedExchangeSort(p, lo, b);
        lo = a;
    }
}

std::vector<SweepPoint> Sorted(const std::vector<double>& ys, bool bounded)
{
    const int32_t n = static_cast<int32_t>(ys.size());
    std::vector<SweepPoint> records;
    for (int32_t v = 0; v < n; ++v) records.push_back({v, 0.0, ys[v]});
    if (!bounded) {
        UnboundedExchangeSort(records, 0, n - 1);
        return records;
    }
    SweepInternals sweep;
    sweep.sweepPoints = NewLargeArray<SweepPoint>(n);
    std::copy(records.begin(), records.end(), sweep.sweepPoints.get());
    sweep.SortPointsByY(0, n - 1);
    return std::vector<SweepPoint>(sweep.sweepPoints.get(), sweep.sweepPoints.get() + n);
}

std::vector<int32_t> Indices(const std::vector<SweepPoint>& records)
{
    std::vector<int32_t> order;
    for (const SweepPoint& r : records) order.push_back(r.index);
    return order;
}

// Ordinary orders, ties or not, keep the exchange order record for record.
TEST(SortPointsByY, OrdinaryOrdersKeepTheExchangeOrderExactly)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> lattice(-100, 100);
    std::uniform_int_distribution<int> micro(0, 999999);
    std::vector<std::vector<double>> cases(4);
    for (int i = 0; i < 200000; ++i) cases[0].push_back(lattice(random));              // 201 values
    for (int i = 0; i < 200000; ++i) cases[1].push_back(micro(random) * 1e-6 * 1000);  // six decimals
    for (int i = 0; i < 200000; ++i) cases[2].push_back(i % 450);                      // a grid by columns
    for (int i = 0; i < 200000; ++i) cases[3].push_back((200000 - i) / 7);             // descending runs
    // Parts near the size where exchanges are found a block at a time, with
    // two, three or many values: where the blocks meet, the plain scans must
    // carry on from exactly the exchanges made.
    for (int n : {63, 64, 65, 96, 127, 128, 129, 200, 257, 1000, 4099}) {
        for (int values : {2, 3, 40, 1 << 20}) {
            cases.emplace_back();
            for (int i = 0; i < n; ++i) cases.back().push_back(static_cast<double>(random() % values));
        }
    }
    for (size_t c = 0; c < cases.size(); ++c)
        EXPECT_EQ(Indices(Sorted(cases[c], true)), Indices(Sorted(cases[c], false))) << "case " << c;
}

// Orders that defeat the middle pivot took time quadratic in the number of
// points (a hang to the user); they now sort in n log n, ties ending by
// input index where the bound was reached.
TEST(SortPointsByY, OrdersThatDefeatTheMiddlePivotStillSort)
{
    const int n = 100000;
    std::vector<std::vector<double>> cases(2);
    for (int i = 0; i < n; ++i) cases[0].push_back(i < n / 2 ? i : n - i);  // a tent
    for (int i = 0; i < n; ++i) cases[1].push_back(std::round(1e6 * std::sin(6.283185307179586 * i / n)) / 1e6);
    for (size_t c = 0; c < cases.size(); ++c) {
        std::vector<SweepPoint> sorted = Sorted(cases[c], true);
        for (int i = 1; i < n; ++i) ASSERT_LE(sorted[i - 1].y, sorted[i].y) << "case " << c << " at " << i;
        std::vector<int32_t> order = Indices(sorted);
        std::sort(order.begin(), order.end());
        for (int i = 0; i < n; ++i) ASSERT_EQ(order[i], i) << "case " << c << ": a record lost or doubled";
    }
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
    sorted.sweepPoints = NewLargeArray<SweepPoint>(n);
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

}  // namespace delmesh
