#include <delmesh/view/scene_render.h>

#include <algorithm>
#include <vector>

#include <delmesh/view/density_picture.h>
#include <delmesh/view/voronoi_drawing.h>
#include <delmesh/view/work_drawing.h>

namespace delmesh {

namespace {

// Below this the window draws at once whatever the view's size: a few tens
// of thousands of strokes take a few milliseconds.
constexpr int64_t ALWAYS_STROKED = 20000;
// Pixels per item at which strokes still read as separate strokes.
constexpr int64_t PIXELS_PER_STROKE = 16;
// A mesh few enough to stroke bounds the places of the points in view (its
// corners, and copies of them), and a cross is drawn once per place: the
// copies of points cost a read each, not a stroke, so crosses follow the
// strokes rather than a density picture over them hiding the mesh (ten
// million lattice points hold 250 copies a place). Short of a set of
// nothing but copies.
constexpr int64_t MOST_COPIES_OVER_STROKES = 4000000;

// The view widened by a few pixels: a stroke starting just outside still
// reaches into it (coordinates truncate towards zero, and a cross has arms).
WorldBox Widened(const WorldBox& visible, int width, int height, double pixels)
{
    // With 100 world units across 1000 pixels, 5 pixels widen the view by 0.5 on each side. The
    // lower bound of 1 keeps a view of zero size from dividing by zero.
    const double dx = (visible.maxX - visible.minX) / std::max(width, 1) * pixels;
    const double dy = (visible.maxY - visible.minY) / std::max(height, 1) * pixels;
    return {visible.minX - dx, visible.minY - dy, visible.maxX + dx, visible.maxY + dy};
}

constexpr double SLACK_PIXELS = CROSS_ARM + 2;

// Outlines over triangles coloured by a measure: grey, so that they do not
// read as part of the colour map.
constexpr Pen QUALITY_OUTLINE{PenStyle::Solid, 1, Colour{90, 90, 90}};

// The numbers come out cell by cell, not ascending, so callers sort them. Each item is filed under
// one cell at most, so none appears twice.
std::vector<int32_t> Collect(const CellItems& cells, const IndexGrid& grid, const CellRange& range)
{
    std::vector<int32_t> found;
    found.reserve(static_cast<size_t>(ItemsIn(cells, grid, range)));
    VisitCells(cells, grid, range, [&](double, double, const int32_t* items, const uint32_t*, int32_t count) {
        found.insert(found.end(), items, items + count);
    });
    return found;
}

// An empty mesh passes without a grid, as there is nothing to look up. Points without a grid fail,
// and callers then count or draw the whole scene.
bool HasIndex(const Scene& scene) { return scene.index.grid.columns > 0 || scene.mesh.xs.empty(); }

}  // namespace

bool FewEnoughToStroke(int64_t items, int width, int height)
{
    // Widened to 64 bits before multiplying, so large views cannot overflow. A 1000 by 800 view
    // allows 800000 / 16 = 50000 strokes; a 400 by 300 one would allow 7500, so the floor of 20000
    // applies.
    const int64_t pixels = static_cast<int64_t>(std::max(width, 0)) * std::max(height, 0);
    return items <= std::max(ALWAYS_STROKED, pixels / PIXELS_PER_STROKE);
}

int64_t TrianglesAround(const Scene& scene, const WorldBox& visible)
{
    const SceneIndex& index = scene.index;
    if (!HasIndex(scene)) return scene.TriangleCount();
    return index.TrianglesAround(visible);
}

int64_t PointsAround(const Scene& scene, const WorldBox& visible)
{
    const SceneIndex& index = scene.index;
    if (!HasIndex(scene)) return scene.mesh.PointCount();
    return index.PointsAround(visible);
}

bool RenderScene(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height,
                 const SceneLayers& layers, const VoronoiDiagram* voronoi, const std::function<bool()>& stop,
                 RenderedPicture* shown, const QualityColours* quality)
{
    RenderedPicture picture;
    if (shown) *shown = picture;
    if (scene.content == Scene::Content::Nothing) return true;
    const bool workShown = layers.work && scene.content == Scene::Content::Mesh && !scene.work.empty();
    if (!HasIndex(scene)) {
        DrawScene(dc, scene, visible, width, height, layers, voronoi);
        if (workShown) picture.mostWork = MostWork(scene);
        if (shown) *shown = picture;
        return true;
    }
    const CompactMesh& mesh = scene.mesh;
    const SceneIndex& index = scene.index;
    const WorldBox around = Widened(visible, width, height, SLACK_PIXELS);
    const bool isMesh = scene.content == Scene::Content::Mesh;

    const MeshStyle style = LayeredStyle(scene, layers);
    if (!isMesh) quality = nullptr;
    const bool meshShown = isMesh && (layers.edges || style.fill || quality);
    const bool pointsShown = PointsShown(scene, layers);

    // One density picture at most: the mesh's when it is shown, else the
    // points'; the points' crosses over a mesh's density would hide it.
    if (meshShown) {
        if (FewEnoughToStroke(index.TrianglesAround(around), width, height)) {
            const std::vector<int32_t> ids = TrianglesNear(index, around);
            if (stop && stop()) return false;
            if (quality) {
                DrawQualityTriangles(dc, mesh, *quality, ids,
                                     layers.edges ? std::optional<Pen>(QUALITY_OUTLINE) : std::nullopt, visible, width,
                                     height);
            } else {
                DrawTriangleList(dc, mesh, ids.data(), ids.size(), style, visible, width, height);
            }
            picture.mesh = LayerDetail::Strokes;
        } else if (quality) {
            if (!PaintQualityDensity(dc, index, mesh, *quality, visible, width, height, stop)) return false;
            picture.mesh = LayerDetail::Density;
        } else {
            DensityCounts counts;
            counts.width = width;
            counts.height = height;
            if (!CountTriangles(index, mesh, visible, style.clusterThreshold, counts, stop)) return false;
            if (stop && stop()) return false;
            PaintDensity(dc, counts);
            picture.mesh = LayerDetail::Density;
            picture.mostPerPixel = counts.most;
        }
    }
    if (picture.mesh != LayerDetail::Density && layers.voronoi && voronoi && isMesh) {
        if (stop && stop()) return false;
        DrawVoronoi(dc, *voronoi, visible, width, height);
        picture.voronoi = true;
    }
    if (pointsShown) {
        const int64_t pointsAround = index.PointsAround(around);
        if (FewEnoughToStroke(pointsAround, width, height) ||
            (picture.mesh == LayerDetail::Strokes && pointsAround <= MOST_COPIES_OVER_STROKES)) {
            std::vector<int32_t> ids = Collect(index.Points(), index.grid, CellsAround(index.grid, around, 0));
            std::sort(ids.begin(), ids.end());
            if (stop && stop()) return false;
            DrawCrossList(dc, mesh, ids.data(), ids.size(), visible, width, height);
            picture.points = LayerDetail::Strokes;
        } else if (picture.mesh != LayerDetail::Density) {
            DensityCounts counts;
            counts.width = width;
            counts.height = height;
            if (!CountPoints(index, mesh, visible, counts, stop)) return false;
            if (stop && stop()) return false;
            PaintDensity(dc, counts);
            picture.points = LayerDetail::Density;
            picture.mostPerPixel = counts.most;
        }
    }
    if (quality && picture.mesh != LayerDetail::Hidden) {
        picture.quality = true;
        picture.measure = quality->quality;
        picture.low = quality->low;
        picture.high = quality->high;
        picture.logarithmic = quality->logarithmic;
    }
    if (workShown) {
        if (stop && stop()) return false;
        DrawWork(dc, scene, visible, width, height);
        picture.mostWork = MostWork(scene);
    }
    if (shown) *shown = picture;
    return true;
}

}  // namespace delmesh
