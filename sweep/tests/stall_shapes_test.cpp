#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include <delmesh/sweep/tests/sweep_test_support.h>

namespace delmesh {

// Degenerate but ordinary shapes on which the sweep once stalled: columns of
// one x kept whole on the front made the copy test and the search for a
// front edge's node walk the column for every point and every flip. The
// walks are counted, so these check their length rather than a time.

namespace {

// Without the invariant check, which walks the whole front after every point.
void SweepOnly(SweepInternals& sweep, const Points& points)
{
    std::vector<double> xs, ys;
    for (auto [x, y] : points) xs.push_back(x), ys.push_back(y);
    sweep.TriangulateSweep(sweep.InitialiseSweep(static_cast<int32_t>(points.size()), xs.data(), ys.data()));
}

Points Lattice(int columns, int rows, bool descending)
{
    Points p;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) p.emplace_back(c, descending ? rows - r : r);
    return p;
}

// Two vertical sides of side points above a bottom row of side + 1.
Points UShape(int side)
{
    Points p;
    for (int y = 1; y <= side; ++y) p.emplace_back(0, y), p.emplace_back(side, y);
    for (int x = 0; x <= side; ++x) p.emplace_back(x, 0);
    return p;
}

// Random y on both sides of a channel of width side, and a bottom row.
Points Channel(int side)
{
    std::mt19937 random(29);
    std::uniform_real_distribution<double> along(0.0, side);
    Points p;
    for (int i = 0; i < side; ++i) p.emplace_back(0, along(random)), p.emplace_back(side, along(random));
    for (int x = 0; x < side; ++x) p.emplace_back(x, 0);
    return p;
}

Points SquareBoundary(int q)
{
    Points p;
    for (int i = 0; i < q; ++i)
        p.emplace_back(i, 0), p.emplace_back(q, i), p.emplace_back(q - i, q), p.emplace_back(0, q - i);
    return p;
}

struct Shape {
    const char* name;
    std::function<Points()> make;
};

TEST(StallShapes, ColumnsOfOneXKeepTheWalksOfTheSweepShortAndTheResultExact)
{
    // Before, the copy test walked the whole column the front held for every
    // point of it, and a search for a front edge walked a whole side of the
    // U, the channel and the square for every flip.
    const Shape shapes[] = {
        {"tall lattice, 10 columns", [] { return Lattice(10, 1200, false); }},
        {"7 vertical lines, descending y", [] { return Lattice(7, 1500, true); }},
        {"U shape", [] { return UShape(800); }},
        {"channel", [] { return Channel(800); }},
        {"square boundary", [] { return SquareBoundary(600); }},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Points points = shape.make();
        const int64_t n = static_cast<int64_t>(points.size());
        SweepInternals sweep;
        SweepOnly(sweep, points);
        EXPECT_LE(sweep.GetCoincidenceSteps(), 2 * n);
        EXPECT_LE(sweep.front->EdgeSearchSteps(), 3 * sweep.front->EdgeSearches() + 8192);
        const CheckReport report = CheckExactly(sweep);
        EXPECT_TRUE(report.ok) << report.failure;
    }
}

TEST(StallShapes, TheFlipsOfATentOnItsSideAreQuadraticByTheRules)
{
    // x = i then n - i, y = i: in y order every point of the upper leg is
    // joined to the lower leg by one flip more than the one before, so the
    // sweep's own rules flip (h - 1)(h - 2) / 2 edges for h points a leg,
    // whatever its data structures do.
    for (int n : {400, 2000}) {
        Points points;
        for (int i = 0; i < n; ++i) points.emplace_back(i < n / 2 ? i : n - i, i);
        SweepInternals sweep;
        SweepOnly(sweep, points);
        const int64_t h = n / 2;
        EXPECT_EQ(sweep.GetSwapCount(), (h - 1) * (h - 2) / 2) << n;
        EXPECT_TRUE(CheckExactly(sweep).ok) << n;
    }
}

}  // namespace

}  // namespace delmesh
