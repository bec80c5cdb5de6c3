/*
 * Checks the helpers that edit a single triangle record: turning it, linking a neighbour by edge
 * and replacing a neighbour by number. Distinct neighbour numbers show which field a helper
 * touched, and repeated ones show the order in which fields are searched.
 */
#include <gtest/gtest.h>

#include <delmesh/sweep/detail/sweep_records.h>

namespace delmesh {

namespace {

bool Same(const SweepTriangle& a, const SweepTriangle& b)
{
    return a.i == b.i && a.j == b.j && a.k == b.k && a.ij == b.ij && a.ki == b.ki && a.jk == b.jk && a.BTF == b.BTF;
}

TEST(RecordOperations, RotationMovesNeighboursWithTheirEdgesAndThreeRestore)
{
    const SweepTriangle start{1, 2, 3, 10, 30, 20, false};  // ij 10, ki 30, jk 20
    SweepTriangle t = start;
    RotateTriangle(t);
    // Corner 3 moves to the front, so ij is now edge 3-1 and takes the old ki, 30; ki is edge 2-3
    // with 20, and jk is edge 1-2 with 10.
    EXPECT_TRUE(Same(t, SweepTriangle{3, 1, 2, 30, 20, 10, false}));
    RotateTriangle(t);
    RotateTriangle(t);
    EXPECT_TRUE(Same(t, start));
}

TEST(RecordOperations, LinkNeighbourPicksTheFieldByEdgeAndFallsBackToKi)
{
    struct Case {
        int32_t u, v;
        int32_t wantIJ, wantJK, wantKI;
    } cases[] = {
        {1, 2, 7, -1, -1}, {2, 1, 7, -1, -1}, {3, 2, -1, 7, -1},
        {3, 1, -1, -1, 7}, {8, 9, -1, -1, 7},  // not an edge of the triangle at all: ki still
    };
    for (const Case& c : cases) {
        SweepTriangle t{1, 2, 3, -1, -1, -1, true};
        LinkNeighbour(t, c.u, c.v, 7);
        EXPECT_EQ(t.ij, c.wantIJ) << c.u << "-" << c.v;
        EXPECT_EQ(t.jk, c.wantJK) << c.u << "-" << c.v;
        EXPECT_EQ(t.ki, c.wantKI) << c.u << "-" << c.v;
        EXPECT_TRUE(t.BTF);
    }
    SweepTriangle full{1, 2, 3, 4, 5, -1, true};
    LinkNeighbour(full, 2, 3, 6);
    EXPECT_FALSE(full.BTF) << "the flag follows the last free field being set";
}

TEST(RecordOperations, ReplaceNeighbourChangesOnlyTheFirstMatchInIjJkKiOrder)
{
    // Initialisers list ij, ki, jk, while the search runs ij, jk, ki, so the two orders must not
    // be confused when adding records here.
    SweepTriangle t{1, 2, 3, 5, 5, 6, false};  // ij and ki both 5
    ReplaceNeighbour(t, 5, 9);
    EXPECT_EQ(t.ij, 9);
    EXPECT_EQ(t.ki, 5);
    SweepTriangle u{1, 2, 3, 4, 5, 5, false};  // jk and ki both 5: jk comes first
    ReplaceNeighbour(u, 5, 9);
    EXPECT_EQ(u.jk, 9);
    EXPECT_EQ(u.ki, 5);
    ReplaceNeighbour(u, 42, 9);
    EXPECT_TRUE(Same(u, SweepTriangle{1, 2, 3, 4, 5, 9, false}));
}

}  // namespace

}  // namespace delmesh
