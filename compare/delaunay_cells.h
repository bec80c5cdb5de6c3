#pragma once
// A triangulation reduced to what every correct Delaunay triangulation of
// the same points shares: its cells. Triangles whose shared edge has the far
// corner exactly on the circle are joined into one cell, so the diagonals an
// algorithm chose inside a cocircular group (the squares of a grid) no
// longer matter; corners are named by their copy site, so neither does which
// copy of a point an algorithm kept.

#include <array>
#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

struct DelaunayCells {
    // Cells of three sites, each sorted, the list sorted.
    std::vector<std::array<int32_t, 3>> triangles;
    // Cells of four or more sites (cocircular groups), likewise sorted.
    std::vector<std::vector<int32_t>> groups;
    // Triangles with two corners on one site: the algorithm kept two copies
    // that the comparison takes for one point. They belong to no cell.
    int64_t collapsed = 0;

    bool SameCells(const DelaunayCells& other) const { return triangles == other.triangles && groups == other.groups; }
};

// sites: the site of every input point (CopySites); the mesh's coordinates
// decide the circles. A stop asked through stop ends it by WorkCancelled.
DelaunayCells CellsOf(const MeshView& mesh, const std::vector<int32_t>& sites, const WorkProgress* stop = nullptr);

}  // namespace delmesh
