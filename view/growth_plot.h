#pragma once
// The comparison's growth plot: time per point against the number of points,
// one line per algorithm, from the inputs measured.

#include <vector>

#include "compare/compare.h"
#include "platform/log_log_plot.h"

LogLogPlot GrowthPlot(const std::vector<InputComparison>& inputs);
