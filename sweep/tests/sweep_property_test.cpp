/*
 * Draws point sets from seeded generators and judges the sweep on them in two ways:
 * ExpectValidDelaunay checks one run exactly, and the last test compares a run that walks the
 * front with one that uses its vertex index. Both random tests go through the table from Families,
 * so an entry added there is exercised by both. One generator serves all sets of a test in turn,
 * so changing a family's draws or number of sets changes the sets after it. A failing set is
 * printed whole by Dump.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include <delmesh/geometry/tolerance.h>
#include "sweep_test_support.h"

namespace delmesh {

// Many random sets of the kinds that stress the sweep, each run with the
// invariant check after every point and judged exactly at the end.

namespace {

std::string Dump(const Points& points)
{
    std::string s = std::to_string(points.size()) + " \n";
    char line[96];
    for (auto [x, y] : points) {
        // 17 significant digits read back as the same double, so a printed set reproduces the
        // failure exactly.
        std::snprintf(line, sizeof line, "%.17g, %.17g \n", x, y);
        s += line;
    }
    return s;
}

void ExpectValidDelaunay(const Points& points)
{
    SweepInternals sweep;
    RunSweep(sweep, points);
    ASSERT_EQ(sweep.invariantFailure, "") << Dump(points);
    // A triangulation of n points with h of them on the hull has 2n - 2 - h triangles, so 2n is
    // never reached.
    EXPECT_LE(sweep.triangleCount, 2 * static_cast<int32_t>(points.size()));
    CheckReport report = CheckExactly(sweep);
    ASSERT_TRUE(report.ok) << report.failure << "\n" << Dump(points);
}

using Generator = std::function<Points(std::mt19937&)>;

Points Uniform(std::mt19937& rng, int n)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Points p;
    for (int i = 0; i < n; ++i) p.emplace_back(u(rng), u(rng));
    return p;
}

// Both bounds are included, so -4..4 has 81 places and 120 points on it must repeat at least 39
// times.
Points Lattice(std::mt19937& rng, int n, int lo, int hi)
{
    std::uniform_int_distribution<int> u(lo, hi);
    Points p;
    for (int i = 0; i < n; ++i) p.emplace_back(u(rng), u(rng));
    return p;
}

// A run of points on one line at the bottom, then random points above it.
Points RunThenAbove(std::mt19937& rng, double dx, double dy, bool repeats)
{
    std::uniform_int_distribution<int> len(2, 8), coord(-20, 20), above(1, 20);
    Points p;
    int n = len(rng);
    for (int i = 0; i < n; ++i) {
        p.emplace_back(i * dx, i * dy);
        if (repeats && i % 2) p.emplace_back(i * dx, i * dy);
    }
    // The highest y of the run as long as dy is not negative. The points added next lie at least 1
    // above it, so the run comes first in y order even after the shuffle.
    double top = (n - 1) * dy;
    int more = len(rng) * 4;
    for (int i = 0; i < more; ++i) p.emplace_back(coord(rng), top + above(rng));
    std::shuffle(p.begin(), p.end(), rng);
    return p;
}

// Points a few EPS apart: the tolerance calls them neither the same point
// nor apart, and only exact turn tests tell how they lie.
Points FewEps(std::mt19937& rng, int n, int spread, double unit)
{
    // With spread 3 and unit 1 each point lies within 3 EPS of a lattice place on either axis. A
    // unit of 0 cancels the coarse part, so with spread 4 the whole set fits in a square 8 EPS
    // wide.
    std::uniform_int_distribution<int> k(-spread, spread), coarse(-2, 2);
    Points p;
    for (int i = 0; i < n; ++i) p.emplace_back(coarse(rng) * unit + k(rng) * EPS, coarse(rng) * unit + k(rng) * EPS);
    return p;
}

struct Family {
    const char* name;
    int sets;
    Generator make;
};

// Few columns of one x, copies among them: the front keeps whole columns.
Points Columns(std::mt19937& rng, int n)
{
    // Four columns of 41 levels make 164 places, so 150 draws fill the columns densely and copies
    // are to be expected.
    std::uniform_int_distribution<int> column(0, 3), level(0, 40);
    Points p;
    for (int i = 0; i < n; ++i) p.emplace_back(column(rng) * 2.5, level(rng));
    return p;
}

std::vector<Family> Families()
{
    // Static because the first lambda uses it after Families has returned; an automatic variable
    // captured by reference would be gone by then.
    static std::uniform_int_distribution<int> small(3, 300);
    return {
        {"uniform doubles", 60, [&](std::mt19937& r) { return Uniform(r, small(r)); }},
        {"50 lattice points on -100..100", 100, [](std::mt19937& r) { return Lattice(r, 50, -100, 100); }},
        {"dense lattice with many repeats", 60, [](std::mt19937& r) { return Lattice(r, 120, -4, 4); }},
        {"shared x and y", 60, [](std::mt19937& r) { return Lattice(r, 40, 0, 12); }},
        {"horizontal bottom run", 30, [](std::mt19937& r) { return RunThenAbove(r, 1, 0, false); }},
        {"vertical bottom run", 30, [](std::mt19937& r) { return RunThenAbove(r, 0, 1, false); }},
        {"slanted bottom run", 30, [](std::mt19937& r) { return RunThenAbove(r, 1, 1, false); }},
        {"slanted run rising left", 30, [](std::mt19937& r) { return RunThenAbove(r, -2, 1, false); }},
        {"horizontal run with repeats", 30, [](std::mt19937& r) { return RunThenAbove(r, 1, 0, true); }},
        {"vertical run with repeats", 30, [](std::mt19937& r) { return RunThenAbove(r, 0, 1, true); }},
        {"slanted run with repeats", 30, [](std::mt19937& r) { return RunThenAbove(r, 1, 2, true); }},
        {"lattice moved by a few EPS", 100, [](std::mt19937& r) { return FewEps(r, 30, 3, 1.0); }},
        {"a few EPS across", 100, [](std::mt19937& r) { return FewEps(r, 12, 4, 0.0); }},
        {"few columns with copies", 60, [](std::mt19937& r) { return Columns(r, 150); }},
    };
}

TEST(SweepProperty, RandomSetsGiveValidDelaunayTriangulations)
{
    const std::vector<Family> families = Families();
    std::mt19937 rng(20240611);
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        for (int s = 0; s < f.sets; ++s) {
            ExpectValidDelaunay(f.make(rng));
            // A failed ASSERT leaves only ExpectValidDelaunay, not this test; without this return
            // the remaining sets would still run.
            if (HasFatalFailure()) return;
        }
    }
}

// The four corners of each grid cell lie on one circle, so either diagonal is valid and the flips
// must still come to an end. Steps of 0.5 and 0.25 are exact in binary, so rounding does not break
// the ties. Each grid runs row by row first, then shuffled.
TEST(SweepProperty, RegularGridsAreCocircularEverywhere)
{
    for (int w : {2, 3, 7, 16})
        for (int h : {2, 3, 5, 11}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
            Points grid;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) grid.emplace_back(x * 0.5, y * 0.25);
            ExpectValidDelaunay(grid);
            std::mt19937 rng(w * 100 + h);
            std::shuffle(grid.begin(), grid.end(), rng);
            ExpectValidDelaunay(grid);
        }
}

// Small sets never walk far enough to make the front's vertex index; with
// the index asked from the first step the copy test and the edge searches
// must give the same triangles and flips as the walks.
TEST(SweepProperty, TheFrontsVertexIndexGivesWhatTheWalksGive)
{
    auto run = [](SweepInternals& sweep, const Points& points, bool indexAtOnce) {
        const int32_t first = Initialise(sweep, points);
        // This has to come between the two calls: the front exists only after Initialise, and the
        // walks to be replaced start in TriangulateSweep. A start that leaves no front has nothing
        // to set.
        if (indexAtOnce && sweep.front) sweep.front->walkBeforeIndex = 0;
        sweep.TriangulateSweep(first);
    };
    std::mt19937 rng(29);
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.name);
        for (int s = 0; s < f.sets; ++s) {
            const Points points = f.make(rng);
            SweepInternals walked, indexed;
            run(walked, points, false);
            run(indexed, points, true);
            ASSERT_EQ(indexed.invariantFailure, "") << Dump(points);
            ASSERT_EQ(indexed.triangleCount, walked.triangleCount) << Dump(points);
            ASSERT_EQ(indexed.swapCount, walked.swapCount) << Dump(points);
            // Records are compared at the same index with corners and neighbours in place, so the
            // triangles must also have been made in the same order, not just form the same mesh.
            for (int32_t t = 0; t < walked.triangleCount; ++t) {
                const SweepTriangle &a = walked.sweepTriangles[t], &b = indexed.sweepTriangles[t];
                ASSERT_TRUE(a.i == b.i && a.j == b.j && a.k == b.k && a.ij == b.ij && a.jk == b.jk && a.ki == b.ki)
                    << "triangle " << t << "\n"
                    << Dump(points);
            }
        }
    }
}

}  // namespace

}  // namespace delmesh
