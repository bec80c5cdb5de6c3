#include <delmesh/view/quality_charts.h>

#include <cstdio>
#include <string>
#include <utility>

namespace delmesh {

namespace {

// Each bar labelled with the lower bound of its bin (it reaches to the next
// label): the labels stay short enough to stand under every bar.
BarChart ChartOf(const QualityHistogram& histogram, std::string title)
{
    BarChart chart;
    chart.title = std::move(title);
    chart.counts = histogram.counts;
    for (size_t b = 0; b < histogram.counts.size(); ++b) {
        char label[32];
        std::snprintf(label, sizeof label, "%.3g", histogram.bounds[b]);
        chart.labels.push_back(label);
    }
    return chart;
}

}  // namespace

std::vector<BarChart> QualityCharts(const MeshStatistics& s)
{
    return {ChartOf(s.angles, "Angles (degrees)"), ChartOf(s.ratios, "Radius-edge ratio")};
}

}  // namespace delmesh
