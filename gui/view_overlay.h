#pragma once
// What is drawn over the picture to read it by: axes along the left and
// bottom edges with world coordinates, a scale bar, and a legend naming
// every colour the picture uses (the density map with its range included);
// over an empty view, how to fill it.

#include <QPainter>
#include <QStringList>

#include <delmesh/gui/scene_camera.h>
#include <delmesh/view/scene_render.h>

namespace delmesh {

void PaintViewOverlay(QPainter& painter, const Scene& scene, const SceneLayers& layers, const RenderedPicture& shown,
                      const WorldBox& visible, int width, int height);

// Where the legend and the scale bar's panel go in a view of width x height
// (empty where there is none), drawn in the font.
struct OverlayRects {
    QRect legend, scaleBar;
};
OverlayRects OverlayRectangles(const QFont& font, const Scene& scene, const SceneLayers& layers,
                               const RenderedPicture& shown, const WorldBox& visible, int width, int height);

// The room the fit view leaves the overlays: the legend's height above the
// scene, the scale bar's and the axis labels' below.
ViewRoom OverlayRoom(const Scene& scene, const SceneLayers& layers, const QFont& font = QFont());

// The legend's lines, top to bottom.
QStringList LegendLines(const Scene& scene, const SceneLayers& layers, const RenderedPicture& shown);

// The round length (1, 2 or 5 times a power of ten) nearest below limit.
double RoundLength(double limit);

}  // namespace delmesh
