/*
 * Checks RingSide at points one rounding step from an edge, where inexact arithmetic could give
 * the wrong side, and checks that PointInsideRing finds a hole point despite obstacles. The found
 * point is judged by its side of each ring rather than compared with fixed coordinates, so the
 * search order may change without breaking the tests.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/pslg/ring_point.h>

namespace delmesh {
namespace {

// Squares as rings over one vertex list: each adds its four corners.
struct Rings {
    std::vector<double> xs, ys;
    std::vector<Ring> rings;
    size_t Square(double x0, double y0, double x1, double y1)
    {
        // The index of the first new corner, taken before the insertions. With x0 < x1 and y0 < y1
        // the corners run counterclockwise.
        const int32_t v = static_cast<int32_t>(xs.size());
        xs.insert(xs.end(), {x0, x1, x1, x0});
        ys.insert(ys.end(), {y0, y0, y1, y1});
        rings.push_back({v, v + 1, v + 2, v + 3});
        return rings.size() - 1;
    }
    int Side(size_t r, double x, double y) const { return RingSide(xs.data(), ys.data(), rings[r], x, y); }
};

TEST(RingPointTest, SidesAreExactOnEdgesAndCorners)
{
    Rings r;
    size_t s = r.Square(0, 0, 1, 1);
    EXPECT_EQ(r.Side(s, 0.5, 0.5), 1);
    EXPECT_EQ(r.Side(s, 1, 0.5), 0);
    EXPECT_EQ(r.Side(s, 0, 0), 0);
    // 1 + 0x1p-52 is the next double above 1, and 0x1p-1074 below is the smallest positive double.
    EXPECT_EQ(r.Side(s, 1 + 0x1p-52, 0.5), -1);
    EXPECT_EQ(r.Side(s, 0.5, -0x1p-1074), -1);
    // Points a rounding step off a slanted edge fall on their own side.
    Rings t;
    t.xs = {0, 1, 0};
    t.ys = {0, 0, 1};
    t.rings = {{0, 1, 2}};
    EXPECT_EQ(t.Side(0, 0.5, 0.5), 0);
    EXPECT_EQ(t.Side(0, 0.5, std::nextafter(0.5, 0.0)), 1);
    EXPECT_EQ(t.Side(0, 0.5, std::nextafter(0.5, 1.0)), -1);
}

TEST(RingPointTest, AHolePointAvoidsTheIslandsAndLinesInsideIt)
{
    struct Case {
        const char* name;
        bool island;
        bool line;
    } cases[] = {{"plain hole", false, false},
                 {"island", true, false},
                 {"line through the middle", false, true},
                 {"both", true, true}};
    for (const Case& c : cases) {
        Rings r;
        // The order fixes the indices used below: the outer square is ring 0, the hole 1 and the
        // island, when present, 2.
        r.Square(-10, -10, 10, 10);
        size_t hole = r.Square(-4, -4, 4, 4);
        // The island fills the hole but for a rim a thousandth wide.
        if (c.island) r.Square(-3.996, -3.996, 3.996, 3.996);
        std::vector<PslgSegment> segments;
        if (c.line) {
            // These two vertices belong to no ring. The segment spans the hole at y = 0, just
            // where the first scan line runs, so the search has to move on to y = -4 + 8 / 3,
            // about -1.33.
            r.xs.insert(r.xs.end(), {-4, 4});
            r.ys.insert(r.ys.end(), {0, 0});
            int32_t v = static_cast<int32_t>(r.xs.size());
            segments.push_back({v - 2, v - 1, 0});
        }
        PslgPoint p;
        ASSERT_TRUE(PointInsideRing(r.xs.data(), r.ys.data(), r.rings, hole, segments, p)) << c.name;
        EXPECT_EQ(r.Side(hole, p.x, p.y), 1) << c.name;
        // Lying inside the outer square is allowed because that ring holds the hole.
        EXPECT_EQ(r.Side(0, p.x, p.y), 1) << c.name;
        if (c.island) {
            // On the line y = 0 the hole and island cross at -4 and -3.996, which leaves x =
            // -3.998 as a candidate in the rim.
            EXPECT_EQ(r.Side(2, p.x, p.y), -1) << c.name;
        }
        if (c.line) {
            EXPECT_NE(p.y, 0) << c.name;
        }
    }
}

TEST(RingPointTest, NoPointInARingOfNoArea)
{
    Rings r;
    // All three vertices lie on one diagonal. Halfway up a gap the edges cross the scan line at
    // the same x, so the stretch has no width, and RingSide puts no point inside such a ring.
    r.xs = {0, 1, 2};
    r.ys = {0, 1, 2};
    r.rings = {{0, 1, 2}};
    PslgPoint p;
    EXPECT_FALSE(PointInsideRing(r.xs.data(), r.ys.data(), r.rings, 0, {}, p));
}

}  // namespace
}  // namespace delmesh
