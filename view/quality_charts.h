#pragma once
// A mesh's two histograms as bar charts: every angle in 10-degree bins, and
// the radius-edge ratio.

#include <vector>

#include <delmesh/mesh/mesh_statistics.h>
#include <delmesh/platform/bar_chart.h>

namespace delmesh {

std::vector<BarChart> QualityCharts(const MeshStatistics& statistics);

}  // namespace delmesh
