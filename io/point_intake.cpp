/*
 * Collects points in arrays of its own, with a box that starts as the set's box and grows with
 * them, and hands everything over in Commit. Until then the set is only read. The swap leaves the
 * set's former arrays here, so an intake serves one read.
 */
#include <delmesh/io/point_intake.h>

#include <new>

namespace delmesh {

PointIntake::PointIntake(const PointSet& points)
    : maxX(points.maxX), maxY(points.maxY), minX(points.minX), minY(points.minY)
{
}

bool PointIntake::Reserve(int64_t count, bool heights)
{
    try {
        // One element more than count, for the 0.0 that Commit appends: 10 points get room for 11.
        size_t room = static_cast<size_t>(count) + 1;
        xs.reserve(room);
        ys.reserve(room);
        if (heights) zs.reserve(room);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void PointIntake::Add(double x, double y)
{
    xs.push_back(x);
    ys.push_back(y);
    if (x > maxX) maxX = x;
    if (y > maxY) maxY = y;
    if (x < minX) minX = x;
    if (y < minY) minY = y;
}

void PointIntake::Add(double x, double y, double z)
{
    Add(x, y);
    zs.push_back(z);
}

void PointIntake::AddMany(const double* values, size_t count, int columns)
{
    const size_t first = xs.size();
    xs.resize(first + count);
    ys.resize(first + count);
    if (columns == 3) zs.resize(first + count);
    double* x = xs.data() + first;
    double* y = ys.data() + first;
    for (size_t t = 0; t < count; ++t, values += columns) {
        x[t] = values[0];
        y[t] = values[1];
        if (columns == 3) zs[first + t] = values[2];
        // Not std::max: a NaN never gets here, and the comparisons are Add's.
        if (values[0] > maxX) maxX = values[0];
        if (values[1] > maxY) maxY = values[1];
        if (values[0] < minX) minX = values[0];
        if (values[1] < minY) minY = values[1];
    }
}

bool PointIntake::Commit(PointSet& points)
{
    // What can run out of memory comes before the first change to the set; the swaps below
    // allocate nothing.
    try {
        xs.push_back(0.0);
        ys.push_back(0.0);
        if (!zs.empty()) zs.push_back(0.0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The appended element is not a point: three points make four elements and a count of 3.
    points.count = static_cast<int32_t>(xs.size() - 1);
    points.xs.swap(xs);
    points.ys.swap(ys);
    points.zs.swap(zs);
    points.maxX = maxX;
    points.maxY = maxY;
    points.minX = minX;
    points.minY = minY;
    WidenBox(points);
    return true;
}

}  // namespace delmesh
