#pragma once
// The stress run: one small random point set after another, each recorded in
// "hangUp.txt" (the pass number) and "0.pnt" (its points) before it is
// triangulated, so that a set on which the triangulation fails is on disk.

#include <cstdint>
#include <string>

#include <delmesh/points/point_set.h>
#include <delmesh/points/random15.h>

namespace delmesh {

constexpr int32_t STRESS_POINT_COUNT = 50;
constexpr double STRESS_BOX = 100.0;
constexpr const char* STRESS_PASS_FILE = "hangUp.txt";
constexpr const char* STRESS_POINTS_FILE = "0.pnt";

// Gives the set its stress shape: STRESS_POINT_COUNT points (arrays one
// longer, all zero), box -100..100.
void PrepareStressPoints(PointSet& points);

// One stress coordinate: the bound chosen by the side draw, scaled by
// 1/32767 first and then by the size draw, truncated toward zero.
double DrawStressCoordinate(Random15& random, double minBound, double maxBound);

// Draws the pass's points into the prepared set (side and size of x, then of
// y, per point) and records the pass: "hangUp.txt" holds the pass number,
// "0.pnt" the points. Returns true, or false with *error naming a file that could
// not be written (the points are drawn all the same).
bool RecordStressPass(int64_t pass, PointSet& points, Random15& random, std::string* error = nullptr);

// Removes "hangUp.txt" and "0.pnt", as far as they are there.
void RemoveStressRecord();

}  // namespace delmesh
