#pragma once
// Draws a log-log plot with Qt's painter: on a widget, into a PNG, or into an
// SVG file (QSvgGenerator), the same drawing each time.

#include <QRectF>
#include <functional>
#include <string>

#include <delmesh/platform/log_log_plot.h>

class QPainter;

namespace delmesh {

void PaintLogLogPlot(QPainter& painter, const QRectF& area, const LogLogPlot& plot);

enum class PlotFormat { Png, Svg };

// By the extension, ".png" or ".svg" (any case); false for any other.
bool PlotFormatForPath(const std::string& path, PlotFormat& format);

// The plot as the bytes of a PNG or SVG file of width x height pixels.
// The bytes of a PNG or SVG file of width x height pixels that paint draws
// on (the SVG titled title).
std::string RenderPicture(PlotFormat format, int width, int height, const std::string& title,
                          const std::function<void(QPainter&, const QRectF&)>& paint);

std::string RenderLogLogPlot(const LogLogPlot& plot, PlotFormat format, int width, int height);

}  // namespace delmesh
