#pragma once
// The lower part of the sweep's boundary: the hull chain from the front's
// leftmost vertex along the bottom of the region to its rightmost vertex.
// It changes only at its two ends, so nodes are simply allocated on push and
// freed on pop.

#include <cstdint>

#include <delmesh/sweep/front/front_node.h>

namespace delmesh {

class LowerChain {
public:
    LowerChain() = default;
    ~LowerChain() { Clear(); }
    LowerChain(const LowerChain&) = delete;
    LowerChain& operator=(const LowerChain&) = delete;

    // The new first node owns the edge to the old first node.
    void PushFront(double x, double y, int32_t vertex, int32_t triangle);
    // The old last node takes the triangle of its edge to the new node, whose
    // own triangle is -1.
    void PushBack(double x, double y, int32_t vertex, int32_t triangle);
    // Free the nodes from the first up to p (from the last back to p). Null,
    // or a node that is not in the chain, changes nothing.
    void PopFrontThrough(FrontNode* p);
    void PopBackThrough(FrontNode* p);
    // Stores the triangle in the left node of the first edge with vertices
    // a and b in either order; nothing when no edge matches.
    void SetEdgeTriangle(int32_t a, int32_t b, int32_t triangle);

    FrontNode* First() const { return first; }
    FrontNode* Last() const { return last; }
    // Starts an empty chain. The chain alone owns its nodes, so any that are
    // still held are freed here rather than lost.
    void Clear();

private:
    FrontNode* first = nullptr;
    FrontNode* last = nullptr;
};

}  // namespace delmesh
