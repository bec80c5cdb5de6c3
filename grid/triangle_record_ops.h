#pragma once
// Small operations on a GridTriangle that the insertion and the flips share.

#include "grid/grid_records.h"

// (i, j, k) becomes (k, i, j); each neighbour field moves with its edge, so
// orientation and neighbours are kept. Three rotations give the record back.
inline void RotateGridTriangle(GridTriangle& t)
{
    int32_t i = t.i, j = t.j, k = t.k;
    int32_t ij = t.ij, ki = t.ki, jk = t.jk;
    t.i = k;
    t.j = i;
    t.k = j;
    t.ij = ki;
    t.ki = jk;
    t.jk = ij;
}

inline int HasVertex(const GridTriangle& t, int32_t v) { return t.i == v || t.j == v || t.k == v ? 1 : 0; }

// The first of ij, jk, ki (in this order) that holds neighbour, or nullptr.
inline int32_t* NeighbourField(GridTriangle& t, int32_t neighbour)
{
    if (t.ij == neighbour) return &t.ij;
    if (t.jk == neighbour) return &t.jk;
    if (t.ki == neighbour) return &t.ki;
    return nullptr;
}
