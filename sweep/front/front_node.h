#pragma once
// One vertex of the sweep's boundary: a node of the advancing front or of the
// lower chain.

#include <cstdint>

namespace delmesh {

//   prev <- [ node ] -> next          (x grows to the right)
//               \______/
//               triangle: the triangle that owns the edge node -> next
//                         (below it on the front, above it on the chain)
struct FrontNode {
    double x = 0.0;
    double y = 0.0;
    int32_t triangle = -1;  // -1: none; meaningless in the last node of a chain
    int32_t bucket = 0;     // front: bucket registered under; chain: always -1
    int32_t vertex = -1;    // position in the sorted sweep points; -1 in sentinels
    FrontNode* next = nullptr;
    FrontNode* prev = nullptr;
    FrontNode* nextFree = nullptr;  // link in the front's chain of reusable nodes
};

}  // namespace delmesh
