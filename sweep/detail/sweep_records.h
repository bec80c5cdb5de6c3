#pragma once
// The two records of the sweep-line triangulation and the small operations
// every step of the sweep uses on a triangle record.

#include <cstdint>

#include <delmesh/mesh/triangle_record.h>

namespace delmesh {

// One input point. Vertex numbers everywhere in the sweep are positions in the
// sorted array of these records; index leads back to the caller's arrays.
struct SweepPoint {
    int32_t index;
    double x;
    double y;
};

// The triangle record (see mesh/triangle_record.h for its winding). A
// triangle built for a new point P on the front edge from L to R is always
// (P, R, L).
using SweepTriangle = TriangleRecord;

// Sets the neighbour across the edge u-v (either order): ij for {i, j}, jk for
// {j, k}, ki for anything else without checking it; then refreshes BTF.
void LinkNeighbour(SweepTriangle& t, int32_t u, int32_t v, int32_t neighbour);

void UpdateBoundaryFlag(SweepTriangle& t);

}  // namespace delmesh
