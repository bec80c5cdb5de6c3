/*
 * Builds small fronts and a lower chain by hand and compares their text dumps with exact strings,
 * so the spacing, the six decimals and the blank before each newline are all part of what is
 * checked.
 */
#include <string>

#include <gtest/gtest.h>

#include <delmesh/sweep/front/front_dumps.h>

namespace delmesh {

namespace {

TEST(FrontDumps, BucketEntriesListEveryBucketAfterTheHeadLine)
{
    BucketedFront front(250, 0.0, 100.0);
    ASSERT_EQ(front.Insert(40.25, -1.5, 0, 0), 1);
    // Both points fall in bucket 1, and the expected entry is the smaller x, 35.5, though 40.25
    // went in first.
    ASSERT_EQ(front.Insert(35.5, 2, 1, 0), 1);
    EXPECT_EQ(BucketEntriesText(front), "0 -xMax  \n1 35.500000 2.000000 \n2 NULL \n");
}

TEST(FrontDumps, AFrontOfFewerThanAHundredPointsHasOnlyTheHeadLine)
{
    BucketedFront front(99, 0.0, 100.0);
    ASSERT_EQ(front.Insert(40, 1, 0, 0), 1);
    EXPECT_EQ(BucketEntriesText(front), "0 -xMax  \n");
}

TEST(FrontDumps, FrontListsRealNodesWithTheLastNodesTriangleToo)
{
    BucketedFront empty(10, 0.0, 1.0);
    EXPECT_EQ(FrontText(empty), "");

    BucketedFront front(10, -5.0, 5.0);
    ASSERT_EQ(front.Insert(-5, 0.125, 3, 7), 1);
    // Vertex 3 went in with triangle 7, yet both lines are expected to show 8.
    ASSERT_EQ(front.Insert(4.25, -2, 12, 8), 1);
    EXPECT_EQ(FrontText(front),
              "v:3 x:-5.000000 y:0.125000 ti:8 \n"
              "v:12 x:4.250000 y:-2.000000 ti:8 \n");
}

TEST(FrontDumps, LowerChainListsFirstToLast)
{
    LowerChain chain;
    EXPECT_EQ(LowerChainText(chain), "");

    chain.PushBack(1, 2, 0, 5);
    chain.PushBack(3, -4, 1, 6);
    chain.PushFront(0.5, 1e6, 2, 7);
    EXPECT_EQ(LowerChainText(chain),
              "0.500000 1000000.000000 7 \n"
              "1.000000 2.000000 6 \n"
              "3.000000 -4.000000 -1 \n");
}

}  // namespace

}  // namespace delmesh
