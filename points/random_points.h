#pragma once
// Random points on the integer lattice of the square from -100 to 100.

#include <cstdint>
#include <functional>

#include <delmesh/points/point_set.h>
#include <delmesh/points/random15.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

constexpr int32_t GENERATED_POINT_COUNT = 10000000;
constexpr double GENERATED_BOX = 100.0;

// One lattice coordinate from two draws: the sign half, then the magnitude.
double DrawLatticeCoordinate(Random15& random, double minBound, double maxBound);

// Replaces the points with count fresh lattice points drawn from random (four
// draws a point: sign and magnitude of x, then of y) and sets the box to
// -100..100 without margin. progress, when given,
// is called now and then with the number of points made so far. A stop
// through watch throws WorkCancelled and leaves the set half drawn: a caller
// that can be stopped draws into a set of its own.
void GenerateLatticePoints(PointSet& points, int32_t count, Random15& random,
                           const std::function<void(int32_t)>& progress = {}, WorkProgress* watch = nullptr);

}  // namespace delmesh
