#include <delmesh/sweep/front/lower_chain.h>

namespace delmesh {

namespace {

FrontNode* NewChainNode(double x, double y, int32_t vertex, int32_t triangle)
{
    FrontNode* node = new FrontNode;
    node->x = x;
    node->y = y;
    node->vertex = vertex;
    node->triangle = triangle;
    node->bucket = -1;
    return node;
}

// Whether p is reached from start along the given link; a node of another
// chain, or a stale one, must not start a run of frees through this chain.
bool Reaches(const FrontNode* start, const FrontNode* p, FrontNode* FrontNode::*link)
{
    for (const FrontNode* n = start; n != nullptr; n = n->*link) {
        if (n == p) return true;
    }
    return false;
}

// Frees the nodes from one end inward through p; both ends are handled by
// naming the links that lead inward and outward from that end.
void PopThrough(FrontNode* p, FrontNode*& end, FrontNode*& otherEnd, FrontNode* FrontNode::*inward,
                FrontNode* FrontNode::*outward)
{
    if (p == nullptr || !Reaches(end, p, inward)) return;
    FrontNode* rest = p->*inward;
    for (FrontNode* n = end; n != rest;) {
        FrontNode* following = n->*inward;
        delete n;
        n = following;
    }
    end = rest;
    if (rest != nullptr) {
        rest->*outward = nullptr;
    } else {
        otherEnd = nullptr;
    }
}

}  // namespace

void LowerChain::PushFront(double x, double y, int32_t vertex, int32_t triangle)
{
    FrontNode* node = NewChainNode(x, y, vertex, triangle);
    node->next = first;
    if (first != nullptr) {
        first->prev = node;
    } else {
        last = node;
    }
    first = node;
}

void LowerChain::PushBack(double x, double y, int32_t vertex, int32_t triangle)
{
    FrontNode* node = NewChainNode(x, y, vertex, -1);
    node->prev = last;
    if (last != nullptr) {
        last->triangle = triangle;
        last->next = node;
    } else {
        first = node;
    }
    last = node;
}

void LowerChain::PopFrontThrough(FrontNode* p) { PopThrough(p, first, last, &FrontNode::next, &FrontNode::prev); }

void LowerChain::PopBackThrough(FrontNode* p) { PopThrough(p, last, first, &FrontNode::prev, &FrontNode::next); }

void LowerChain::SetEdgeTriangle(int32_t a, int32_t b, int32_t triangle)
{
    for (FrontNode* p = first; p != nullptr && p->next != nullptr; p = p->next) {
        int32_t u = p->vertex;
        int32_t v = p->next->vertex;
        if ((u == a && v == b) || (u == b && v == a)) {
            p->triangle = triangle;
            return;
        }
    }
}

void LowerChain::Clear()
{
    for (FrontNode* n = first; n != nullptr;) {
        FrontNode* next = n->next;
        delete n;
        n = next;
    }
    first = nullptr;
    last = nullptr;
}

}  // namespace delmesh
