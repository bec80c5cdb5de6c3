#pragma once
// The Voronoi diagram of a Delaunay triangulation, read off its triangles:
// each triangle's circumcentre is a Voronoi vertex, each edge between two
// triangles joins their two centres, and each hull edge becomes a ray from
// its triangle's centre away from the mesh, along the edge's perpendicular
// bisector.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

struct VoronoiDiagram {
    // The vertex of triangle t: its circumcentre.
    std::vector<double> xs, ys;
    // Finite edges as the two triangles whose centres they join, each edge
    // once.
    std::vector<int32_t> edges;
    // Rays: from the centre of rayTriangles[r] in the direction
    // (rayDx[r], rayDy[r]), the outward normal of its hull edge.
    std::vector<int32_t> rayTriangles;
    std::vector<double> rayDx, rayDy;

    int32_t EdgeCount() const { return static_cast<int32_t>(edges.size() / 2); }
    int32_t RayCount() const { return static_cast<int32_t>(rayTriangles.size()); }
};

VoronoiDiagram BuildVoronoiDiagram(const CompactMesh& mesh);

}  // namespace delmesh
