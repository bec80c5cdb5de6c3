/*
 * Keeps a copy of what the view last showed, so that it can be drawn again at another size after
 * the algorithm's memory is gone. Each Show function replaces the whole content through Clear and
 * then fills in what its kind needs; DrawScene only reads, choosing by content.
 */
#include "app/scene.h"

namespace {

void Clear(Scene& scene, Scene::Content content)
{
    // The box is not reset here, so a function that shows something has to set it afterwards.
    scene.content = content;
    scene.xs.clear();
    scene.ys.clear();
    scene.corners.clear();
    scene.crossedVertices.clear();
    scene.style = MeshStyle{};
    // Goes up even when the same picture is shown again, so a changed number means a replacement,
    // not necessarily a different picture.
    ++scene.generation;
}

}  // namespace

void ShowNothing(Scene& scene) { Clear(scene, Scene::Content::Nothing); }

void ShowCrosses(Scene& scene, const PointSet& points)
{
    // A box that holds no point has no mapping; nothing was drawn.
    if (!(points.minX <= points.maxX && points.minY <= points.maxY)) return ShowNothing(scene);
    Clear(scene, Scene::Content::Crosses);
    scene.box = {points.minX, points.minY, points.maxX, points.maxY};
    // Copies the first count entries only, so the arrays must hold at least that many.
    scene.xs.assign(points.xs.begin(), points.xs.begin() + points.count);
    scene.ys.assign(points.ys.begin(), points.ys.begin() + points.count);
}

void ShowMesh(Scene& scene, const MeshView& mesh, const MeshStyle& style, const WorldBox& box, bool crossPlaced)
{
    Clear(scene, Scene::Content::Mesh);
    scene.box = box;
    scene.style = style;
    scene.xs.resize(mesh.pointCount);
    scene.ys.resize(mesh.pointCount);
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        // Unplaced points are copied as well, which keeps the corner indices valid without
        // renumbering.
        scene.xs[p] = mesh.x[p];
        scene.ys[p] = mesh.y[p];
        if (crossPlaced && mesh.IsPlaced(p)) scene.crossedVertices.push_back(p);
    }
    // Widened before multiplying: 800,000,000 triangles need 2,400,000,000 entries, more than an
    // int32_t holds.
    scene.corners.reserve(3 * static_cast<size_t>(mesh.triangleCount));
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        scene.corners.insert(scene.corners.end(), {r.i, r.j, r.k});
    });
}

void DrawScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height)
{
    switch (scene.content) {
    case Scene::Content::Nothing:
        return;
    case Scene::Content::Crosses:
        // No index list is given here, so the count is that of all points; the mesh case passes
        // the chosen vertices instead.
        DrawCrosses(dc, scene.xs.data(), scene.ys.data(), nullptr, static_cast<int32_t>(scene.xs.size()), visible,
                    width, height);
        return;
    case Scene::Content::Mesh:
        DrawTriangles(dc, scene.xs.data(), scene.ys.data(), scene.corners.data(), scene.TriangleCount(), scene.style,
                      visible, width, height);
        DrawCrosses(dc, scene.xs.data(), scene.ys.data(), scene.crossedVertices.data(),
                    static_cast<int32_t>(scene.crossedVertices.size()), visible, width, height);
        return;
    }
}
