#pragma once
// Both triangulations on the loaded points, through their one-call entries
// (sweep/sweep.h, vexa/vexa.h): the points as those take them, and the grid
// over the box the set was loaded with.

#include <cstdint>
#include <vector>

#include <delmesh/points/point_arrays.h>
#include <delmesh/points/point_set.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

// The points of a set as the algorithms take them.
PointArrays ArraysOf(const PointSet& points);

// The mesh reads the set's heights: keep the set where the mesh is read.
SweepResult RunSweep(const PointSet& points, const SweepOptions& options = {});

// options.box is the set's own box (a generated or edited set's may differ
// from the one a load would give). The mesh reads the set's heights.
VexaResult RunVexa(const PointSet& points, VexaOptions options);

// The points take the order a Vexa run shuffled them into, heights
// included, as the workbench's runs leave them.
void TakeShuffledOrder(PointSet& points, const std::vector<int32_t>& inputIndex);

}  // namespace delmesh
