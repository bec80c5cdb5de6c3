/*
 * Keeps chainNodes, a lookup from vertex to node, in step with lowerChain through each push, pop
 * and clear here, and reports these to the observer if one is set. After a flip, an edge's owner
 * can then be renamed without walking the chain.
 */
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

void SweepTriangulation::ChainForget()
{
    lowerChain.Clear();
    chainNodes.clear();
    if (observer) TellChain(-1, ChainChange::Cleared);
}

void SweepTriangulation::ChainPushFront(int32_t v, int32_t triangle)
{
    lowerChain.PushFront(Point(v).x, Point(v).y, v, triangle);
    chainNodes[v] = lowerChain.First();
    if (observer) TellChain(v, ChainChange::PushedFront);
}

void SweepTriangulation::ChainPushBack(int32_t v, int32_t triangle)
{
    lowerChain.PushBack(Point(v).x, Point(v).y, v, triangle);
    chainNodes[v] = lowerChain.Last();
    if (observer) TellChain(v, ChainChange::PushedBack);
}

void SweepTriangulation::ChainPopFront()
{
    FrontNode* first = lowerChain.First();
    // The vertex is read from the node before the chain lets go of it.
    chainNodes.erase(first->vertex);
    if (observer) TellChain(first->vertex, ChainChange::PoppedFront);
    lowerChain.PopFrontThrough(first);
}

void SweepTriangulation::ChainPopBack()
{
    FrontNode* last = lowerChain.Last();
    chainNodes.erase(last->vertex);
    if (observer) TellChain(last->vertex, ChainChange::PoppedBack);
    lowerChain.PopBackThrough(last);
}

void SweepTriangulation::SetChainEdgeTriangle(int32_t u, int32_t w, int32_t triangle)
{
    auto found = chainNodes.find(u);
    if (found == chainNodes.end()) return;
    FrontNode* node = found->second;
    // The earlier node of an edge holds its triangle, so u and w may come in either order: on a
    // chain 4, 7 the call (7, 4, t) writes to node 4.
    if (node->next && node->next->vertex == w)
        node->triangle = triangle;
    else if (node->prev && node->prev->vertex == w)
        node->prev->triangle = triangle;
}

}  // namespace delmesh
