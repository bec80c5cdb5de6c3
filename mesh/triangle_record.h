#pragma once
// The triangle record both triangulations store, and the operations on it
// that they share. Each algorithm names the record after itself
// (SweepTriangle, GridTriangle); the layout is one.

#include <cstdint>

namespace delmesh {

// A vertex is named by its place among a mesh's points, a triangle by the
// slot of its record: two kinds of number that must not be mistaken for
// each other.
using VertexIndex = int32_t;
using TriangleIndex = int32_t;

/* Clockwise with y up, each neighbour field named for the edge it lies
   across (-1: no triangle there):

                j
               / \
           ij /   \ jk
             /     \
            i ----- k
                ki

   Orientation(i, j, k) < 0. The neighbour fields lie in memory as ij, ki,
   jk. */
struct TriangleRecord {
    VertexIndex i;
    VertexIndex j;
    VertexIndex k;
    TriangleIndex ij;
    TriangleIndex ki;
    TriangleIndex jk;
    bool BTF;  // the sweep's boundary flag: some neighbour field is -1
};

// Corner c of the record in the order i, j, k, and the neighbour across the
// edge from corner e to the next (ij, jk, ki): a walk round the triangle
// reads both in step, whatever order the fields lie in.
inline VertexIndex Corner(const TriangleRecord& t, int c) { return c == 0 ? t.i : c == 1 ? t.j : t.k; }
inline TriangleIndex Across(const TriangleRecord& t, int e) { return e == 0 ? t.ij : e == 1 ? t.jk : t.ki; }

// (i, j, k) becomes (k, i, j); each neighbour field moves with its edge, so
// orientation and neighbours are kept. Three rotations give the record back.
inline void RotateTriangle(TriangleRecord& t)
{
    int32_t k = t.k;
    t.k = t.j;
    t.j = t.i;
    t.i = k;
    int32_t ij = t.ij;
    t.ij = t.ki;
    t.ki = t.jk;
    t.jk = ij;
}

inline int HasVertex(const TriangleRecord& t, int32_t v) { return t.i == v || t.j == v || t.k == v ? 1 : 0; }

// The first of ij, jk, ki (in this order) that holds neighbour, or nullptr.
inline int32_t* NeighbourField(TriangleRecord& t, int32_t neighbour)
{
    if (t.ij == neighbour) return &t.ij;
    if (t.jk == neighbour) return &t.jk;
    if (t.ki == neighbour) return &t.ki;
    return nullptr;
}

// The first of ij, jk, ki that holds oldNeighbour gets newNeighbour; nothing
// changes when none holds it. BTF is left alone.
inline void ReplaceNeighbour(TriangleRecord& t, int32_t oldNeighbour, int32_t newNeighbour)
{
    if (int32_t* field = NeighbourField(t, oldNeighbour)) *field = newNeighbour;
}

}  // namespace delmesh
