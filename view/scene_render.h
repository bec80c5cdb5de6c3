#pragma once
// The workbench's picture of the scene at any size of result: what lies in
// view is read through the scene's index; where there are more items in view
// than strokes a person could tell apart (or than can be drawn in a frame),
// they are shown by their density per pixel instead, and as soon as they
// are few enough, as the strokes the commands draw. A picture that shows
// strokes only is the one DrawScene draws, pixel for pixel.

#include <cstdint>
#include <functional>

#include <delmesh/mesh/voronoi_diagram.h>
#include <delmesh/view/quality_colours.h>
#include <delmesh/view/scene.h>

namespace delmesh {

// How a layer of the picture came out.
enum class LayerDetail { Hidden, Strokes, Density };

// What a picture shows, for its legend.
struct RenderedPicture {
    LayerDetail mesh = LayerDetail::Hidden;
    LayerDetail points = LayerDetail::Hidden;
    bool voronoi = false;
    // The density map's top: items per pixel of the most crowded pixel.
    uint32_t mostPerPixel = 0;
    // The triangles' colours, when they stand for a measure: the scale.
    bool quality = false;
    TriangleQuality measure = TriangleQuality::MinimumAngle;
    double low = 0.0, high = 0.0;
    bool logarithmic = false;
    // The work layer's top (the most work any point cost), -1 when it is
    // not shown.
    int64_t mostWork = -1;
};

// The level-of-detail switch: items in view few enough to be drawn one by
// one in a view of width x height pixels.
bool FewEnoughToStroke(int64_t items, int width, int height);

// What a picture of the view would read: triangles (with the large ones)
// and points in the cells around it.
int64_t TrianglesAround(const Scene& scene, const WorldBox& visible);
int64_t PointsAround(const Scene& scene, const WorldBox& visible);

// Draws the picture; false, leaving it unfinished, when stop said so. A
// scene without an index is drawn whole, as DrawScene draws it. With
// quality colours (the layers' colourBy) the triangles are filled by their
// measure, and where they are too many to draw, each pixel shows the mean
// of the triangles in it.
bool RenderScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
                 const SceneLayers& layers, const VoronoiDiagram* voronoi, const std::function<bool()>& stop = {},
                 RenderedPicture* shown = nullptr, const QualityColours* quality = nullptr);

}  // namespace delmesh
