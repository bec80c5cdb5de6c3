#pragma once
// The last picture the view drew, kept as data rather than pixels, so that a
// window can draw it again at any size and any zoom. The algorithms release
// their state at the end of every command, so the scene holds its own copy of
// the points and triangles it shows.

#include <cstdint>
#include <vector>

#include "view/drawing.h"
#include "points/point_set.h"
#include "mesh/mesh_view.h"
#include "mesh/voronoi_diagram.h"

struct Scene {
    enum class Content { Nothing, Crosses, Mesh };
    Content content = Content::Nothing;
    // The box the picture maps through at the fit view.
    WorldBox box{0.0, 0.0, 0.0, 0.0};
    // The crosses' points, or the mesh vertices in output order.
    std::vector<double> xs, ys;
    // Three corners per mesh triangle, in record order, and the triangles
    // across their edges ij, jk, ki (-1 on the hull), numbered the same way.
    std::vector<int32_t> corners;
    std::vector<int32_t> neighbours;
    // Where each mesh vertex stood in the input, when the result reordered
    // the points, and the input's heights by that position, when it had any:
    // what a mesh file needs to list the vertices as they were given.
    std::vector<int32_t> inputIndex;
    std::vector<double> heights;
    MeshStyle style;
    // The Vexa picture puts a cross on every point it placed; given-up points
    // are left out of the list.
    std::vector<int32_t> crossedVertices;
    // Changes with every new picture, so that a window can tell a new result
    // from a repaint of the old one.
    uint64_t generation = 0;

    int32_t TriangleCount() const { return static_cast<int32_t>(corners.size() / 3); }
    TriangleArrays Triangles() const
    {
        return {xs.data(), ys.data(), corners.data(), neighbours.data(), TriangleCount()};
    }
};

// Which parts of the picture are shown. The defaults show the picture as the
// command drew it: its crosses, its outlines, its fill; no Voronoi diagram.
struct SceneLayers {
    bool points = true;
    bool edges = true;
    bool fill = true;
    bool voronoi = false;
};

// The scene after a load or a generation: every point as a cross, when the
// box holds any point.
void ShowCrosses(Scene& scene, const PointSet& points);
// The scene after a triangulation: the mesh triangles in the style given,
// with crosses on the placed points when asked.
void ShowMesh(Scene& scene, const MeshView& mesh, const MeshStyle& style, const WorldBox& box, bool crossPlaced);
void ShowNothing(Scene& scene);

// The scene as seen through the given box at width x height pixels; the
// scene's own box gives the picture the command drew. The Voronoi layer
// needs the scene's diagram.
void DrawScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
               const SceneLayers& layers = {}, const VoronoiDiagram* voronoi = nullptr);
