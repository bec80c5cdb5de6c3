#pragma once
// Everything the workbench shows, drawn with straight lines: points as small
// crosses, the sweep-line triangulation as red outlines, the Vexa
// triangulation as green triangles outlined in red, clusters as black
// outlines. World coordinates map to
// pixels through the box of the point set, y turned upside down: minX goes to
// column 0 and maxX to column width, maxY to row 0 and minY to row height.
// Crosses are placed through single precision, triangle corners through
// double, so the two can differ by a pixel.

#include <cstdint>
#include <optional>

#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/platform/device_context.h>

namespace delmesh {

constexpr Pen TRIANGLE_PEN{PenStyle::Solid, 1, RED};
constexpr Brush TRIANGLE_BRUSH{GREEN};
constexpr Pen CLUSTER_PEN{PenStyle::Solid, 1, BLACK};
constexpr int CROSS_ARM = 3;

// How a mesh is drawn: outlines in pen, or filled with fill and outlined;
// with a cluster threshold only the triangles whose three edges are all
// shorter than it; with placedCrosses a cross on every point the result
// placed (given-up points get none), in the pen the drawing started with.
struct MeshStyle {
    Pen pen = TRIANGLE_PEN;
    std::optional<Brush> fill;
    std::optional<double> clusterThreshold;
    bool placedCrosses = false;
};
// The sweep-line result, the Vexa result and the clusters.
constexpr MeshStyle OUTLINED_MESH{TRIANGLE_PEN, std::nullopt, std::nullopt, false};
constexpr MeshStyle FILLED_MESH{TRIANGLE_PEN, TRIANGLE_BRUSH, std::nullopt, true};
MeshStyle ClusterStyle(double threshold);

// The box every drawing maps through: the point set's.
struct WorldBox {
    double minX, minY, maxX, maxY;
};

// Two segments in the current pen: across, then up and down.
void DrawCross(DeviceContext& dc, int px, int py);

// The points xs[i], ys[i] for i in 0 .. count as crosses, mapped through the
// box, leaving out each point whose placed flag is 0 when flags are given. A
// point whose pixel already has its cross is not drawn again.
void DrawCrosses(DeviceContext& dc, const double* xs, const double* ys, const uint8_t* placed, int32_t count,
                 const WorldBox& box, int width, int height);

// The triangles of a mesh in the given style. Triangles wholly off the
// drawing, and outline segments already drawn, are skipped: neither would
// change a pixel.
void DrawTriangles(DeviceContext& dc, const CompactMesh& mesh, const MeshStyle& style, const WorldBox& box, int width,
                   int height);

// The same, for the triangles (or points) named in ascending order only: a
// part of the picture that holds every one that can change a pixel draws
// exactly what the whole does.
void DrawTriangleList(DeviceContext& dc, const CompactMesh& mesh, const int32_t* triangles, size_t count,
                      const MeshStyle& style, const WorldBox& box, int width, int height);
void DrawCrossList(DeviceContext& dc, const CompactMesh& mesh, const int32_t* points, size_t count, const WorldBox& box,
                   int width, int height);

}  // namespace delmesh
