/*
 * Builds the growth plot one algorithm at a time: it gathers a pair of point count and time per
 * point from each usable result, sorts the pairs and splits them into a line's coordinates.
 */
#include <delmesh/view/growth_plot.h>

#include <algorithm>
#include <utility>

namespace delmesh {

LogLogPlot GrowthPlot(const std::vector<InputComparison>& inputs)
{
    LogLogPlot plot;
    plot.title = "Time per point against the number of points (median of the runs)";
    plot.xLabel = "points";
    plot.yLabel = "nanoseconds per point";
    for (CompareAlgorithm algorithm :
         {CompareAlgorithm::Sweep, CompareAlgorithm::Vexa, CompareAlgorithm::Cgal, CompareAlgorithm::CgalRandom}) {
        std::vector<std::pair<double, double>> points;
        // Results without runs and inputs without points are passed over, which also keeps the
        // division from zero. A median of 0.5 seconds over 1,000,000 points becomes 500
        // nanoseconds.
        for (const InputComparison& input : inputs)
            for (const AlgorithmResult& r : input.results)
                if (r.algorithm == algorithm && r.runs > 0 && input.points > 0)
                    points.emplace_back(input.points, r.total.median * 1e9 / input.points);
        if (points.empty()) continue;
        // Left to right, whatever order the inputs came in.
        std::stable_sort(points.begin(), points.end());
        PlotLine line;
        line.name = CompareAlgorithmName(algorithm);
        for (const auto& [n, t] : points) {
            line.xs.push_back(n);
            line.ys.push_back(t);
        }
        plot.lines.push_back(std::move(line));
    }
    return plot;
}

}  // namespace delmesh
