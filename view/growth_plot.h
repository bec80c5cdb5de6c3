#pragma once
// The comparison's growth plot: time per point against the number of points,
// one line per algorithm, from the inputs measured.

#include <vector>

#include <delmesh/compare/compare.h>
#include <delmesh/platform/log_log_plot.h>

namespace delmesh {

LogLogPlot GrowthPlot(const std::vector<InputComparison>& inputs);

}  // namespace delmesh
