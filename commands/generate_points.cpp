/*
 * Makes a point set and writes it to a point file, the lattice drawn from a freshly seeded
 * generator and the other kinds built whole. The set is filled before the write, so a failed write
 * comes back as an error beside usable points.
 */
#include <delmesh/commands/generate_points.h>

#include <delmesh/io/point_file.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/points/random15.h>
#include <delmesh/points/random_points.h>

namespace delmesh {

CommandError GeneratePoints(PointSet& points, const std::string& path, int32_t count, uint32_t seed,
                            const std::function<void(int32_t)>& progress, WorkProgress* watch)
{
    Random15 random;
    random.Seed(seed);
    GenerateLatticePoints(points, count, random, progress, watch);
    std::string error;
    if (!WritePointFile(path, points.count, points.xs.data(), points.ys.data(), &error, watch))
        return CommandError::Failed(error);
    return {};
}

CommandError GeneratePointsOfKind(PointSet& points, const std::string& path, InputKind kind, int32_t count,
                                  uint32_t seed, const std::function<void(int32_t)>& progress, WorkProgress* watch)
{
    if (kind == InputKind::LATTICE) return GeneratePoints(points, path, count, seed, progress, watch);
    // The other kinds are built in one call that takes neither progress nor watch, so the progress
    // callback is not called for them.
    BeginWorkPhase(watch, WorkPhase::Generating, 0);
    points = MakeInput(kind, count, seed);
    std::string error;
    if (!WritePointFile(path, points.count, points.xs.data(), points.ys.data(), &error, watch))
        return CommandError::Failed(error);
    return {};
}

}  // namespace delmesh
