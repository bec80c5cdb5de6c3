/*
 * Passes a point set to the two triangulations as bare arrays that still belong to the set, and
 * applies a run's shuffle to the set afterwards.
 */
#include <delmesh/commands/triangulate.h>

namespace delmesh {

PointArrays ArraysOf(const PointSet& points)
{
    return {points.xs.data(), points.ys.data(), points.zs.empty() ? nullptr : points.zs.data(), points.count};
}

SweepResult RunSweep(const PointSet& points, const SweepOptions& options)
{
    return TriangulateSweep(ArraysOf(points), options);
}

VexaResult RunVexa(const PointSet& points, VexaOptions options)
{
    options.box = PointBox{points.minX, points.minY, points.maxX, points.maxY};
    return TriangulateVexa(ArraysOf(points), options);
}

void TakeShuffledOrder(PointSet& points, const std::vector<int32_t>& inputIndex)
{
    auto reorder = [&](std::vector<double>& values) {
        if (values.empty()) return;
        std::vector<double> shuffled(values);
        // Entry p takes the value at inputIndex[p]: {2, 0, 1} turns {a, b, c} into {c, a, b}.
        // Entries past the index, such as the extra last one, keep their copied value.
        for (size_t p = 0; p < inputIndex.size(); ++p) shuffled[p] = values[inputIndex[p]];
        values.swap(shuffled);
    };
    reorder(points.xs);
    reorder(points.ys);
    reorder(points.zs);
}

}  // namespace delmesh
