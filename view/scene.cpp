/*
 * Replaces the scene's picture and draws it under the chosen layers. ShowNothing, ShowCrosses and
 * ShowMesh go through Clear, which resets the old picture before the new one is filled in;
 * DrawScene then reads the scene without changing it.
 */
#include <delmesh/view/scene.h>

#include <utility>

#include <delmesh/view/voronoi_drawing.h>
#include <delmesh/view/work_drawing.h>

namespace delmesh {

namespace {

void Clear(Scene& scene, Scene::Content content)
{
    // Comes before the first write, because a reader on another thread may still be using the mesh
    // or the index. The box is not reset here, so after ShowNothing it still holds the previous
    // picture's.
    if (scene.beforeChange) scene.beforeChange();
    scene.content = content;
    scene.mesh = CompactMesh{};
    scene.index = SceneIndex{};
    scene.style = MeshStyle{};
    scene.meshName.clear();
    scene.work.clear();
    scene.workName.clear();
    ++scene.generation;
}

}  // namespace

void ShowNothing(Scene& scene) { Clear(scene, Scene::Content::Nothing); }

void ShowCrosses(Scene& scene, const PointSet& points, SceneIndex index)
{
    // A box that holds no point has no mapping; nothing was drawn.
    if (!(points.minX <= points.maxX && points.minY <= points.maxY)) return ShowNothing(scene);
    Clear(scene, Scene::Content::Crosses);
    scene.box = {points.minX, points.minY, points.maxX, points.maxY};
    // Copies count entries rather than the whole arrays, which may hold an extra one at the end.
    scene.mesh.xs.assign(points.xs.begin(), points.xs.begin() + points.count);
    scene.mesh.ys.assign(points.ys.begin(), points.ys.begin() + points.count);
    scene.index = std::move(index);
}

void ShowMesh(Scene& scene, CompactMesh mesh, const MeshStyle& style, const WorldBox& box, SceneIndex index)
{
    // Clear also empties meshName, work and workName, so a caller that has them sets them after
    // this call. It resets scene.style too, so the style passed in must not be a reference to the
    // scene's own.
    Clear(scene, Scene::Content::Mesh);
    scene.box = box;
    scene.style = style;
    scene.mesh = std::move(mesh);
    scene.index = std::move(index);
}

bool PointsShown(const Scene& scene, const SceneLayers& layers)
{
    // An explicit choice wins; otherwise crosses show for everything but a mesh whose style did
    // not place them.
    if (layers.points != LayerChoice::AsDrawn) return layers.points == LayerChoice::Shown;
    return scene.content != Scene::Content::Mesh || scene.style.placedCrosses;
}

bool FillShown(const Scene& scene, const SceneLayers& layers)
{
    if (scene.content != Scene::Content::Mesh) return false;
    if (layers.fill != LayerChoice::AsDrawn) return layers.fill == LayerChoice::Shown;
    return scene.style.fill.has_value();
}

MeshStyle LayeredStyle(const Scene& scene, const SceneLayers& layers)
{
    MeshStyle style = scene.style;
    if (!FillShown(scene, layers))
        style.fill.reset();
    else if (!style.fill)
        style.fill = FILLED_MESH.fill;
    // Fill without edges: the outline takes the fill's colour, so that
    // neighbouring triangles still close up.
    if (!layers.edges && style.fill) style.pen = Pen{PenStyle::Solid, 1, style.fill->colour};
    return style;
}

void DrawScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
               const SceneLayers& layers, const VoronoiDiagram* voronoi)
{
    const CompactMesh& mesh = scene.mesh;
    switch (scene.content) {
    case Scene::Content::Nothing:
        return;
    case Scene::Content::Crosses:
        if (PointsShown(scene, layers))
            DrawCrosses(dc, mesh.xs.data(), mesh.ys.data(), nullptr, mesh.PointCount(), visible, width, height);
        return;
    case Scene::Content::Mesh: {
        const MeshStyle style = LayeredStyle(scene, layers);
        // With the edges hidden and no fill there is nothing of the triangles to draw, so they are
        // skipped. The order of the calls is the stacking order: the diagram goes over the
        // triangles, the crosses over both, and the work on top.
        if (layers.edges || style.fill) DrawTriangles(dc, mesh, style, visible, width, height);
        if (layers.voronoi && voronoi) DrawVoronoi(dc, *voronoi, visible, width, height);
        if (PointsShown(scene, layers))
            DrawCrosses(dc, mesh.xs.data(), mesh.ys.data(), mesh.placed.empty() ? nullptr : mesh.placed.data(),
                        mesh.PointCount(), visible, width, height);
        if (layers.work) DrawWork(dc, scene, visible, width, height);
        return;
    }
    }
}

}  // namespace delmesh
