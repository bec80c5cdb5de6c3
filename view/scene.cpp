#include "view/scene.h"

#include "view/voronoi_drawing.h"

namespace {

void Clear(Scene& scene, Scene::Content content)
{
    scene.content = content;
    scene.xs.clear();
    scene.ys.clear();
    scene.corners.clear();
    scene.neighbours.clear();
    scene.inputIndex.clear();
    scene.heights.clear();
    scene.crossedVertices.clear();
    scene.style = MeshStyle{};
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
        scene.xs[p] = mesh.x[p];
        scene.ys[p] = mesh.y[p];
        if (crossPlaced && mesh.IsPlaced(p)) scene.crossedVertices.push_back(p);
    }
    if (mesh.inputIndex) {
        scene.inputIndex.resize(mesh.pointCount);
        for (int32_t p = 0; p < mesh.pointCount; ++p) scene.inputIndex[p] = mesh.inputIndex[p];
    }
    if (mesh.heights) scene.heights.assign(mesh.heights, mesh.heights + mesh.pointCount);
    // Records that are no mesh triangle are left out, so the neighbour
    // fields are renumbered to the kept triangles.
    std::vector<int32_t> triangleOfRecord(mesh.recordCount, -1);
    int32_t kept = 0;
    scene.corners.reserve(3 * static_cast<size_t>(mesh.triangleCount));
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) {
        triangleOfRecord[t] = kept++;
        scene.corners.insert(scene.corners.end(), {r.i, r.j, r.k});
    });
    scene.neighbours.reserve(scene.corners.size());
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        for (int32_t field : {r.ij, r.jk, r.ki}) {
            const int32_t n = mesh.MeshNeighbour(field);
            scene.neighbours.push_back(n < 0 ? -1 : triangleOfRecord[n]);
        }
    });
}

void DrawScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
               const SceneLayers& layers, const VoronoiDiagram* voronoi)
{
    switch (scene.content) {
    case Scene::Content::Nothing:
        return;
    case Scene::Content::Crosses:
        if (layers.points)
            DrawCrosses(dc, scene.xs.data(), scene.ys.data(), nullptr, static_cast<int32_t>(scene.xs.size()), visible,
                        width, height);
        return;
    case Scene::Content::Mesh: {
        MeshStyle style = scene.style;
        if (!layers.fill) style.fill.reset();
        // Fill without edges: the outline takes the fill's colour, so that
        // neighbouring triangles still close up.
        if (!layers.edges && style.fill) style.pen = Pen{PenStyle::Solid, 1, style.fill->colour};
        if (layers.edges || style.fill)
            DrawTriangles(dc, scene.xs.data(), scene.ys.data(), scene.corners.data(), scene.TriangleCount(), style,
                          visible, width, height);
        if (layers.voronoi && voronoi) DrawVoronoi(dc, *voronoi, visible, width, height);
        if (layers.points)
            DrawCrosses(dc, scene.xs.data(), scene.ys.data(), scene.crossedVertices.data(),
                        static_cast<int32_t>(scene.crossedVertices.size()), visible, width, height);
        return;
    }
    }
}
