#include "view/density_picture.h"

#include <algorithm>
#include <cmath>

#include "mesh/clustering.h"

namespace {

constexpr double PLACE_STEPS = 65536.0;

// The perceptual map of nine evenly spaced stops, dark to light, readable in
// grey and by the colour-blind; between stops, straight blends.
constexpr Colour STOPS[] = {{68, 1, 84},    {71, 44, 122}, {59, 82, 139},  {44, 114, 142}, {33, 145, 140},
                            {40, 174, 128}, {94, 201, 98}, {173, 220, 48}, {253, 231, 37}};
constexpr int STOP_COUNT = sizeof(STOPS) / sizeof(STOPS[0]);

void FindMost(DensityCounts& counts)
{
    counts.most = 0;
    for (uint32_t n : counts.counts) counts.most = std::max(counts.most, n);
}

void Reset(DensityCounts& counts, int width, int height)
{
    counts.width = std::max(width, 0);
    counts.height = std::max(height, 0);
    counts.counts.assign(static_cast<size_t>(counts.width) * static_cast<size_t>(counts.height), 0);
    counts.most = 0;
}

// Counts one item at its place inside its cell.
class PixelBins {
public:
    PixelBins(const IndexGrid& grid, const WorldBox& visible, DensityCounts& counts)
        : counts(counts),
          perX(counts.width / (visible.maxX - visible.minX)),
          perY(counts.height / (visible.maxY - visible.minY)),
          stepX(grid.cellWidth / PLACE_STEPS * perX),
          stepY(grid.cellHeight / PLACE_STEPS * perY),
          visible(visible)
    {
    }
    // The pixel of the cell's corner, to which each place adds its steps.
    void EnterCell(double cellX, double cellY)
    {
        baseX = (cellX - visible.minX) * perX;
        baseY = (visible.maxY - cellY) * perY;
    }
    void AddPlace(uint32_t place) { AddPixel(baseX + (place & 0xffff) * stepX, baseY - (place >> 16) * stepY); }
    void AddWorld(double x, double y) { AddPixel((x - visible.minX) * perX, (visible.maxY - y) * perY); }

private:
    void AddPixel(double px, double py)
    {
        if (!(px >= 0.0 && py >= 0.0 && px < counts.width && py < counts.height)) return;
        ++counts.counts[static_cast<size_t>(py) * static_cast<size_t>(counts.width) + static_cast<size_t>(px)];
    }

    DensityCounts& counts;
    double perX, perY, stepX, stepY;
    WorldBox visible;
    double baseX = 0.0, baseY = 0.0;
};

}  // namespace

bool CountPoints(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& visible, DensityCounts& counts,
                 const std::function<bool()>& stop)
{
    Reset(counts, counts.width, counts.height);
    PixelBins bins(index.grid, visible, counts);
    const bool flags = !mesh.placed.empty();
    const bool finished = VisitCells(
        index.points, index.grid, CellsAround(index.grid, visible, 0),
        [&](double cellX, double cellY, const int32_t* items, const uint32_t* places, int32_t count) {
            bins.EnterCell(cellX, cellY);
            for (int32_t n = 0; n < count; ++n)
                if (!flags || mesh.placed[static_cast<size_t>(items[n])] != 0) bins.AddPlace(places[n]);
        },
        stop);
    FindMost(counts);
    return finished;
}

bool CountTriangles(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& visible,
                    const std::optional<double>& clusterThreshold, DensityCounts& counts,
                    const std::function<bool()>& stop)
{
    Reset(counts, counts.width, counts.height);
    PixelBins bins(index.grid, visible, counts);
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    const double squared = clusterThreshold ? *clusterThreshold * *clusterThreshold : 0.0;
    auto shown = [&](int32_t t) -> bool {
        if (!clusterThreshold) return true;
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        return IsShortTriangle(xs[r.i], ys[r.i], xs[r.j], ys[r.j], xs[r.k], ys[r.k], squared);
    };
    const bool finished = VisitCells(
        index.triangles, index.grid, CellsAround(index.grid, visible, 0),
        [&](double cellX, double cellY, const int32_t* items, const uint32_t* places, int32_t count) {
            bins.EnterCell(cellX, cellY);
            for (int32_t n = 0; n < count; ++n)
                if (shown(items[n])) bins.AddPlace(places[n]);
        },
        stop);
    if (!finished) return false;
    for (int32_t t : index.largeTriangles) {
        if (!shown(t)) continue;
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        bins.AddWorld((xs[r.i] + xs[r.j] + xs[r.k]) / 3.0, (ys[r.i] + ys[r.j] + ys[r.k]) / 3.0);
    }
    FindMost(counts);
    return true;
}

Colour DensityColour(double t)
{
    t = std::clamp(t, 0.0, 1.0) * (STOP_COUNT - 1);
    const int s = std::min(static_cast<int>(t), STOP_COUNT - 2);
    const double f = t - s;
    auto blend = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * f)); };
    const Colour a = STOPS[s], b = STOPS[s + 1];
    return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue)};
}

double DensityShare(uint32_t count, uint32_t most)
{
    if (most <= 1) return count > 0 ? 1.0 : 0.0;
    return std::log(static_cast<double>(count)) / std::log(static_cast<double>(most));
}

void PaintDensity(DeviceContext& dc, const DensityCounts& counts)
{
    if (counts.width == 0 || counts.height == 0) return;
    const Colour background = dc.GetBkColor();
    const uint32_t blank = (uint32_t{background.red} << 16) | (uint32_t{background.green} << 8) | background.blue;
    // One colour per count up to a size, the rest computed as met.
    std::vector<uint32_t> table(std::min<uint32_t>(counts.most, 4096) + 1);
    auto pack = [](Colour c) { return 0xff000000u | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue; };
    table[0] = 0xff000000u | blank;
    for (size_t n = 1; n < table.size(); ++n)
        table[n] = pack(DensityColour(DensityShare(static_cast<uint32_t>(n), counts.most)));
    std::vector<uint32_t> rgb(counts.counts.size());
    for (size_t p = 0; p < rgb.size(); ++p) {
        const uint32_t n = counts.counts[p];
        rgb[p] = n < table.size() ? table[n] : pack(DensityColour(DensityShare(n, counts.most)));
    }
    dc.SetPixels({0, 0, counts.width, counts.height}, rgb.data());
}
