#include <delmesh/view/work_drawing.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <delmesh/view/density_picture.h>
#include <delmesh/view/screen_coord.h>

namespace delmesh {

namespace {
// Marks shrink as more of them share the view, so that each still reads.
int MarkSize(size_t lit) { return lit < 20000 ? 5 : lit < 100000 ? 3 : 1; }
}  // namespace

int64_t MostWork(const Scene& scene)
{
    if (scene.work.empty()) return -1;
    return *std::max_element(scene.work.begin(), scene.work.end());
}

Colour WorkColour(int64_t work, int64_t most)
{
    // On a logarithmic scale, as the density is: most points cost little
    // and a few a lot, and both should show.
    if (most <= 0 || work <= 0) return DensityColour(0.0);
    return DensityColour(std::log1p(static_cast<double>(work)) / std::log1p(static_cast<double>(most)));
}

void DrawWork(DeviceContext& dc, const Scene& scene, const WorldBox& visible, int width, int height)
{
    const CompactMesh& mesh = scene.mesh;
    if (scene.work.size() != static_cast<size_t>(mesh.PointCount()) || width <= 0 || height <= 0) return;
    const int64_t most = MostWork(scene);
    // The costliest point of each pixel stands for it.
    std::vector<int64_t> top(static_cast<size_t>(width) * static_cast<size_t>(height), -1);
    const double rangeX = visible.maxX - visible.minX, rangeY = visible.maxY - visible.minY;
    for (int32_t p = 0; p < mesh.PointCount(); ++p) {
        if (!mesh.placed.empty() && mesh.placed[static_cast<size_t>(p)] == 0) continue;
        const int x = ScreenCoord(mesh.xs[p], visible.minX, rangeX, width);
        const int y = height - ScreenCoord(mesh.ys[p], visible.minY, rangeY, height);
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        int64_t& at = top[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
        at = std::max(at, scene.work[static_cast<size_t>(p)]);
    }
    std::vector<std::pair<int64_t, int32_t>> lit;
    for (size_t i = 0; i < top.size(); ++i)
        if (top[i] >= 0) lit.emplace_back(top[i], static_cast<int32_t>(i));
    std::sort(lit.begin(), lit.end());
    const int size = MarkSize(lit.size()), half = size / 2;
    for (const auto& [work, pixel] : lit) {
        const int x = pixel % width, y = pixel / width;
        dc.FillRect({x - half, y - half, x - half + size, y - half + size}, Brush{WorkColour(work, most)});
    }
}

}  // namespace delmesh
