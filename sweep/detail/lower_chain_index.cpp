#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

void SweepTriangulation::ChainForget()
{
    lowerChain.Clear();
    chainNodes.clear();
    if (observer) Tell(WorkEventKind::ChainChanged, -1, CHAIN_CLEARED);
}

void SweepTriangulation::ChainPushFront(int32_t v, int32_t triangle)
{
    lowerChain.PushFront(Point(v).x, Point(v).y, v, triangle);
    chainNodes[v] = lowerChain.First();
    if (observer) Tell(WorkEventKind::ChainChanged, v, CHAIN_PUSHED_FRONT);
}

void SweepTriangulation::ChainPushBack(int32_t v, int32_t triangle)
{
    lowerChain.PushBack(Point(v).x, Point(v).y, v, triangle);
    chainNodes[v] = lowerChain.Last();
    if (observer) Tell(WorkEventKind::ChainChanged, v, CHAIN_PUSHED_BACK);
}

void SweepTriangulation::ChainPopFront()
{
    FrontNode* first = lowerChain.First();
    chainNodes.erase(first->vertex);
    if (observer) Tell(WorkEventKind::ChainChanged, first->vertex, CHAIN_POPPED_FRONT);
    lowerChain.PopFrontThrough(first);
}

void SweepTriangulation::ChainPopBack()
{
    FrontNode* last = lowerChain.Last();
    chainNodes.erase(last->vertex);
    if (observer) Tell(WorkEventKind::ChainChanged, last->vertex, CHAIN_POPPED_BACK);
    lowerChain.PopBackThrough(last);
}

void SweepTriangulation::SetChainEdgeTriangle(int32_t u, int32_t w, int32_t triangle)
{
    auto found = chainNodes.find(u);
    if (found == chainNodes.end()) return;
    FrontNode* node = found->second;
    if (node->next && node->next->vertex == w)
        node->triangle = triangle;
    else if (node->prev && node->prev->vertex == w)
        node->prev->triangle = triangle;
}

}  // namespace delmesh
