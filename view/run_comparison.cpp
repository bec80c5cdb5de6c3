/*
 * Runs the comparison on all points, or on growing prefixes of them, and collects one entry per
 * size. SeriesSizes picks the sizes and FirstPoints copies each prefix, so the caller's points
 * stay untouched.
 */
#include <delmesh/view/run_comparison.h>

namespace delmesh {

namespace {

// The first count points with the box a load of just them would give.
PointSet FirstPoints(const PointSet& points, int32_t count)
{
    PointSet first;
    first.count = count;
    first.xs.assign(points.xs.begin(), points.xs.begin() + count);
    first.ys.assign(points.ys.begin(), points.ys.begin() + count);
    // The arrays hold one entry more than count, so readers must go by count and not by the
    // arrays' size.
    first.xs.push_back(0.0);
    first.ys.push_back(0.0);
    BoxAsLoaded(first);
    return first;
}

}  // namespace

std::vector<int32_t> SeriesSizes(int32_t count)
{
    std::vector<int32_t> sizes;
    // Counted in 64 bits, as 1,000,000,000 times ten overflows 32. For 25,000 points the sizes are
    // 1,000, 10,000 and 25,000; for exactly 10,000 the strict comparison keeps that size from
    // appearing twice.
    for (int64_t n = 1000; n < count; n *= 10) sizes.push_back(static_cast<int32_t>(n));
    if (count > 0) sizes.push_back(count);
    return sizes;
}

CommandError RunComparison(const PointSet& points, const ComparisonRequest& request,
                           std::vector<InputComparison>& comparisons)
{
    comparisons.clear();
    if (points.count == 0) return CommandError::NoPoints();
    CompareOptions options;
    options.runs = request.runs;
    options.stopRequested = request.stopRequested;
    options.work = request.work;
    if (!request.series) {
        comparisons.emplace_back();
        return CompareOnPoints(request.name, points, options, comparisons.back());
    }
    for (int32_t size : SeriesSizes(points.count)) {
        if (request.stopRequested && request.stopRequested()) break;
        InputComparison comparison;
        if (size == points.count) {
            CompareOnPoints(request.name, points, options, comparison);
        } else {
            CompareOnPoints(request.name + " (first " + std::to_string(size) + ")", FirstPoints(points, size), options,
                            comparison);
        }
        // A size stopped before it had any result leaves no empty entry.
        if (!comparison.results.empty()) comparisons.push_back(std::move(comparison));
    }
    return {};
}

}  // namespace delmesh
