#pragma once
// The Voronoi layer: the diagram's edges and rays in blue over the mesh,
// clipped to the part of the world in view. Segments that cannot change a
// pixel (off the drawing, or a short one drawn already) are skipped as the
// mesh's are, so a million cells redraw as fast as the triangles.

#include <delmesh/view/drawing.h>
#include <delmesh/mesh/voronoi_diagram.h>

namespace delmesh {

constexpr Pen VORONOI_PEN{PenStyle::Solid, 1, Colour{0, 0, 255}};

void DrawVoronoi(DeviceContext& dc, const VoronoiDiagram& diagram, const WorldBox& visible, int width, int height);

}  // namespace delmesh
