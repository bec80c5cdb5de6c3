#pragma once
// The convex hull the validator compares a triangulation's boundary with,
// decided by the exact orientation sign on the coordinates as given.

#include <cstdint>
#include <vector>

namespace delmesh {

// The corners of the convex hull of the points byXY lists, which must be in
// ascending x, then ascending y: counter-clockwise (y up) from the first,
// the least in x and then y. Points on an edge are no corners, and points
// at one place count once; a single corner when all coincide, two when all
// lie on one line, none for no points.
std::vector<int32_t> ConvexHullCorners(const std::vector<int32_t>& byXY, const double* xs, const double* ys);

}  // namespace delmesh
