#pragma once
// A plot of lines on logarithmic axes, as plain data: what the comparison
// hands to whichever front end draws it (platform/image/plot_picture).

#include <string>
#include <vector>

namespace delmesh {

struct PlotLine {
    std::string name;
    // Positive values only; the others are left out of the drawing.
    std::vector<double> xs, ys;
};

struct LogLogPlot {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<PlotLine> lines;
};

}  // namespace delmesh
