#include <gtest/gtest.h>

#include <delmesh/sweep/detail/facing_corners.h>

namespace delmesh {

namespace {

// The flip test as it was, turning the records a rotation at a time: where
// it stops and how it leaves both records is what the table must give.
bool RotatingWalk(SweepTriangle& ta, SweepTriangle& tb)
{
    auto inB = [&](int32_t v) { return v == tb.i || v == tb.j || v == tb.k; };
    auto inA = [&](int32_t v) { return v == ta.i || v == ta.j || v == ta.k; };
    auto aligned = [&] { return tb.i == ta.j && tb.j == ta.i; };
    for (int n = 0; inB(ta.k); ++n) {
        if (n == 2) return false;
        RotateTriangle(ta);
    }
    for (int n = 0; !aligned(); ++n) {
        if (n == 3) return false;
        RotateTriangle(tb);
    }
    if (inA(tb.k)) {
        for (int n = 0; inA(tb.k); ++n) {
            if (n == 2) return false;
            RotateTriangle(tb);
        }
        for (int n = 0; !aligned(); ++n) {
            if (n == 2) return false;
            RotateTriangle(ta);
        }
    }
    return true;
}

bool Same(const SweepTriangle& a, const SweepTriangle& b)
{
    return a.i == b.i && a.j == b.j && a.k == b.k && a.ij == b.ij && a.ki == b.ki && a.jk == b.jk && a.BTF == b.BTF;
}

// Every pair of records over four vertex numbers: neighbours in every
// rotation, pairs that share one vertex or none, the same triangle twice,
// and records that repeat a vertex.
TEST(FacingCorners, TurnsAndStopsAsTheRotatingWalkDid)
{
    int facing = 0;
    for (int code = 0; code < 4096; ++code) {
        int32_t v[6];
        for (int n = 0, rest = code; n < 6; ++n, rest /= 4) v[n] = rest % 4;
        const SweepTriangle a{v[0], v[1], v[2], 10, 11, 12, true}, b{v[3], v[4], v[5], 20, 21, 22, false};
        SweepTriangle wantA = a, wantB = b;
        const bool want = RotatingWalk(wantA, wantB);
        const FacingTurns turns = FindFacingTurns(a, b);
        ASSERT_EQ(turns.facing, want) << code;
        ASSERT_TRUE(Same(Turned(a, turns.a), wantA)) << code;
        ASSERT_TRUE(Same(Turned(b, turns.b), wantB)) << code;
        facing += want;
    }
    EXPECT_GT(facing, 100);  // the neighbours among them reach the circle test
}

}  // namespace

}  // namespace delmesh
