#pragma once
// The last picture the view drew, kept as data rather than pixels, so that a
// window can draw it again at any size and any zoom. The algorithms release
// their state at the end of every command, so the scene owns what it shows:
// the loaded points, or the result as a compact mesh, which is also what
// the result's files are written from afterwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/view/drawing.h>
#include <delmesh/view/scene_index.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/mesh/mesh_statistics.h>
#include <delmesh/mesh/voronoi_diagram.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

struct Scene {
    enum class Content { Nothing, Crosses, Mesh };
    Content content = Content::Nothing;
    // The box the picture maps through at the fit view.
    WorldBox box{0.0, 0.0, 0.0, 0.0};
    // The crosses' points (and no triangles), or the result.
    CompactMesh mesh;
    MeshStyle style;
    // What the legend calls the mesh; empty: named after its style.
    std::string meshName;
    // The grid over the mesh and its points, made with the result; empty
    // when whoever made the scene draws it whole (the command line).
    SceneIndex index;
    // Told before the scene changes, so that whoever reads it from another
    // thread can let go first.
    std::function<void()> beforeChange;
    // The work each point's insertion cost in the run that made the result,
    // by point of the mesh; empty when nobody counted it.
    std::vector<int64_t> work;
    // What that work counts ("flips").
    std::string workName;
    // Changes with every new picture, so that a window can tell a new result
    // from a repaint of the old one.
    uint64_t generation = 0;

    int32_t TriangleCount() const { return mesh.TriangleCount(); }
};

// A layer the user has not chosen shows as the command drew it: the sweep
// draws no crosses and no fill, the Vexa result both. Chosen, it is shown
// or hidden whatever the command drew, with the Vexa result's fill colour
// for a result drawn without fill.
enum class LayerChoice : uint8_t { AsDrawn, Shown, Hidden };

// Which parts of the picture are shown. The defaults show the picture as the
// command drew it: its crosses, its outlines, its fill; no Voronoi diagram.
struct SceneLayers {
    LayerChoice points = LayerChoice::AsDrawn;
    bool edges = true;
    LayerChoice fill = LayerChoice::AsDrawn;
    bool voronoi = false;
    // Triangles filled by the colour of this measure instead of the style's.
    std::optional<TriangleQuality> colourBy;
    // Each point coloured by the work its insertion cost.
    bool work = false;
};

// Whether the scene shows its points' crosses, and its triangles filled,
// under the layers.
bool PointsShown(const Scene& scene, const SceneLayers& layers);
bool FillShown(const Scene& scene, const SceneLayers& layers);
// The style the mesh is drawn with under the layers: with or without fill,
// the outline in the fill's colour when the edges are hidden.
MeshStyle LayeredStyle(const Scene& scene, const SceneLayers& layers);

// The scene after a load or a generation: every point as a cross, when the
// box holds any point.
void ShowCrosses(Scene& scene, const PointSet& points, SceneIndex index = {});
// The scene after a triangulation: the result in the style given, mapped
// through the box.
void ShowMesh(Scene& scene, CompactMesh mesh, const MeshStyle& style, const WorldBox& box, SceneIndex index = {});
void ShowNothing(Scene& scene);

// The scene as seen through the given box at width x height pixels; the
// scene's own box gives the picture the command drew. The Voronoi layer
// needs the scene's diagram.
void DrawScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
               const SceneLayers& layers = {}, const VoronoiDiagram* voronoi = nullptr);

}  // namespace delmesh
