#pragma once
// Draws bar charts with Qt's painter, one above the other: on a widget, into
// a PNG, or into an SVG file, the same drawing each time.

#include <QRectF>
#include <string>
#include <vector>

#include <delmesh/platform/bar_chart.h>
#include <delmesh/platform/image/plot_picture.h>

class QPainter;

namespace delmesh {

void PaintBarCharts(QPainter& painter, const QRectF& area, const std::vector<BarChart>& charts);

// The charts as the bytes of a PNG or SVG file of width x height pixels.
std::string RenderBarCharts(const std::vector<BarChart>& charts, PlotFormat format, int width, int height);

}  // namespace delmesh
