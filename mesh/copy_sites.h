#pragma once
// Which input points are one site of the plane: points
// within the tolerance of each other in both coordinates, joined in chains.
// Each algorithm merges copies by its own tolerance and keeps whichever copy
// it met first; naming every copy by its site lets meshes that kept
// different copies be compared.

#include <cstdint>
#include <vector>

namespace delmesh {

// The site of every one of the count points: the smallest index among the
// points it is joined with.
std::vector<int32_t> CopySites(const double* xs, const double* ys, int32_t count, double tolerance);

}  // namespace delmesh
