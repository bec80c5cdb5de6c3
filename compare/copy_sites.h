#pragma once
// Which input points are one site of the plane for the comparison: points
// within the tolerance of each other in both coordinates, joined in chains.
// Each algorithm merges copies by its own tolerance and keeps whichever copy
// it met first; naming every copy by its site lets meshes that kept
// different copies be compared.

#include <cstdint>
#include <vector>

#include "points/point_set.h"

// The site of every input point: the smallest input index among the points
// it is joined with.
std::vector<int32_t> CopySites(const PointSet& points, double tolerance);
