/*
 * Pins the generator's sequence and the lattice points made from it to known values, since a
 * changed draw order would alter every seeded input. The other tests check what holds for any
 * seed: integer values within the box, four draws a point and no negative zero.
 */
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include <delmesh/points/random_points.h>

namespace delmesh {

namespace {

TEST(Random15Test, FollowsTheRecurrence)
{
    Random15 r;
    // From 1 the state becomes 2745024, and 2745024 / 65536 rounds down to 41.
    r.Seed(1);
    // state = state * 214013 + 2531011, value = bits 16..30
    EXPECT_EQ(r.Next(), 41);
    EXPECT_EQ(r.Next(), 18467);
    EXPECT_EQ(r.Next(), 6334);
    // The state wraps around 2^32.
    r.Seed(0xFFFFFFFFu);
    // The seed acts as -1 modulo 2^32: 2531011 - 214013 = 2316998, whose upper half is 35.
    EXPECT_EQ(r.Next(), 35);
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
            // The sign bit has to be asked for, because -0.0 == 0.0 holds and the comparisons
            // above cannot tell them apart.
            EXPECT_FALSE(v == 0.0 && std::signbit(v)) << "negative zero at " << i;
            seen.insert(v);
        }
    }
    // There are 201 possible values; the margin allows for rare ones such as -100 and 100, which
    // need the largest magnitude draw.
    EXPECT_GT(seen.size(), 190u);
}

TEST(RandomPointsTest, ASeedGivesFixedPointsOfFourDrawsEach)
{
    Random15 random;
    random.Seed(99);
    PointSet p;
    GenerateLatticePoints(p, 2, random);
    EXPECT_EQ(p.xs[0], -70.0);
    EXPECT_EQ(p.ys[0], 77.0);
    EXPECT_EQ(p.xs[1], -22.0);
    EXPECT_EQ(p.ys[1], 14.0);

    Random15 fresh;
    fresh.Seed(99);
    for (int draw = 0; draw < 2 * 4; ++draw) fresh.Next();
    EXPECT_EQ(random.Next(), fresh.Next()) << "two points take eight draws";
}

TEST(RandomPointsTest, SmallNegativeProductBecomesPlainZero)
{
    // Find a seed whose first draw picks the negative side with magnitude 0..327.
    for (uint32_t seed = 0; seed < 100000; ++seed) {
        Random15 probe;
        probe.Seed(seed);
        int s = probe.Next();
        int m = probe.Next();
        // A magnitude of 327 gives 0.998 and 328 gives 1.001, so anything under 300 is certain to
        // truncate to zero.
        if (s <= 16383 && m < 300) {
            Random15 r;
            r.Seed(seed);
            double v = DrawLatticeCoordinate(r, -100, 100);
            EXPECT_EQ(v, 0.0);
            EXPECT_FALSE(std::signbit(v));
            return;
        }
    }
    // Without this the test would pass having checked nothing.
    FAIL() << "no seed found";
}

}  // namespace

}  // namespace delmesh
