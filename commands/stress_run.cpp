/*
 * Prepares, draws and records the small random point sets of the stress run. The set must be
 * prepared first, because drawing takes its count and range from the set's own count and box, and
 * the box is not recomputed afterwards.
 */
#include <delmesh/commands/stress_run.h>

#include <cstdio>

#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/point_file.h>
#include <delmesh/io/text_file_writer.h>

namespace delmesh {

void PrepareStressPoints(PointSet& points)
{
    ReleasePoints(points);
    points.count = STRESS_POINT_COUNT;
    points.xs.assign(STRESS_POINT_COUNT + 1, 0.0);
    points.ys.assign(STRESS_POINT_COUNT + 1, 0.0);
    points.minX = points.minY = -STRESS_BOX;
    points.maxX = points.maxY = STRESS_BOX;
}

double DrawStressCoordinate(Random15& random, double minBound, double maxBound)
{
    // Each coordinate takes two draws, side then size. With bounds -100 and 100, side 20000 picks
    // 100, and size 16384 gives about 50.0015, cut to 50.
    int side = random.Next();
    double bound = side > 16383 ? maxBound : minBound;
    int size = random.Next();
    // Through int, so a product between -1 and 0 becomes 0, never -0.
    return static_cast<double>(static_cast<int>((bound * (1.0 / 32767.0)) * size));
}

bool RecordStressPass(int64_t pass, PointSet& points, Random15& random, std::string* error)
{
    // The draws come before the writes, so a failed write still moves the generator on by a full
    // pass.
    for (int32_t j = 0; j < points.count; ++j) {
        points.xs[j] = DrawStressCoordinate(random, points.minX, points.maxX);
        points.ys[j] = DrawStressCoordinate(random, points.minY, points.maxY);
    }
    std::string passLine;
    AppendInt(passLine, pass);
    passLine += " \n";
    if (!WriteTextFile(STRESS_PASS_FILE, passLine, error)) return 0;
    return WritePointFile(STRESS_POINTS_FILE, points.count, points.xs.data(), points.ys.data(), error);
}

void RemoveStressRecord()
{
    std::remove(STRESS_PASS_FILE);
    std::remove(STRESS_POINTS_FILE);
}

}  // namespace delmesh
