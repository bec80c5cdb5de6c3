#pragma once
// The points of a mesh view in the order a Hilbert curve over their box
// visits them, cell by cell of a grid with a few points to a cell: an order
// in which points near each other in the plane are near each other in the
// list. Made by a counting sort, in O(n).

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// Positions in the view, each once.
std::vector<int32_t> HilbertOrder(const MeshView& mesh);

}  // namespace delmesh
