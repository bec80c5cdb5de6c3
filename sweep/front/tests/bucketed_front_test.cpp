#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/sweep/front/bucket_check.h>
#include <delmesh/sweep/front/bucketed_front.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

namespace {

struct Placed {
    double x;
    double y;
    int32_t vertex;
    int32_t triangle;
};

std::vector<int32_t> Vertices(const BucketedFront& front)
{
    std::vector<int32_t> v;
    for (const FrontNode* p = front.head->next; p != front.tail; p = p->next) v.push_back(p->vertex);
    return v;
}

// The triangle of every real node except the last, whose value means nothing.
std::vector<int32_t> EdgeTriangles(const BucketedFront& front)
{
    std::vector<int32_t> t;
    for (const FrontNode* p = front.head->next; p != front.tail && p->next != front.tail; p = p->next) {
        t.push_back(p->triangle);
    }
    return t;
}

FrontNode* NodeOf(const BucketedFront& front, int32_t vertex)
{
    for (FrontNode* p = front.head->next; p != front.tail; p = p->next) {
        if (p->vertex == vertex) return p;
    }
    return nullptr;
}

void ExpectEntriesConsistent(const BucketedFront& front)
{
    std::string why;
    EXPECT_TRUE(CheckBucketEntries(front, &why)) << why;
}

TEST(BucketedFront, NewFrontIsTwoLinkedSentinels)
{
    BucketedFront front(250, 0.0, 100.0);
    // The sentinels' keys lie beyond every coordinate a point file may hold.
    EXPECT_LT(front.head->x, -MAX_COORDINATE);
    EXPECT_GT(front.tail->x, MAX_COORDINATE);
    EXPECT_EQ(front.head->bucket, 0);
    EXPECT_EQ(front.tail->bucket, -1);
    EXPECT_EQ(front.head->vertex, -1);
    EXPECT_EQ(front.tail->vertex, -1);
    EXPECT_EQ(front.head->next, front.tail);
    EXPECT_EQ(front.tail->prev, front.head);
    EXPECT_EQ(front.head->prev, nullptr);
    EXPECT_EQ(front.tail->next, nullptr);
    ASSERT_EQ(front.buckets.size(), 3u);
    EXPECT_EQ(front.buckets[0], front.head);
    EXPECT_EQ(front.buckets[1], nullptr);
    EXPECT_EQ(front.buckets[2], nullptr);
    EXPECT_EQ(front.NodesAllocated(), 2);
}

struct BucketCase {
    int32_t count;
    double xMin;
    double xMax;
    double x;
    int32_t bucketCount;
    int32_t bucket;
};

class BucketOfTest : public ::testing::TestWithParam<BucketCase> {};

TEST_P(BucketOfTest, FollowsTheFormulaWithItsClamps)
{
    const BucketCase& c = GetParam();
    BucketedFront front(c.count, c.xMin, c.xMax);
    EXPECT_EQ(front.bucketCount, c.bucketCount);
    EXPECT_EQ(front.BucketOf(c.x), c.bucket);
}

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, BucketOfTest,
                         ::testing::Values(
                             // 250 points over [0, 100]: three buckets of width 100/3.
                             BucketCase{250, 0.0, 100.0, 0.0, 3, 0}, BucketCase{250, 0.0, 100.0, 50.0, 3, 1},
                             BucketCase{250, 0.0, 100.0, 70.0, 3, 2},
                             // The quotient is 3 at xMax: the clamp keeps it in the last bucket.
                             BucketCase{250, 0.0, 100.0, 100.0, 3, 2}, BucketCase{250, 0.0, 100.0, 1e300, 3, 2},
                             BucketCase{99, 0.0, 100.0, 100.0, 1, 0}, BucketCase{100, 0.0, 100.0, 49.0, 2, 0},
                             BucketCase{100, 0.0, 100.0, 50.0, 2, 1}, BucketCase{1000, -5.0, 5.0, 5.0, 11, 10},
                             // Every point on one vertical line: no width, yet a valid bucket.
                             BucketCase{500, 7.0, 7.0, 7.0, 6, 0}, BucketCase{500, 7.0, 7.0, 9.0, 6, 0},
                             // Keys the sweep never passes still give a valid bucket.
                             BucketCase{250, 0.0, 100.0, -30.0, 3, 0}, BucketCase{250, 0.0, 100.0, NaN, 3, 0},
                             BucketCase{250, 0.0, 100.0, Inf, 3, 2}, BucketCase{250, 0.0, 100.0, -Inf, 3, 0},
                             BucketCase{-250, 0.0, 100.0, 50.0, 1, 0}));

struct InsertCase {
    const char* name;
    std::vector<Placed> inserts;
    std::vector<int32_t> order;
    std::vector<int32_t> triangles;
};

class InsertOrderTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertOrderTest, KeepsXOrderAndGivesBothNewEdgesTheTriangle)
{
    const InsertCase& c = GetParam();
    BucketedFront front(250, 0.0, 100.0);
    for (const Placed& p : c.inserts) {
        EXPECT_EQ(front.Insert(p.x, p.y, p.vertex, p.triangle), 1) << "vertex " << p.vertex;
        ExpectEntriesConsistent(front);
    }
    EXPECT_EQ(Vertices(front), c.order);
    EXPECT_EQ(EdgeTriangles(front), c.triangles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertOrderTest,
    ::testing::Values(
        InsertCase{"AscendingAcrossBuckets", {{10, 0, 0, 5}, {50, 1, 1, 6}, {90, 2, 2, 7}}, {0, 1, 2}, {6, 7}},
        InsertCase{"BeforeTheEntryOfItsBucket", {{60, 0, 0, 5}, {40, 1, 1, 6}}, {1, 0}, {6}},
        InsertCase{"IntoAnEmptyBucketAfterAWalk",
                   {{10, 0, 0, 5}, {20, 0, 1, 6}, {90, 1, 2, 7}, {50, 2, 3, 8}},
                   {0, 1, 3, 2},
                   {6, 8, 8}},
        // Equal x: the new node goes left of every node with that x, whether
        // it meets them as its bucket's entry, after a walk, or from below.
        InsertCase{"EqualXAtTheEntry", {{40, 0, 0, 5}, {40, 1, 1, 6}, {40, 2, 2, 7}}, {2, 1, 0}, {7, 6}},
        InsertCase{"EqualXAfterAWalk", {{35, 0, 0, 5}, {45, 1, 1, 6}, {45, 2, 2, 7}}, {0, 2, 1}, {7, 7}},
        InsertCase{"EqualXInBucketZero", {{10, 0, 0, 5}, {10, 1, 1, 6}}, {1, 0}, {6}},
        InsertCase{"EqualXAtTheClampedEnd", {{100, 0, 0, 5}, {100, 1, 1, 6}, {80, 2, 2, 7}}, {2, 1, 0}, {7, 6}}),
    [](const ::testing::TestParamInfo<InsertCase>& info) { return info.param.name; });

TEST(BucketedFront, InsertRejectsADuplicateOfTheNodeItsWalkEndsAtWithoutTakingANode)
{
    BucketedFront front(250, 0.0, 100.0);
    ASSERT_EQ(front.Insert(40, 1, 0, 5), 1);
    ASSERT_EQ(front.Insert(60, 1, 1, 5), 1);
    ASSERT_EQ(front.Insert(0.001, 1, 4, 5), 1);
    int64_t allocated = front.NodesAllocated();
    // Within EPS of the node the walk ends at, in both coordinates.
    EXPECT_EQ(front.Insert(40, 1 + 4e-16, 2, 9), 0);
    EXPECT_EQ(front.Insert(0.001 + 5e-16, 1 - 5e-16, 2, 9), 0);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{4, 0, 1}));
    EXPECT_EQ(EdgeTriangles(front), (std::vector<int32_t>{5, 5}));
    ExpectEntriesConsistent(front);
    EXPECT_EQ(front.NodesAllocated(), allocated);
    // A removed node is reused before anything is allocated.
    front.RemoveLast();
    ASSERT_EQ(front.Insert(70, 1, 3, 6), 1);
    EXPECT_EQ(front.NodesAllocated(), allocated);
}

TEST(BucketedFront, InsertLeftmostRegistersAtTheLeftEnd)
{
    BucketedFront front(250, 0.0, 100.0);
    ASSERT_EQ(front.Insert(90, 0, 0, 5), 1);
    ASSERT_EQ(front.InsertLeftmost(80, 0, 1, 6), 1);  // bucket 2, left of its entry
    EXPECT_EQ(front.buckets[2], NodeOf(front, 1));
    ASSERT_EQ(front.InsertLeftmost(50, 0, 2, 7), 1);  // bucket 1, empty until now
    EXPECT_EQ(front.buckets[1], NodeOf(front, 2));
    int32_t headTriangle = front.head->triangle;
    ASSERT_EQ(front.InsertLeftmost(10, 0, 3, 8), 1);  // bucket 0: the head stays its entry
    EXPECT_EQ(front.buckets[0], front.head);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{3, 2, 1, 0}));
    // The new first edge is the new node's; the head is not touched.
    EXPECT_EQ(EdgeTriangles(front), (std::vector<int32_t>{8, 7, 6}));
    EXPECT_EQ(front.head->triangle, headTriangle);
    ExpectEntriesConsistent(front);
    EXPECT_EQ(front.InsertLeftmost(10, 0, 4, 9), 0);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{3, 2, 1, 0}));
}

TEST(BucketedFront, InsertLeftmostOnTheFirstVerticalLineGoesAboveTheWholeRun)
{
    // Small coordinates, so that x can differ within EPS; the run lies in
    // bucket 1, the node right of it in bucket 2.
    BucketedFront front(250, 0.0, 0.001);
    ASSERT_EQ(front.InsertLeftmost(0.0005, 0, 0, 5), 1);
    ASSERT_EQ(front.Insert(0.0007, 0, 9, 5), 1);
    ASSERT_EQ(front.Insert(0.0005 + 5e-16, 3, 3, 5), 1);  // right of the run, within EPS of its x
    LargeVector<FrontNode*> entries = front.buckets;
    ASSERT_NE(entries[1], nullptr);
    ASSERT_NE(entries[2], nullptr);
    ASSERT_EQ(front.InsertLeftmost(0.0005, 1, 1, 6), 1);
    ASSERT_EQ(front.InsertLeftmost(0.0005, 2, 2, 7), 1);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{0, 1, 2, 3, 9}));
    EXPECT_EQ(EdgeTriangles(front), (std::vector<int32_t>{6, 7, 7, 5}));
    EXPECT_EQ(front.buckets, entries);
    ExpectEntriesConsistent(front);
    // Only the run's own x continues it: x within EPS of it, on either side,
    // would put the node out of x order, and Locate would then give edges
    // that are not above the point.
    ASSERT_EQ(front.InsertLeftmost(0.0005 - 5e-16, 4, 4, 8), 1);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{4, 0, 1, 2, 3, 9}));
    ExpectEntriesConsistent(front);
}

TEST(BucketedFront, RemovingTheBottomOfALeftVerticalRunKeepsSearchesRight)
{
    // The run's upper nodes are not the entry of their bucket; once the
    // bottom goes, the entry must pass to them and not to a later node.
    BucketedFront front(250, 0.0, 100.0);
    ASSERT_EQ(front.InsertLeftmost(50, 0, 0, 5), 1);
    ASSERT_EQ(front.Insert(60, 0, 1, 5), 1);
    ASSERT_EQ(front.InsertLeftmost(50, 1, 2, 6), 1);
    front.RemoveFirst();
    ExpectEntriesConsistent(front);
    ASSERT_EQ(front.Insert(65, 0, 3, 7), 1);
    ExpectEntriesConsistent(front);
    FrontNode* left = nullptr;
    FrontNode* right = nullptr;
    EXPECT_EQ(front.Locate(55, 5, left, right), FrontLocation::Inside);
    EXPECT_EQ(left, NodeOf(front, 2));
    EXPECT_EQ(right, NodeOf(front, 1));
    EXPECT_EQ(front.Locate(50, 5, left, right), FrontLocation::BeyondLeft);
    EXPECT_EQ(right, NodeOf(front, 2));
}

struct LocateCase {
    double x;
    double y;
    FrontLocation code;
    int32_t left;   // vertex, -1 for null
    int32_t right;  // vertex, -1 for null
};

// Front v0..v4 at (10,0) (30,2) (50,2) (70,1) (90,3): v1-v2 is flat.
class LocateTest : public ::testing::TestWithParam<std::tuple<int32_t, LocateCase>> {};

TEST_P(LocateTest, GivesTheCodeTheNeighboursAndTheCursors)
{
    const int32_t count = std::get<0>(GetParam());
    const LocateCase& c = std::get<1>(GetParam());
    BucketedFront front(count, 0.0, 100.0);
    const double xs[] = {10, 30, 50, 70, 90};
    const double ys[] = {0, 2, 2, 1, 3};
    for (int32_t v = 4; v >= 0; --v) ASSERT_EQ(front.InsertLeftmost(xs[v], ys[v], v, v), 1);
    ExpectEntriesConsistent(front);
    FrontNode stale;  // both outputs must be overwritten, nulls included
    FrontNode* left = &stale;
    FrontNode* right = &stale;
    EXPECT_EQ(front.Locate(c.x, c.y, left, right), c.code);
    EXPECT_EQ(left, c.left < 0 ? nullptr : NodeOf(front, c.left));
    EXPECT_EQ(right, c.right < 0 ? nullptr : NodeOf(front, c.right));
    EXPECT_EQ(front.leftCursor, left);
    EXPECT_EQ(front.rightCursor, right);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocateTest,
    ::testing::Combine(
        ::testing::Values(50, 250, 1000),  // one bucket, three, eleven: same answers
        ::testing::Values(LocateCase{5, 1, FrontLocation::BeyondLeft, -1, 0},
                          LocateCase{10, 5, FrontLocation::BeyondLeft, -1, 0},  // x of the first node
                          LocateCase{10, 0, FrontLocation::BeyondLeft, -1, 0},  // even when it duplicates it
                          LocateCase{95, 0, FrontLocation::BeyondRight, 4, -1},
                          LocateCase{100, 9, FrontLocation::BeyondRight, 4, -1},
                          LocateCase{20, 3, FrontLocation::Inside, 0, 1},
                          LocateCase{30, 9, FrontLocation::Inside, 0, 1},  // x of a node: it is the right one
                          LocateCase{60, 2, FrontLocation::Inside, 2, 3},  // level with one end only
                          LocateCase{70, 1, FrontLocation::Duplicate, 2, 3},
                          LocateCase{70, 1 + 4e-16, FrontLocation::Duplicate, 2, 3},
                          LocateCase{90, 3, FrontLocation::Duplicate, 3, 4},
                          LocateCase{40, 2, FrontLocation::OnFlatEdge, 1, 2},
                          // Level only within EPS: above the edge, and joined to it as anywhere else.
                          LocateCase{40, 2 + 4e-16, FrontLocation::Inside, 1, 2},
                          LocateCase{50, 2, FrontLocation::Duplicate, 1, 2},  // the duplicate wins over flat
                          LocateCase{-1e308, 0, FrontLocation::BeyondLeft, -1, 0},
                          LocateCase{-Inf, 0, FrontLocation::BeyondLeft, -1, 0})));

TEST(BucketedFront, LocateOnAnEmptyFrontIsBeyondTheRight)
{
    BucketedFront front(10, 0.0, 1.0);
    FrontNode* left = nullptr;
    FrontNode* right = nullptr;
    EXPECT_EQ(front.Locate(0.5, 0.5, left, right), FrontLocation::BeyondRight);
    EXPECT_EQ(left, front.head);
    EXPECT_EQ(right, nullptr);
}

// Front v0..v5 at x 10, 20, 40, 45, 60, 90 over three buckets: bucket 1
// holds v2 and v3, bucket 2 holds v5 alone.
class RemoveTest : public ::testing::Test {
protected:
    BucketedFront front{250, 0.0, 100.0};
    void SetUp() override
    {
        const double xs[] = {10, 20, 40, 45, 60, 90};
        for (int32_t v = 0; v < 6; ++v) ASSERT_EQ(front.Insert(xs[v], 0, v, 10 + v), 1);
        ASSERT_EQ(front.buckets[1], NodeOf(front, 2));
        ASSERT_EQ(front.buckets[2], NodeOf(front, 5));
    }
};

TEST_F(RemoveTest, TheEntryPassesToItsRightNeighbourInTheSameBucket)
{
    front.Remove(NodeOf(front, 2), 77);
    EXPECT_EQ(front.buckets[1], NodeOf(front, 3));
    EXPECT_EQ(NodeOf(front, 1)->triangle, 77);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{0, 1, 3, 4, 5}));
    ExpectEntriesConsistent(front);
}

TEST_F(RemoveTest, TheOnlyNodeOfABucketEmptiesIt)
{
    front.Remove(NodeOf(front, 5), 77);
    EXPECT_EQ(front.buckets[2], nullptr);
    EXPECT_EQ(NodeOf(front, 4)->triangle, 77);
    front.Remove(NodeOf(front, 4), 78);
    front.Remove(NodeOf(front, 3), 79);
    front.Remove(NodeOf(front, 2), 80);
    EXPECT_EQ(front.buckets[1], nullptr);
    front.Remove(NodeOf(front, 0), 81);  // bucket 0 keeps the head
    EXPECT_EQ(front.buckets[0], front.head);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{1}));
    ExpectEntriesConsistent(front);
}

TEST_F(RemoveTest, ANodeThatIsNoEntryLeavesTheEntriesAlone)
{
    LargeVector<FrontNode*> entries = front.buckets;
    front.Remove(NodeOf(front, 3), 77);
    EXPECT_EQ(front.buckets, entries);
    EXPECT_EQ(NodeOf(front, 2)->triangle, 77);
    ExpectEntriesConsistent(front);
}

TEST_F(RemoveTest, SentinelsAndNullAreNotRemoved)
{
    front.Remove(nullptr, 1);
    front.Remove(front.head, 1);
    front.Remove(front.tail, 1);
    EXPECT_EQ(Vertices(front), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    ExpectEntriesConsistent(front);
}

TEST_F(RemoveTest, RemoveFirstAndLastMoveOrClearEntriesAndKeepTriangles)
{
    front.RemoveFirst();
    front.RemoveFirst();
    EXPECT_EQ(front.buckets[1], NodeOf(front, 2));
    front.RemoveFirst();  // v2, entry of bucket 1: passes to v3
    EXPECT_EQ(front.buckets[1], NodeOf(front, 3));
    ExpectEntriesConsistent(front);
    front.RemoveLast();  // v5, entry of bucket 2
    EXPECT_EQ(front.buckets[2], nullptr);
    front.RemoveLast();  // v4, no entry
    EXPECT_EQ(front.buckets[1], NodeOf(front, 3));
    front.RemoveFirst();  // v3, alone in bucket 1
    EXPECT_EQ(front.buckets[1], nullptr);
    EXPECT_TRUE(Vertices(front).empty());
    ExpectEntriesConsistent(front);
    front.RemoveFirst();  // on an empty front: nothing
    front.RemoveLast();
    EXPECT_EQ(front.head->next, front.tail);
}

TEST_F(RemoveTest, RemoveFirstAndLastLeaveTheOtherTrianglesAlone)
{
    front.RemoveFirst();
    front.RemoveLast();
    EXPECT_EQ(EdgeTriangles(front), (std::vector<int32_t>{12, 13, 14}));
}

TEST_F(RemoveTest, CursorsStopAtTheSentinelsAndStay)
{
    FrontNode* left = nullptr;
    FrontNode* right = nullptr;
    ASSERT_EQ(front.Locate(95, 0, left, right), FrontLocation::BeyondRight);
    EXPECT_EQ(front.StepRight(), nullptr);  // the right cursor is null
    ASSERT_EQ(front.Locate(5, 0, left, right), FrontLocation::BeyondLeft);
    EXPECT_EQ(front.StepLeft(), nullptr);  // the left cursor is null

    EXPECT_EQ(front.StartAtLeftEnd(), NodeOf(front, 0));
    std::vector<int32_t> walked{front.rightCursor->vertex};
    while (FrontNode* n = front.StepRight()) walked.push_back(n->vertex);
    EXPECT_EQ(walked, Vertices(front));
    EXPECT_EQ(front.rightCursor, NodeOf(front, 5));  // next to the tail, and stays
    EXPECT_EQ(front.StepRight(), nullptr);
    EXPECT_EQ(front.rightCursor, NodeOf(front, 5));

    EXPECT_EQ(front.StartAtRightEnd(), NodeOf(front, 5));
    int steps = 0;
    while (front.StepLeft() != nullptr) ++steps;
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(front.leftCursor, NodeOf(front, 0));

    ASSERT_EQ(front.Locate(50, 5, left, right), FrontLocation::Inside);
    EXPECT_EQ(front.StepLeft(), NodeOf(front, 2));
    EXPECT_EQ(front.StepRight(), NodeOf(front, 5));
}

TEST(BucketedFront, CursorsOnAnEmptyFrontReturnTheSentinelsThenNull)
{
    BucketedFront front(10, 0.0, 1.0);
    EXPECT_EQ(front.StartAtLeftEnd(), front.tail);
    EXPECT_EQ(front.StepRight(), nullptr);
    EXPECT_EQ(front.StartAtRightEnd(), front.head);
    EXPECT_EQ(front.StepLeft(), nullptr);
}

struct EdgeCase {
    double x;
    int32_t a;
    int32_t b;
    int found;
    int32_t owner;  // vertex of the node that takes the triangle
};

class SetEdgeTriangleTest : public RemoveTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SetEdgeTriangleTest, GivesTheLeftNodeOfTheEdgeTheTriangle)
{
    const EdgeCase& c = GetParam();
    std::vector<int32_t> expected = EdgeTriangles(front);
    EXPECT_EQ(front.SetEdgeTriangle(c.x, c.a, c.b, 99), c.found);
    if (c.found) expected[static_cast<size_t>(c.owner)] = 99;
    EXPECT_EQ(EdgeTriangles(front), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetEdgeTriangleTest,
                         ::testing::Values(EdgeCase{10, 0, 1, 1, 0}, EdgeCase{10, 1, 0, 1, 0},  // either order
                                           EdgeCase{20, 0, 1, 1, 0},  // key at the right vertex
                                           EdgeCase{40, 1, 2, 1,
                                                    1},  // across buckets, found from the entry's left edge
                                           EdgeCase{45, 3, 2, 1, 2}, EdgeCase{90, 4, 5, 1, 4}, EdgeCase{60, 5, 4, 1, 4},
                                           EdgeCase{10, 0, 5, 0, -1},   // the lower chain's edge, not the front's
                                           EdgeCase{10, 4, 5, 0, -1},   // an edge right of a key that stops the search
                                           EdgeCase{10, 0, 2, 0, -1},   // two front vertices, not neighbours
                                           EdgeCase{10, -1, 0, 0, -1})  // a sentinel is no vertex
);

TEST(BucketedFront, LongRandomRunKeepsEntriesSearchesAndNodeCount)
{
    // Inserts, leftmost inserts (vertical runs included) and removals in a
    // random mix; after every step the entries must equal their recomputation,
    // Locate must agree with a plain walk from the head, and nodes must be
    // reused rather than allocated.
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double xMax = 1000.0;
    BucketedFront front(2000, 0.0, xMax);
    size_t size = 0;
    size_t largest = 0;
    int32_t vertex = 0;
    for (int step = 0; step < 8000; ++step) {
        std::vector<FrontNode*> nodes;
        for (FrontNode* p = front.head->next; p != front.tail; p = p->next) nodes.push_back(p);
        ASSERT_EQ(nodes.size(), size);
        // Grows early, then hovers around a steady size.
        double growth = step < 2000 ? 0.7 : 0.5;
        double pick = unit(random);
        if (size == 0 || pick < growth * 0.8) {
            double x = std::floor(unit(random) * 200) * 5;  // repeated x values
            size += static_cast<size_t>(front.Insert(x, unit(random), vertex++, step));
        } else if (pick < growth) {
            double first = nodes[0]->x;
            double x = unit(random) < 0.3 ? first : unit(random) * first;
            size += static_cast<size_t>(front.InsertLeftmost(x, unit(random), vertex++, step));
        } else if (pick < growth + 0.1) {
            front.RemoveFirst();
            --size;
        } else if (pick < growth + 0.2) {
            front.RemoveLast();
            --size;
        } else {
            front.Remove(nodes[random() % nodes.size()], step);
            --size;
        }
        largest = std::max(largest, size);
        std::string why;
        ASSERT_TRUE(CheckBucketEntries(front, &why)) << "step " << step << ": " << why;

        double key = unit(random) * xMax;
        FrontNode* expected = front.head->next;
        while (expected != front.tail && key > expected->x) expected = expected->next;
        FrontNode* left = nullptr;
        FrontNode* right = nullptr;
        front.Locate(key, 2.0, left, right);
        ASSERT_EQ(right, expected == front.tail ? nullptr : expected) << "step " << step;
        FrontNode* expectedLeft = expected->prev;  // the head itself when the front is empty
        if (expected != front.tail && expectedLeft == front.head) expectedLeft = nullptr;
        ASSERT_EQ(left, expectedLeft) << "step " << step;
    }
    EXPECT_GT(largest, 100u);
    EXPECT_EQ(front.NodesAllocated(), static_cast<int64_t>(largest) + 2);
}

}  // namespace

namespace {

// Many buckets and few nodes, as in a large run: searches skip long runs of
// empty buckets, across the 64-bucket words of the occupancy bits, and must
// land exactly where a walk from the left end lands.
TEST(BucketedFront, SearchesOverMostlyEmptyBucketsMatchAWalkFromTheLeftEnd)
{
    BucketedFront front(400000, 0.0, 1000.0);  // 4001 buckets
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(-10.0, 1010.0);
    std::vector<FrontNode*> nodes;
    for (int32_t step = 0; step < 3000; ++step) {
        if (nodes.size() > 60 && random() % 3 == 0) {
            size_t pick = random() % nodes.size();
            front.Remove(nodes[pick], step);
            nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(pick));
        } else if (front.Insert(along(random), 0.0, step, step)) {
            nodes.clear();
            for (FrontNode* p = front.head->next; p != front.tail; p = p->next) nodes.push_back(p);
        }
        ExpectEntriesConsistent(front);
        for (int k = 0; k < 4; ++k) {
            const double x = along(random);
            FrontNode* walk = front.head->next;
            while (walk != front.tail && x > walk->x) walk = walk->next;
            FrontNode *left = nullptr, *right = nullptr;
            const FrontLocation code = front.Locate(x, 1.0, left, right);
            if (walk == front.tail) {
                ASSERT_EQ(code, FrontLocation::BeyondRight) << step;
                ASSERT_EQ(left, front.tail->prev) << step;
            } else {
                ASSERT_EQ(right, walk) << "step " << step << " x " << x;
            }
        }
    }
}

}  // namespace

namespace {

// What SetEdgeTriangle did before it had the vertex index: a walk from the
// entry at or below x's bucket that stops past x. The node that would take
// the triangle, null when the walk misses the edge.
const FrontNode* WalkToEdge(const BucketedFront& front, double x, int32_t a, int32_t b)
{
    auto isEdge = [a, b](const FrontNode* u, const FrontNode* v) {
        return (u->vertex == a && v->vertex == b) || (u->vertex == b && v->vertex == a);
    };
    const FrontNode* p = front.head;
    for (int32_t bucket = front.BucketOf(x); bucket >= 0; --bucket)
        if (front.buckets[bucket] != nullptr) {
            p = front.buckets[bucket];
            break;
        }
    for (; p != front.tail; p = p->next) {
        if (p != front.head) {
            if (p->next != front.tail && isEdge(p, p->next)) return p;
            if (p->prev != front.head && isEdge(p, p->prev)) return p->prev;
        }
        if (p->x > x) return nullptr;
    }
    return nullptr;
}

// Fronts of a few x values, each a run of hundreds of nodes (the columns of
// a lattice, the sides of a U), built by all three ways of inserting. Every
// search must find what the walk finds, front edges and others, keyed at
// either end, while the searches stay short however long the runs are.
TEST(BucketedFront, EdgeSearchesAlongLongRunsOfOneXFindWhatTheWalkFindsInFewSteps)
{
    const int32_t count = 3000;
    BucketedFront front(count, 0.0, 50.0);
    std::mt19937 random(29);
    const double xs[] = {0.0, 0.0, 0.0, 12.5, 25.0, 25.0, 37.25, 50.0};
    int32_t vertex = 0;
    for (; vertex < count - 40; ++vertex) {
        const double x = xs[random() % 8];
        const double y = vertex;
        if (x == 0.0 && random() % 2 == 0)
            front.InsertLeftmost(x, y, vertex, vertex);
        else
            front.Insert(x, y, vertex, vertex);
    }
    std::vector<FrontNode*> nodes;
    for (FrontNode* p = front.head->next; p != front.tail; p = p->next) nodes.push_back(p);
    std::shuffle(nodes.begin(), nodes.end(), random);
    for (size_t k = 0; k < 40; ++k) front.Remove(nodes[k], -1);
    ExpectEntriesConsistent(front);
    nodes.clear();
    for (FrontNode* p = front.head->next; p != front.tail; p = p->next) nodes.push_back(p);

    int32_t triangle = 100000;
    int64_t searches = 0;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const FrontNode* u = nodes[i];
        const FrontNode* w = nodes[i + 1];
        const FrontNode* other = nodes[random() % nodes.size()];
        const int32_t pairs[][2] = {{u->vertex, w->vertex}, {w->vertex, u->vertex}, {u->vertex, other->vertex}};
        for (const auto& pair : pairs) {
            // Keyed at the x of the first vertex, as the sweep asks.
            const double x = NodeOf(front, pair[0])->x;
            const FrontNode* expected = WalkToEdge(front, x, pair[0], pair[1]);
            const int found = front.SetEdgeTriangle(x, pair[0], pair[1], ++triangle);
            ++searches;
            ASSERT_EQ(found, expected != nullptr ? 1 : 0) << "edge " << pair[0] << "-" << pair[1];
            if (expected != nullptr) {
                ASSERT_EQ(expected->triangle, triangle) << "edge " << pair[0] << "-" << pair[1];
            }
        }
    }
    EXPECT_EQ(front.EdgeSearches(), searches);
    EXPECT_LE(front.EdgeSearchSteps(), 4 * searches + 64);
}

}  // namespace

}  // namespace delmesh
