/*
 * Checks a doubly linked chain whose nodes hold the triangle of the edge to the next node, so a
 * push at the back leaves -1 in the last one. The tests edit a chain and compare it with literal
 * lists through Nodes, which also verifies the links both ways. The pop tests share a five-node
 * fixture and keep raw node pointers, usable only until their node is popped.
 */
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/sweep/front/lower_chain.h>

namespace delmesh {

namespace {

// (vertex, triangle) of every node, first to last; also checks that prev
// mirrors next and that the ends are where the chain says.
std::vector<std::pair<int32_t, int32_t>> Nodes(const LowerChain& chain)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    const FrontNode* before = nullptr;
    for (const FrontNode* p = chain.First(); p != nullptr; p = p->next) {
        EXPECT_EQ(p->prev, before);
        EXPECT_EQ(p->bucket, -1);
        out.emplace_back(p->vertex, p->triangle);
        before = p;
    }
    EXPECT_EQ(chain.Last(), before);
    return out;
}

using NodeList = std::vector<std::pair<int32_t, int32_t>>;

TEST(LowerChainTest, PushOnAnEmptyChain)
{
    LowerChain back;
    // A single node at the back has no edge to its right, so the 40 is not kept; PushFront below
    // keeps it although no right neighbour exists yet.
    back.PushBack(1, 2, 7, 40);
    EXPECT_EQ(back.First(), back.Last());
    EXPECT_EQ(Nodes(back), (NodeList{{7, -1}}));

    LowerChain front;
    front.PushFront(1, 2, 7, 40);
    EXPECT_EQ(front.First(), front.Last());
    EXPECT_EQ(Nodes(front), (NodeList{{7, 40}}));
}

TEST(LowerChainTest, PushBackMovesTheTriangleToThePreviousLastNode)
{
    LowerChain chain;
    chain.PushBack(0, 0, 0, 10);
    // Triangle 11 goes into vertex 0 for the edge 0-1, and the new last node gets -1; the 10 of
    // the first push does not survive.
    chain.PushBack(1, -1, 1, 11);
    chain.PushBack(2, -1, 2, 12);
    EXPECT_EQ(Nodes(chain), (NodeList{{0, 11}, {1, 12}, {2, -1}}));
    chain.PushFront(-1, 0, 3, 13);
    EXPECT_EQ(Nodes(chain), (NodeList{{3, 13}, {0, 11}, {1, 12}, {2, -1}}));
    EXPECT_EQ(chain.First()->x, -1);
    EXPECT_EQ(chain.Last()->y, -1);
}

// Chain 0 -> 1 -> 2 -> 3 -> 4 with triangles 10..13.
class PopTest : public ::testing::Test {
protected:
    LowerChain chain;
    std::vector<FrontNode*> node;
    void SetUp() override
    {
        // The push of v hands 9 + v to the node of v - 1, so vertex 0 ends with 10 and the 9 of
        // the first push is dropped.
        for (int32_t v = 0; v < 5; ++v) chain.PushBack(v, 0, v, 9 + v);
        for (FrontNode* p = chain.First(); p != nullptr; p = p->next) node.push_back(p);
        ASSERT_EQ(Nodes(chain), (NodeList{{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, -1}}));
    }
};

TEST_F(PopTest, PopFrontThroughFreesUpToTheNodeAndDetachesTheRest)
{
    chain.PopFrontThrough(node[0]);
    EXPECT_EQ(Nodes(chain), (NodeList{{1, 11}, {2, 12}, {3, 13}, {4, -1}}));
    chain.PopFrontThrough(node[2]);
    EXPECT_EQ(Nodes(chain), (NodeList{{3, 13}, {4, -1}}));
    EXPECT_EQ(chain.First()->prev, nullptr);
}

TEST_F(PopTest, PopBackThroughFreesBackToTheNodeAndDetachesTheRest)
{
    chain.PopBackThrough(node[4]);
    EXPECT_EQ(Nodes(chain), (NodeList{{0, 10}, {1, 11}, {2, 12}, {3, 13}}));
    chain.PopBackThrough(node[2]);
    // The new last node keeps its 11: popping at the back does not put -1 there.
    EXPECT_EQ(Nodes(chain), (NodeList{{0, 10}, {1, 11}}));
    EXPECT_EQ(chain.Last()->next, nullptr);
}

TEST_F(PopTest, PoppingThroughTheFarEndEmptiesBothEnds)
{
    // Frees all five nodes, so nothing in node may be used from here on.
    chain.PopFrontThrough(node[4]);
    EXPECT_EQ(chain.First(), nullptr);
    EXPECT_EQ(chain.Last(), nullptr);
    chain.PushBack(9, 9, 9, 1);
    EXPECT_EQ(Nodes(chain), (NodeList{{9, -1}}));
    chain.PushBack(8, 8, 8, 2);
    chain.PopBackThrough(chain.First());
    EXPECT_EQ(chain.First(), nullptr);
    EXPECT_EQ(chain.Last(), nullptr);
}

TEST_F(PopTest, NullOrAForeignNodeChangesNothing)
{
    LowerChain other;
    other.PushBack(0, 0, 0, 1);
    FrontNode loose;
    // loose lives on the stack and other.First() belongs to another chain, so freeing either
    // through chain would corrupt memory; membership has to be settled before anything is freed.
    for (FrontNode* p : {static_cast<FrontNode*>(nullptr), other.First(), &loose}) {
        chain.PopFrontThrough(p);
        chain.PopBackThrough(p);
    }
    EXPECT_EQ(Nodes(chain), (NodeList{{0, 10}, {1, 11}, {2, 12}, {3, 13}, {4, -1}}));
    EXPECT_EQ(Nodes(other), (NodeList{{0, -1}}));
}

struct ChainEdgeCase {
    int32_t a;
    int32_t b;
    NodeList after;
};

class ChainSetEdgeTriangleTest : public ::testing::TestWithParam<ChainEdgeCase> {};

TEST_P(ChainSetEdgeTriangleTest, StoresInTheLeftNodeOfTheFirstMatchingEdge)
{
    // Vertices 5 -> 6 -> 5 -> 6 -> 7: the pair (5, 6) occurs three times.
    LowerChain chain;
    const int32_t vertices[] = {5, 6, 5, 6, 7};
    for (int32_t i = 0; i < 5; ++i) chain.PushBack(i, 0, vertices[i], i);
    chain.SetEdgeTriangle(GetParam().a, GetParam().b, 99);
    EXPECT_EQ(Nodes(chain), GetParam().after);
}

// For (5, 6) and (6, 5) alike the edge at the very start matches, so the 99 lands in the first
// node and the later 6-5 edge keeps its 2. For (7, 6) the left node is the second 6.
INSTANTIATE_TEST_SUITE_P(Cases, ChainSetEdgeTriangleTest,
                         ::testing::Values(ChainEdgeCase{5, 6, {{5, 99}, {6, 2}, {5, 3}, {6, 4}, {7, -1}}},
                                           ChainEdgeCase{6, 5, {{5, 99}, {6, 2}, {5, 3}, {6, 4}, {7, -1}}},
                                           ChainEdgeCase{7, 6, {{5, 1}, {6, 2}, {5, 3}, {6, 99}, {7, -1}}},
                                           // Not an edge: the last node and an unknown vertex.
                                           ChainEdgeCase{7, 5, {{5, 1}, {6, 2}, {5, 3}, {6, 4}, {7, -1}}},
                                           ChainEdgeCase{7, -1, {{5, 1}, {6, 2}, {5, 3}, {6, 4}, {7, -1}}}));

TEST(LowerChainTest, SetEdgeTriangleOnAnEmptyOrSingleNodeChainDoesNothing)
{
    LowerChain chain;
    chain.SetEdgeTriangle(0, 1, 5);
    chain.PushBack(0, 0, 0, 1);
    // The only node has vertex 0, so a match that ignored the missing right neighbour would store
    // the 5 here.
    chain.SetEdgeTriangle(0, 0, 5);
    EXPECT_EQ(Nodes(chain), (NodeList{{0, -1}}));
}

TEST(LowerChainTest, ClearLeavesAnEmptyChainReadyForANewRun)
{
    // Run under the leak checker: no clear may lose a node.
    LowerChain chain;
    for (int32_t v = 0; v < 4; ++v) chain.PushBack(v, 0, v, v);
    chain.Clear();
    EXPECT_EQ(chain.First(), nullptr);
    EXPECT_EQ(chain.Last(), nullptr);
    // A second clear meets an empty chain and must free nothing twice.
    chain.Clear();
    for (int32_t v = 0; v < 4; ++v) chain.PushFront(v, 0, v, v);
    chain.Clear();
    EXPECT_EQ(chain.First(), nullptr);
    EXPECT_EQ(chain.Last(), nullptr);
    chain.PushBack(1, 1, 1, 1);
    EXPECT_EQ(Nodes(chain), (NodeList{{1, -1}}));
}

}  // namespace

}  // namespace delmesh
