#pragma once
// A mesh's two histograms as bar charts: every angle in 10-degree bins, and
// the radius-edge ratio.

#include <vector>

#include "mesh/mesh_statistics.h"
#include "platform/bar_chart.h"

std::vector<BarChart> QualityCharts(const MeshStatistics& statistics);
