#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <delmesh/commands/command_error.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

// Makes count lattice points on the shared generator seeded with seed and
// writes them to path as ".pnt". The points are made and kept even when the
// file cannot be written; the error then says so. A stop through watch
// throws WorkCancelled before the file is replaced, with the set half drawn:
// a caller that can be stopped generates into a set of its own.
CommandError GeneratePoints(PointSet& points, const std::string& path, int32_t count, uint32_t seed,
                            const std::function<void(int32_t)>& progress = {}, WorkProgress* watch = nullptr);

// The same for points of another kind (point_kinds.h), drawn from the seed:
// the lattice as above, uniform or clustered points as the comparison makes
// them, each with the box a load of the file gives.
CommandError GeneratePointsOfKind(PointSet& points, const std::string& path, InputKind kind, int32_t count,
                                  uint32_t seed, const std::function<void(int32_t)>& progress = {},
                                  WorkProgress* watch = nullptr);

}  // namespace delmesh
