#include "view/scene.h"

#include <utility>

#include "view/voronoi_drawing.h"
#include "view/work_drawing.h"

namespace {

void Clear(Scene& scene, Scene::Content content)
{
    if (scene.beforeChange) scene.beforeChange();
    scene.content = content;
    scene.mesh = CompactMesh{};
    scene.index = SceneIndex{};
    scene.style = MeshStyle{};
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
    scene.mesh.xs.assign(points.xs.begin(), points.xs.begin() + points.count);
    scene.mesh.ys.assign(points.ys.begin(), points.ys.begin() + points.count);
    scene.index = std::move(index);
}

void ShowMesh(Scene& scene, CompactMesh mesh, const MeshStyle& style, const WorldBox& box, SceneIndex index)
{
    Clear(scene, Scene::Content::Mesh);
    scene.box = box;
    scene.style = style;
    scene.mesh = std::move(mesh);
    scene.index = std::move(index);
}

void DrawScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
               const SceneLayers& layers, const VoronoiDiagram* voronoi)
{
    const CompactMesh& mesh = scene.mesh;
    switch (scene.content) {
    case Scene::Content::Nothing:
        return;
    case Scene::Content::Crosses:
        if (layers.points)
            DrawCrosses(dc, mesh.xs.data(), mesh.ys.data(), nullptr, mesh.PointCount(), visible, width, height);
        return;
    case Scene::Content::Mesh: {
        MeshStyle style = scene.style;
        if (!layers.fill) style.fill.reset();
        // Fill without edges: the outline takes the fill's colour, so that
        // neighbouring triangles still close up.
        if (!layers.edges && style.fill) style.pen = Pen{PenStyle::Solid, 1, style.fill->colour};
        if (layers.edges || style.fill) DrawTriangles(dc, mesh, style, visible, width, height);
        if (layers.voronoi && voronoi) DrawVoronoi(dc, *voronoi, visible, width, height);
        if (layers.points && style.placedCrosses)
            DrawCrosses(dc, mesh.xs.data(), mesh.ys.data(), mesh.placed.empty() ? nullptr : mesh.placed.data(),
                        mesh.PointCount(), visible, width, height);
        if (layers.work) DrawWork(dc, scene, visible, width, height);
        return;
    }
    }
}
