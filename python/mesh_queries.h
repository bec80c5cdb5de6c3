#pragma once
// What a finished result is asked after the run, on its arrays: which
// triangle holds a point (the core's locator, exact), the Voronoi vertices
// (the core's circumcentres) and each point's Voronoi region.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/mesh/triangle_locator.h>
#include <delmesh/python/array_mesh.h>

namespace delmesh {

// The result's arrays as the core's finished mesh, with the locator over
// it; kept between calls, as building the grid costs as much as a few
// thousand lookups.
class ArrayLocator {
public:
    explicit ArrayLocator(const MeshArrays& arrays);

    // The triangle holding each of count points, given as x, y in turn, its
    // edges included; -1 outside the hull or for a coordinate that is not
    // finite.
    void Locate(int64_t count, const double* xy, int32_t* found);

    const CompactMesh& Mesh() const { return mesh; }

private:
    CompactMesh mesh;
    TriangleLocator locator;
};

// The Voronoi region of each point as its Voronoi vertices (triangles)
// counter-clockwise, in one array with the start of each point's run in
// starts (count + 1 entries). A region open to infinity starts with -1 and
// goes on from the triangle at the hull's edge; a point of no triangle has
// none.
struct VoronoiRegions {
    std::vector<int32_t> starts;
    std::vector<int32_t> vertices;
};

VoronoiRegions RegionsOf(const MeshArrays& arrays);

}  // namespace delmesh
