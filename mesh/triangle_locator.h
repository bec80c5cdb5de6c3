#pragma once
// Finds the triangle a point lies in, fast enough to follow the pointer over
// ten million triangles: a coarse grid remembers a triangle near each cell,
// and a walk across neighbours goes from there (or from the triangle found
// last, when that is nearer) to the point. A walk in a Delaunay mesh never
// circles; should one on some other mesh do so, the search falls back to
// testing every triangle.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

class TriangleLocator {
public:
    // The mesh must outlive the locator, unchanged.
    explicit TriangleLocator(const CompactMesh& mesh);

    // The triangle that holds (x, y), on its edges included, as an index
    // into the mesh's triangles; -1 when the point lies outside the mesh.
    int32_t Locate(double x, double y);

private:
    bool Holds(int32_t t, double x, double y) const;
    int32_t StartNear(double x, double y) const;
    int32_t Scan(double x, double y) const;

    const CompactMesh& mesh;
    double minX = 0, minY = 0, cellWidth = 1, cellHeight = 1;
    int32_t columns = 0, rows = 0;
    std::vector<int32_t> cellTriangle;
    int32_t last = -1;
};

}  // namespace delmesh
