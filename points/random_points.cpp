/*
 * Fills a point set with integer coordinates from a caller's generator, whose state moves on by
 * four draws a point. The box is set before the loop because its bounds are what
 * DrawLatticeCoordinate scales by.
 */
#include <delmesh/points/random_points.h>

namespace delmesh {

namespace {
constexpr double SCALE = 1.0 / 32767.0;
}

double DrawLatticeCoordinate(Random15& random, double minBound, double maxBound)
{
    // The two draws stand in separate statements to fix their order. With bounds of -100 and 100,
    // draws 361 and 23235 give -100 and then -70.9, cut to -70.
    double bound = random.Next() > 16383 ? maxBound : minBound;
    double m = random.Next();
    // Truncation toward zero through int, then back to double: the result is
    // an integer value and never a negative zero.
    return static_cast<double>(static_cast<int>((m * SCALE) * bound));
}

void GenerateLatticePoints(PointSet& points, int32_t count, Random15& random,
                           const std::function<void(int32_t)>& progress, WorkProgress* watch)
{
    ReleasePoints(points);
    points.count = count;
    points.xs.assign(static_cast<size_t>(count) + 1, 0.0);
    points.ys.assign(static_cast<size_t>(count) + 1, 0.0);
    points.minX = points.minY = -GENERATED_BOX;
    points.maxX = points.maxY = GENERATED_BOX;
    BeginWorkPhase(watch, WorkPhase::Generating, count);
    for (int32_t i = 0; i < count; ++i) {
        if (watch && WorkCheckDue(i)) ReportWork(watch, i);
        points.xs[i] = DrawLatticeCoordinate(random, points.minX, points.maxX);
        points.ys[i] = DrawLatticeCoordinate(random, points.minY, points.maxY);
        // True at 0 and then once every 1048576 points.
        if (progress && (i & 0xFFFFF) == 0) progress(i);
    }
}

}  // namespace delmesh
