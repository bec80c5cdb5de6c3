// The validator's predicates and hull against CGAL's exact kernel, the
// yardstick it was first built on: same turn, same side of a circle, same
// order along a line and same hull corners, from the same starting corner.

#include <algorithm>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/convex_hull_2.h>
#include <gtest/gtest.h>

#include <delmesh/check/convex_hull.h>
#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Point = Kernel::Point_2;

// Coordinates stay in two parallel arrays because ConvexHullCorners reads plain pointers; a point
// is named by its index into both, so they must grow together.
struct PointSet {
    std::vector<double> xs, ys;
    // Takes its values by copy, so a set may add one of its own points even when push_back moves
    // the storage.
    void Add(double x, double y)
    {
        xs.push_back(x);
        ys.push_back(y);
    }
};

// Column by column: point p = i * side + j lies at (i * step, j * step), already ascending in x,
// then y.
PointSet Lattice(int side, double step)
{
    PointSet s;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) s.Add(i * step, j * step);
    return s;
}

PointSet Uniform(std::mt19937& random, int n, double low, double high)
{
    // The distribution requires high - low to be finite: the widest case spans 1.78e308, just
    // below the largest double, about 1.797e308.
    std::uniform_real_distribution<double> coordinate(low, high);
    PointSet s;
    for (int p = 0; p < n; ++p) s.Add(coordinate(random), coordinate(random));
    return s;
}

TEST(PredicatesAgainstCgal, SameSignsAndHullsOnEveryKindOfSet)
{
    struct Case {
        const char* name;
        std::function<PointSet(std::mt19937&)> make;
    };
    const Case cases[] = {
        {"random", [](std::mt19937& r) { return Uniform(r, 60, -1, 1); }},
        {"integer lattice with copies",
         [](std::mt19937&) {
             PointSet s = Lattice(7, 1);
             // Repeats every fifth lattice point, 0, 5, ... 45: ten copies, 59 points in all.
             for (int p = 0; p < 49; p += 5) s.Add(s.xs[p], s.ys[p]);
             return s;
         }},
        {"cocircular integer points",
         [](std::mt19937&) {
             PointSet s;
             s.Add(0, 0);
             // 8 is far enough for all three circles, since 9 * 9 already exceeds 65; with the
             // centre that makes 41 points.
             for (int x = -8; x <= 8; ++x)
                 for (int y = -8; y <= 8; ++y)
                     if (x * x + y * y == 25 || x * x + y * y == 50 || x * x + y * y == 65) s.Add(x, y);
             return s;
         }},
        {"collinear, exactly and after rounding",
         [](std::mt19937&) {
             PointSet s;
             for (int k = -10; k <= 10; ++k) s.Add(1 + 3 * k, -2 + 7 * k);
             // These products round, so some points leave the line y = 3x by a last bit: k = 3
             // gives 0.30000000000000004 and 0.8999999999999999.
             for (int k = -10; k <= 10; ++k) s.Add(0.1 * k, 0.3 * k);
             s.Add(4, 5);  // an exact copy
             return s;
         }},
        {"one place, repeated",
         [](std::mt19937&) {
             PointSet s;
             for (int p = 0; p < 5; ++p) s.Add(0.3, -0.7);
             return s;
         }},
        {"tiny lattice", [](std::mt19937&) { return Lattice(6, 1e-200); }},
        {"tiny random", [](std::mt19937& r) { return Uniform(r, 40, -1e-200, 1e-200); }},
        {"huge lattice", [](std::mt19937&) { return Lattice(6, 1e200); }},
        {"huge random", [](std::mt19937& r) { return Uniform(r, 40, -1e200, 1e200); }},
        // As far out as CGAL goes: a difference past the largest double
        // leaves its exact path an infinity it refuses (or, built without
        // assertions, misreads).
        {"about half the largest double", [](std::mt19937& r) { return Uniform(r, 30, -8.9e307, 8.9e307); }},
        {"about where the exact sums stop",
         [](std::mt19937& r) {
             PointSet s = Uniform(r, 20, 0x1p249, 0x1p251);
             PointSet far = Uniform(r, 20, -0x1p501, -0x1p499);
             s.xs.insert(s.xs.end(), far.xs.begin(), far.xs.end());
             s.ys.insert(s.ys.end(), far.ys.begin(), far.ys.end());
             return s;
         }},
        {"mixed magnitudes",
         [](std::mt19937& r) {
             const double scales[] = {0, 1e-200, 1e-20, 1, 1e20, 1e200};
             std::uniform_int_distribution<int> pick(0, 5);
             std::uniform_real_distribution<double> unit(-1, 1);
             PointSet s;
             // Each coordinate draws its own scale, so one point can pair 1e200 with 1e-200, and
             // scale 0 puts points on the axes.
             for (int p = 0; p < 40; ++p) s.Add(scales[pick(r)] * unit(r), scales[pick(r)] * unit(r));
             return s;
         }},
    };

    // One generator feeds every set, pick and shuffle in turn, so adding or moving a case changes
    // the data of those after it.
    std::mt19937 random(2024);
    for (const Case& c : cases) {
        const PointSet s = c.make(random);
        const int n = static_cast<int>(s.xs.size());
        auto at = [&](int p) { return Point(s.xs[p], s.ys[p]); };
        std::uniform_int_distribution<int> any(0, n - 1);
        for (int round = 0; round < 1000; ++round) {
            // Drawn with replacement: the same index can come up twice, which brings in degenerate
            // triples even from random sets.
            const int p = any(random), q = any(random), r = any(random), t = any(random);
            const int turn = FullRangeOrientationSign(s.xs[p], s.ys[p], s.xs[q], s.ys[q], s.xs[r], s.ys[r]);
            // CGAL's enum counts left turn 1, collinear 0, right turn -1, so our sign must be
            // exactly one of these, not merely of the right sign.
            ASSERT_EQ(turn, static_cast<int>(CGAL::orientation(at(p), at(q), at(r))))
                << c.name << ": turn of " << p << ", " << q << ", " << r;
            // Order along a line is defined for collinear points only, and CGAL demands that as a
            // precondition.
            if (turn == 0) {
                ASSERT_EQ(IsStrictlyBetweenOnLine(s.xs[p], s.ys[p], s.xs[q], s.ys[q], s.xs[r], s.ys[r]),
                          CGAL::collinear_are_strictly_ordered_along_line(at(p), at(q), at(r)))
                    << c.name << ": order of " << p << ", " << q << ", " << r;
            }
            // Not guarded by the turn, so triples of either orientation, on one line or with
            // repeated points are compared too.
            ASSERT_EQ(BoundedCircleSide(s.xs[p], s.ys[p], s.xs[q], s.ys[q], s.xs[r], s.ys[r], s.xs[t], s.ys[t]),
                      static_cast<int>(CGAL::side_of_bounded_circle(at(p), at(q), at(r), at(t))))
                << c.name << ": side of " << t << " of the circle through " << p << ", " << q << ", " << r;
        }

        // The whole set and random parts of it, of every size down to one.
        for (int size = n; size >= 1; size = size * 2 / 3) {
            std::vector<int32_t> part(static_cast<size_t>(n));
            for (int p = 0; p < n; ++p) part[p] = p;
            std::shuffle(part.begin(), part.end(), random);
            // A prefix of the shuffled indices is a random subset without a repeated index, though
            // copies may still share a place.
            part.resize(static_cast<size_t>(size));
            std::vector<Point> points;
            for (int32_t p : part) points.push_back(at(p));
            std::vector<Point> expected;
            CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(expected));

            // ConvexHullCorners requires this order; CGAL was given the shuffled one. Copies
            // compare equal, so which of them comes first is open.
            std::sort(part.begin(), part.end(), [&](int32_t a, int32_t b) {
                return s.xs[a] < s.xs[b] || (s.xs[a] == s.xs[b] && s.ys[a] < s.ys[b]);
            });
            std::vector<Point> hull;
            for (int32_t p : ConvexHullCorners(part, s.xs.data(), s.ys.data())) hull.push_back(at(p));
            // Compared by coordinates, since either copy of a corner may represent it, and without
            // rotating: count, direction and starting corner must all match.
            ASSERT_EQ(hull, expected) << c.name << ": hull of " << size << " points";
        }
    }
}

}  // namespace

}  // namespace delmesh
