#pragma once
// The picture as an SVG drawing of its strokes, the vector form of what the
// window shows through a box at width x height pixels: the fill, each edge
// of the mesh once (shared edges are not drawn twice), the Voronoi diagram
// and the points' crosses, as the layers choose. Coordinates are the view's
// pixels at full precision (not rounded to whole pixels), and the drawing is
// as large as the view, so a stroke one unit wide is one pixel wide in every
// renderer, without relying on a non-scaling-stroke rule.

#include <string>

#include <delmesh/view/scene.h>
#include <delmesh/mesh/voronoi_diagram.h>

namespace delmesh {

// The elements of the drawing (no <svg> element around them).
std::string SceneSvgElements(const Scene& scene, const WorldBox& visible, int width, int height,
                             const SceneLayers& layers, const VoronoiDiagram* voronoi);
// The whole document: the elements, then extra (more elements drawn over
// them, e.g. the window's own marks).
std::string SceneSvg(const Scene& scene, const WorldBox& visible, int width, int height, const SceneLayers& layers,
                     const VoronoiDiagram* voronoi, const std::string& extra = {});

}  // namespace delmesh
