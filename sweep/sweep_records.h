#pragma once
// The two records of the sweep-line triangulation and the small operations
// every step of the sweep uses on a triangle record.

#include <cstdint>

// One input point. Vertex numbers everywhere in the sweep are positions in the
// sorted array of these records; index leads back to the caller's arrays.
struct SweepPoint {
    int32_t index;
    double x;
    double y;
};

/* One triangle, stored clockwise with y up, each neighbour field named for
   the edge it lies across (-1: no triangle there, the edge is on the
   boundary):

                j
               / \
           ij /   \ jk
             /     \
            i ----- k
                ki

   A triangle built for a new point P on the front edge from L to R is always
   (P, R, L). The neighbour fields lie in memory as ij, ki, jk. */
struct SweepTriangle {
    int32_t i;
    int32_t j;
    int32_t k;
    int32_t ij;
    int32_t ki;
    int32_t jk;
    bool BTF;  // some neighbour field is -1
};

// (i, j, k) becomes (k, i, j); each neighbour field moves with its edge.
// Three rotations give the record back unchanged.
void RotateTriangle(SweepTriangle& t);

// Sets the neighbour across the edge u-v (either order): ij for {i, j}, jk for
// {j, k}, ki for anything else without checking it; then refreshes BTF.
void LinkNeighbour(SweepTriangle& t, int32_t u, int32_t v, int32_t neighbour);

// The first of ij, jk, ki (in this order) that holds oldNeighbour gets
// newNeighbour; nothing changes when none holds it. BTF is left alone.
void ReplaceNeighbour(SweepTriangle& t, int32_t oldNeighbour, int32_t newNeighbour);

void UpdateBoundaryFlag(SweepTriangle& t);
