#pragma once

#include <delmesh/check/triangulation_check.h>
#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// Judges a result through its mesh view: its points in output order, its
// mesh triangles with their neighbours; points left out must lie within the
// result's copy tolerance of a vertex. A stop asked through stop ends it by
// WorkCancelled.
CheckReport CheckMesh(const MeshView& mesh, const WorkProgress* stop = nullptr);

}  // namespace delmesh
