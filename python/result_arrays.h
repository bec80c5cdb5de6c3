#pragma once
// A finished triangulation in scipy.spatial.Delaunay's conventions, as
// tables numpy takes over without a copy. Everything is numbered by the
// input: a vertex is the position of its point in the caller's arrays, a
// triangle its place among the mesh's triangles in record order.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>
#include <delmesh/python/int_table.h>
#include <delmesh/python/result_memory.h>

namespace delmesh {

struct ResultArrays {
    // Per triangle its corners, counter-clockwise with y up (the records
    // turn clockwise).
    IntTable simplices;
    // Per triangle the triangle across the edge opposite each corner, -1 on
    // the hull.
    IntTable neighbors;
    // The hull's edges, counter-clockwise round it, one closed walk.
    IntTable hull;
    // Per point in no triangle: the point, a triangle at the vertex it
    // coincides with, that vertex (-1, -1 when it coincides with none: a
    // point given up, or every point of a set on one line).
    IntTable coplanar;
};

// xs and ys are the input's coordinates, count points, in input order;
// memory was prepared for count points.
ResultArrays ResultArraysOf(const MeshView& mesh, int32_t count, const double* xs, const double* ys,
                            ResultMemory memory);

}  // namespace delmesh
