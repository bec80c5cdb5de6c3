/*
 * Pins the 15-bit generator to known draws, and the lattice points built on it to their range, box
 * and order of draws. Every draw advances its generator's state, so a sequence is replayed by
 * seeding a second generator alike. Changing the number or order of draws changes the points a
 * seed gives.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "geometry/random_points.h"

namespace {

TEST(Random15Test, FollowsTheRecurrence)
{
    Random15 r;
    r.Seed(1);
    // state = state * 214013 + 2531011, value = bits 16..30
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    r.Seed(0xFFFFFFFFu);
    // The product wraps modulo 2^32 to -214013, so the state becomes 2316998 and the draw is 35.
    uint32_t s = 0xFFFFFFFFu * 214013u + 2531011u;
    EXPECT_EQ(r.Next(), static_cast<int>((s >> 16) & 32767));
}

TEST(RandomPointsTest, LatticePointsInTheSquareWithFixedBox)
{
    PointSet p;
    Random15 r;
    r.Seed(7);
    GenerateLatticePoints(p, 20000, r);
    EXPECT_EQ(p.count, 20000);
    EXPECT_EQ(p.xs.size(), 20001u);
    EXPECT_EQ(p.minX, -100.0);
    EXPECT_EQ(p.maxY, 100.0);
    std::set<double> seen;
    for (int i = 0; i < p.count; ++i) {
        for (double v : {p.xs[i], p.ys[i]}) {
            EXPECT_EQ(v, std::trunc(v));
            EXPECT_GE(v, -100.0);
            EXPECT_LE(v, 100.0);
            EXPECT_FALSE(v == 0.0 && std::signbit(v)) << "negative zero at " << i;
            seen.insert(v);
        }
    }
    // Whole numbers from -100 to 100 are 201 values; the threshold leaves room for a few never
    // drawn.
    EXPECT_GT(seen.size(), 190u);
}

TEST(RandomPointsTest, FourDrawsPerPointInOrder)
{
    Random15 a, b;
    a.Seed(99);
    b.Seed(99);
    PointSet p;
    GenerateLatticePoints(p, 2, a);
    for (int i = 0; i < 2; ++i) {
        double x = DrawLatticeCoordinate(b, -100, 100);
        double y = DrawLatticeCoordinate(b, -100, 100);
        EXPECT_EQ(p.xs[i], x);
        EXPECT_EQ(p.ys[i], y);
    }
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(RandomPointsTest, SmallNegativeProductBecomesPlainZero)
{
    // Find a seed whose first draw picks the negative side with magnitude 0..327.
    for (uint32_t seed = 0; seed < 100000; ++seed) {
        Random15 probe;
        probe.Seed(seed);
        int s = probe.Next();
        int m = probe.Next();
        if (s <= 16383 && m < 300) {
            Random15 r;
            r.Seed(seed);
            double v = DrawLatticeCoordinate(r, -100, 100);
            EXPECT_EQ(v, 0.0);
            // -0.0 == 0.0 holds, so the comparison above cannot tell them apart; only the sign bit
            // can.
            EXPECT_FALSE(std::signbit(v));
            return;
        }
    }
    FAIL() << "no seed found";
}

}  // namespace
