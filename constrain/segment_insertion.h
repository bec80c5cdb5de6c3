#pragma once
// Segments made edges of a Delaunay mesh that changes: each becomes a chain
// of constrained edges, the mesh around it constrained Delaunay.
//
// A segment is recovered by cavity retriangulation: the faces it crosses are
// removed and the two pseudo-polygons either side of it are triangulated
// anew, constrained Delaunay, each choosing the vertex whose circle through
// the base holds no other. A vertex exactly on a segment splits it there;
// an earlier segment crossed is split where the two meet, at a vertex
// computed in floating point and then checked exactly to lie in the two
// triangles around the crossing, so that it never lands outside its
// triangles; pieces already constrained (overlaps) are kept as they are;
// a segment given again between the same two vertices is one.

#include <cstdint>
#include <string>
#include <vector>

#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/pslg/pslg.h>

namespace delmesh {

// What the insertion resolved.
struct SegmentSummary {
    int32_t crossings = 0;        // crossings split at a new vertex
    int32_t overlaps = 0;         // segments that met an earlier one along a piece of its length
    int32_t repeated = 0;         // segments given again, ignored
    int32_t throughVertices = 0;  // vertices a segment passes through exactly, split there
    int32_t snapped = 0;          // crossings whose computed vertex failed the check, split at a vertex nearby

    // "2 crossings split, 1 overlap merged, 3 repeated segments ignored"
    std::string Text() const;
};

struct SegmentInsertion {
    SegmentSummary summary;
    // The points made at crossings, by number, in the order they were made.
    std::vector<int32_t> made;
    // Empty when every segment went in; else what was refused, naming the
    // segment (its index in the array given), and the mesh is as far as the
    // segments before it took it.
    std::string error;
};

// segments name the mesh's points by number; an end that is a copy stands
// for its vertex. A segment naming no live point, or whose ends are one
// vertex (zero length), is refused. A mesh without triangles (fewer than
// three points off one line) takes no segment: each is refused.
SegmentInsertion InsertSegments(DynamicMesh& mesh, const std::vector<PslgSegment>& segments);

// The constrained edges of the mesh, each once, as pairs of point numbers.
std::vector<int32_t> ConstrainedEdges(const DynamicMesh& mesh);

}  // namespace delmesh
