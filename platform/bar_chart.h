#pragma once
// Counts in labelled bins, as plain data: what a histogram hands to
// whichever front end draws it (platform/image/bar_chart_picture).

#include <cstdint>
#include <string>
#include <vector>

namespace delmesh {

struct BarChart {
    std::string title;
    std::vector<std::string> labels;  // one per bar, under it
    std::vector<int64_t> counts;
};

}  // namespace delmesh
