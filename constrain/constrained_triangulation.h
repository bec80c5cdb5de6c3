#pragma once
// The constrained Delaunay triangulation of a planar straight-line graph,
// in one call.
//
//     delmesh::Pslg pslg;                 // vertices, segments, hole points
//     delmesh::ConstrainedResult result = delmesh::TriangulateConstrained(pslg);
//     if (!result.error.empty()) { /* refused: result.error says why */ }
//     for (const delmesh::TriangleRecord& t : result.mesh.triangles) {
//         // t.i, t.j, t.k: rows of result.mesh.xs / ys, clockwise with y up;
//         // result.constrainedSides says which of its edges are segments.
//     }
//
// Either algorithm makes the Delaunay triangulation of the vertices; the
// segments are then inserted into it (segment_insertion.h) and the domain
// cut out (domain.h). The mesh's points are the graph's vertices in its
// order (copies among them lie in no triangle), then the vertices made
// where segments cross, in the order they were made.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/constrain/domain.h>
#include <delmesh/constrain/segment_insertion.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/pslg/pslg.h>

namespace delmesh {

enum class DelaunayAlgorithm : uint8_t { Sweep, Vexa };

struct ConstrainedOptions {
    DelaunayAlgorithm algorithm = DelaunayAlgorithm::Sweep;
    MeshDomain domain = MeshDomain::Enclosed;
    // The Vexa shuffle's seed; nullopt: that triangulation's fixed default.
    std::optional<uint32_t> vexaSeed;
    // Also keep the whole hull's triangulation with the domain marked (the
    // form the exact judge of check/ takes).
    bool keepHull = false;
};

// Bits of ConstrainedResult::constrainedSides: a triangle's edges i-j, j-k
// and k-i.
constexpr uint8_t SIDE_IJ = 1, SIDE_JK = 2, SIDE_KI = 4;

struct ConstrainedResult {
    // Empty when the graph was triangulated; else the fault, naming the
    // segment or hole, and the result holds nothing else.
    std::string error;
    // The domain's triangles; a neighbour across the domain's boundary is -1.
    CompactMesh mesh;
    std::vector<uint8_t> constrainedSides;  // one per triangle of mesh
    // The segments as split: the constrained edges, pairs of rows.
    std::vector<int32_t> segments;
    int32_t inputVertices = 0;
    SegmentSummary summary;
    // With keepHull: the whole hull, with one flag per triangle.
    CompactMesh hull;
    std::vector<uint8_t> inDomain;
    // Wall seconds of the Delaunay run (with the mesh that changes made
    // from it), of the constraints (insertion, domain, the meshes out), and
    // of the segments' insertion alone.
    double delaunaySeconds = 0.0, constraintSeconds = 0.0, insertionSeconds = 0.0;
};

ConstrainedResult TriangulateConstrained(const Pslg& pslg, const ConstrainedOptions& options = {});

}  // namespace delmesh
