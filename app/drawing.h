#pragma once
// Everything the workbench shows, drawn with straight lines: points as small
// crosses, the sweep-line triangulation as red outlines, the Vexa
// triangulation as green triangles outlined in red. World coordinates map to
// pixels through the box of the point set, y turned upside down: minX goes to
// column 0 and maxX to column width, maxY to row 0 and minY to row height.
// Crosses are placed through single precision, triangle corners through
// double, so the two can differ by a pixel.

#include <cstdint>

#include "geometry/point_set.h"
#include "platform/device_context.h"

class SweepTriangulation;
class VexaTriangulation;

constexpr Pen TRIANGLE_PEN{PenStyle::Solid, 1, RED};
constexpr Brush TRIANGLE_BRUSH{GREEN};
constexpr Pen CLUSTER_PEN{PenStyle::Solid, 1, BLACK};
constexpr int CROSS_ARM = 3;

// Two segments in the current pen: across, then up and down.
void DrawCross(DeviceContext& dc, int px, int py);

// Every point of the set as a cross in the current pen. A box that holds no
// point (the empty box) has no mapping, so nothing is drawn then.
void DrawPointCrosses(DeviceContext& dc, const PointSet& points, int width, int height);

void DrawSweepTriangles(DeviceContext& dc, const SweepTriangulation& sweep, double minX, double minY, double maxX,
                        double maxY, int width, int height);

// Triangles with a corner at the super-triangle are left out, so the drawing
// covers only the hull of the input points.
void DrawGridTriangles(DeviceContext& dc, const VexaTriangulation& vexa, double minX, double minY, double maxX,
                       double maxY, int width, int height);

// A cross on each of the first count point records the run kept; given-up
// points get none.
void DrawGridPoints(DeviceContext& dc, const VexaTriangulation& vexa, double minX, double minY, double maxX,
                    double maxY, int width, int height, int32_t count);

// The short triangles of the sweep-line triangulation, those whose three
// edges are all shorter than threshold, as black outlines.
void DrawClusters(DeviceContext& dc, const SweepTriangulation& sweep, double threshold, double minX, double minY,
                  double maxX, double maxY, int width, int height);
