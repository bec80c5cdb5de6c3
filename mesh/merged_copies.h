#pragma once
// How many points of a result were merged as copies of another: points
// within the result's copy tolerance of a vertex that are no vertex
// themselves. Both algorithms merge copies silently as they run; every
// front end that reports a result says how many, so that a run that lost
// points to a wide tolerance is never mistaken for one that kept them all.

#include <cstdint>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

struct MergedCopies {
    int32_t merged = 0;  // points left out as copies (placed, in no triangle)
    // The sites they merged into; 1 with merged > 0 means that every point
    // fell onto one.
    int32_t sites = 0;
};

// With triangles, the placed points no triangle uses; without, which points
// the copy tolerance joins (a set of collinear points keeps no vertex yet
// merged none).
MergedCopies CountMergedCopies(const MeshView& mesh);

}  // namespace delmesh
