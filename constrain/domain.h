#pragma once
// The domain of a constrained mesh: which triangles stay. Enclosed (as
// Triangle's -p): those enclosed by segments, everything reached from the
// hull without crossing one being outside; Hull (its -c): every triangle of
// the convex hull. In both, a hole takes every triangle reached from the one
// holding its point without crossing a segment. Each flood visits a
// triangle once, so the whole marking is linear in the mesh.

#include <cstdint>
#include <string>
#include <vector>

#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/pslg/pslg.h>

namespace delmesh {

enum class MeshDomain : uint8_t { Enclosed, Hull };

struct DomainMarks {
    // One per face of the mesh (DynamicMesh::Faces()): 1 for a triangle of
    // the domain, 0 for one outside it or in a hole, a ghost or a free face.
    std::vector<uint8_t> inDomain;
    // Empty, or the first hole refused: its point outside the domain.
    std::string error;
};

DomainMarks MarkDomain(DynamicMesh& mesh, MeshDomain domain, const std::vector<PslgPoint>& holes);

}  // namespace delmesh
