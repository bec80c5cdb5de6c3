#pragma once
// Points as a reader collects them: they reach the set only when the whole
// file has been read, so a refused file leaves the set as it was.

#include <cstdint>
#include <string>
#include <vector>

#include <delmesh/points/point_set.h>

namespace delmesh {

class PointIntake {
public:
    // The box grows from the set's box, as ReadPointFile grows it (the caller
    // resets it first).
    explicit PointIntake(const PointSet& points);

    // Room for this many points (and their heights), so the arrays are
    // allocated once at their size. False when memory is short.
    bool Reserve(int64_t count, bool heights);

    int32_t Count() const { return static_cast<int32_t>(xs.size()); }
    // A point set counts its points in 32 bits and holds one element more.
    bool Full() const { return xs.size() >= static_cast<size_t>(INT32_MAX - 1); }

    void Add(double x, double y);
    void Add(double x, double y, double z);
    // count points whose columns (2: x y, 3: x y z) follow each other in
    // values, as Add would take them one by one.
    void AddMany(const double* values, size_t count, int columns);

    // Replaces the set's points (and heights, or none) with those read and
    // widens the box by its margin. False when memory is short; the set is
    // then unchanged.
    bool Commit(PointSet& points);

private:
    std::vector<double> xs, ys, zs;
    double maxX, maxY, minX, minY;
};

}  // namespace delmesh
