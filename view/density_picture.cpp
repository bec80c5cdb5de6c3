/*
 * Turns indexed points or triangles into a count per pixel, then paints the counts. CountPoints
 * and CountTriangles clear a DensityCounts, whose width and height the caller must have set, and
 * let PixelBins find each item's pixel from its cell and its place in that cell. While the
 * triangle index is unfinished, triangles come from a flat binned list in item order, and
 * BandedPixels groups their scattered additions. The largest count is found last and must be known
 * before PaintDensity, which scales every colour by it.
 */
#include <delmesh/view/density_picture.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <delmesh/mesh/clustering.h>

namespace delmesh {

namespace {

// A place packs two 16-bit fractions of a cell, x in the low half and y in the high half, so 65536
// steps span the cell and the largest, 65535, stops just short of the next.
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
    // Negative sizes become zero here, before the casts below could turn them into huge unsigned
    // ones.
    counts.width = std::max(width, 0);
    counts.height = std::max(height, 0);
    counts.counts.assign(static_cast<size_t>(counts.width) * static_cast<size_t>(counts.height), 0);
    counts.most = 0;
}

// Counts one item at its place inside its cell.
class PixelBins {
public:
    // perX and perY are pixels per world unit, stepX and stepY pixels per place step: a cell 10
    // units wide at 2 pixels a unit gives a stepX of 20 / 65536.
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
        baseX = BaseX(cellX);
        baseY = BaseY(cellY);
    }
    // BaseX and BaseY keep no state, so CountBinned can work out all its columns and rows ahead.
    // BaseY measures down from maxY because row 0 is at the top.
    double BaseX(double cellX) const { return (cellX - visible.minX) * perX; }
    double BaseY(double cellY) const { return (visible.maxY - cellY) * perY; }
    // Uses the corner last given to EnterCell, which must therefore be called before the places of
    // each new cell.
    void AddPlace(uint32_t place) { Add(PixelOfPlace(place)); }
    void AddWorld(double x, double y) { Add(PixelAt((x - visible.minX) * perX, (visible.maxY - y) * perY)); }
    // The pixel a place of the cell entered falls on, or OUTSIDE.
    size_t PixelOfPlace(uint32_t place) const { return PixelOfPlace(baseX, baseY, place); }
    size_t PixelOfPlace(double cellBaseX, double cellBaseY, uint32_t place) const
    {
        // Place 0x80004000 lies 0x4000 steps across, a quarter of the cell, and 0x8000 steps up,
        // half of it; going up lowers the pixel row, hence the minus.
        return PixelAt(cellBaseX + (place & 0xffff) * stepX, cellBaseY - (place >> 16) * stepY);
    }
    static constexpr size_t OUTSIDE = ~size_t{0};
    void Add(size_t pixel)
    {
        if (pixel != OUTSIDE) ++counts.counts[pixel];
    }

private:
    size_t PixelAt(double px, double py) const
    {
        // Written as a negated conjunction so that NaN also lands outside. The test must precede
        // the casts, which would truncate -0.5 to pixel 0. An item exactly on maxX or minY gives
        // px == width or py == height and is not counted.
        if (!(px >= 0.0 && py >= 0.0 && px < counts.width && py < counts.height)) return OUTSIDE;
        return static_cast<size_t>(py) * static_cast<size_t>(counts.width) + static_cast<size_t>(px);
    }

    DensityCounts& counts;
    // Declared in this order because the steps are initialised from perX and perY.
    double perX, perY, stepX, stepY;
    WorldBox visible;
    double baseX = 0.0, baseY = 0.0;
};

// Counts pixels met in no order a band of pixels at a time, so that each
// count is added where the caches hold it rather than out in memory.
class BandedPixels {
public:
    // The extra band takes the remainder: 1920 x 1080 is 2073600 pixels, 31 whole bands of 65536
    // and a part, so 32.
    BandedPixels(PixelBins& bins, size_t pixels)
        : bins(bins), bands((pixels >> BAND_SHIFT) + 1), waiting(bands * BAND_WAITING), held(bands, 0)
    {
    }
    // Pixels still waiting reach the counts only here, so the counts are complete once this object
    // is gone, also when CountBinned returns early.
    ~BandedPixels()
    {
        for (size_t band = 0; band < bands; ++band) Flush(band);
    }
    void Add(size_t pixel)
    {
        // OUTSIDE has to be dropped before the shift, as its band would lie far beyond the end of
        // held.
        if (pixel == PixelBins::OUTSIDE) return;
        const size_t band = pixel >> BAND_SHIFT;
        waiting[band * BAND_WAITING + held[band]++] = pixel;
        // Flushing as soon as a band is full keeps a slot free for its next pixel.
        if (held[band] == BAND_WAITING) Flush(band);
    }

private:
    void Flush(size_t band)
    {
        const size_t* first = waiting.data() + band * BAND_WAITING;
        for (size_t n = 0; n < held[band]; ++n) bins.Add(first[n]);
        held[band] = 0;
    }

    // A band is 65536 counts of four bytes, 256 KiB; its waiting list is 2048 entries.
    static constexpr int BAND_SHIFT = 16;
    static constexpr size_t BAND_WAITING = 2048;
    PixelBins& bins;
    size_t bands;
    std::vector<size_t> waiting;
    std::vector<size_t> held;
};

// The items of the cells of the range, each from its binning, in item order
// rather than cell by cell: counts per pixel come out the same.
template <typename Shown>
bool CountBinned(const BinnedItems& binned, const IndexGrid& grid, const CellRange& range, const Shown& shown,
                 PixelBins& bins, size_t pixels, const std::function<bool()>& stop)
{
    // Stop is asked once every 1048576 items, the first time before item 0.
    constexpr int32_t BETWEEN_STOPS = 1 << 20;
    const BinnedItem* items = binned.items.get();
    BandedPixels banded(bins, pixels);
    // Each column's and row's corner pixel worked out once, as entering the
    // cell would.
    std::vector<double> columnBase(static_cast<size_t>(grid.columns)), rowBase(static_cast<size_t>(grid.rows));
    // Indexed by the grid's own column number, with only the columns of the range filled in; the
    // range test in the item loop keeps the others from being read.
    for (int32_t column = range.column0; column <= range.column1; ++column)
        columnBase[static_cast<size_t>(column)] = bins.BaseX(grid.minX + column * grid.cellWidth);
    for (int32_t row = range.row0; row <= range.row1; ++row)
        rowBase[static_cast<size_t>(row)] = bins.BaseY(grid.minY + row * grid.cellHeight);
    for (int32_t t = 0; t < binned.count; ++t) {
        if (stop && t % BETWEEN_STOPS == 0 && stop()) return false;
        const BinnedItem f = items[t];
        if (f.cell == NOT_BINNED) continue;
        // Cells are numbered row by row: with 10 columns, cell 37 is row 3, column 7.
        const int32_t row = f.cell / grid.columns, column = f.cell - row * grid.columns;
        if (column < range.column0 || column > range.column1 || row < range.row0 || row > range.row1) continue;
        if (!shown(t)) continue;
        banded.Add(
            bins.PixelOfPlace(columnBase[static_cast<size_t>(column)], rowBase[static_cast<size_t>(row)], f.place));
    }
    return true;
}

}  // namespace

bool CountPoints(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& visible, DensityCounts& counts,
                 const std::function<bool()>& stop)
{
    Reset(counts, counts.width, counts.height);
    PixelBins bins(index.grid, visible, counts);
    // A mesh without placed flags counts all its points.
    const bool flags = !mesh.placed.empty();
    const bool finished = VisitCells(
        index.Points(), index.grid, CellsAround(index.grid, visible, 0),
        [&](double cellX, double cellY, const int32_t* items, const uint32_t* places, int32_t count) {
            bins.EnterCell(cellX, cellY);
            for (int32_t n = 0; n < count; ++n)
                if (!flags || mesh.placed[static_cast<size_t>(items[n])] != 0) bins.AddPlace(places[n]);
        },
        stop);
    // Done even after a stop, so the partial counts carry a matching most.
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
    const CellRange range = CellsAround(index.grid, visible, 0);
    // The shared pointer keeps the binned items alive for the whole count.
    if (std::shared_ptr<const BinnedItems> binned = index.UnfinishedTriangles()) {
        // Leaves most at 0, unlike a stopped CountPoints.
        if (!CountBinned(*binned, index.grid, range, shown, bins, counts.counts.size(), stop)) return false;
    } else {
        const bool finished = VisitCells(
            index.Triangles(), index.grid, range,
            [&](double cellX, double cellY, const int32_t* items, const uint32_t* places, int32_t count) {
                bins.EnterCell(cellX, cellY);
                for (int32_t n = 0; n < count; ++n)
                    if (shown(items[n])) bins.AddPlace(places[n]);
            },
            stop);
        if (!finished) return false;
    }
    // These triangles come without a cell place, so their centroids are worked out from the
    // corners. They are added after either branch, and stop is not asked here.
    VisitCoarseTriangles(index, visible, 0, [&](int32_t t) {
        if (!shown(t)) return;
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        bins.AddWorld((xs[r.i] + xs[r.j] + xs[r.k]) / 3.0, (ys[r.i] + ys[r.j] + ys[r.k]) / 3.0);
    });
    FindMost(counts);
    return true;
}

Colour DensityColour(double t)
{
    t = std::clamp(t, 0.0, 1.0) * (STOP_COUNT - 1);
    // Capped so that STOPS[s + 1] exists: t = 1 becomes 8, giving s = 7 and f = 1, the last stop
    // exactly.
    const int s = std::min(static_cast<int>(t), STOP_COUNT - 2);
    const double f = t - s;
    // The bytes widen to int, so a falling channel works too: from 59 to 44 at f = 0.4 gives 53.
    auto blend = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * f)); };
    const Colour a = STOPS[s], b = STOPS[s + 1];
    return {blend(a.red, b.red), blend(a.green, b.green), blend(a.blue, b.blue)};
}

double DensityShare(uint32_t count, uint32_t most)
{
    // One item a pixel takes the dark end of the map, however crowded the
    // rest: the light end, pale yellow, all but vanishes on white.
    if (most <= 1) return 0.0;
    // With most at 100, a count of 10 sits at 0.5. The count must be at least 1, and the return
    // above also keeps the divisor from being log(1) = 0.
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
    // Zero has no logarithm, so empty pixels get their entry directly and the loop starts at 1.
    table[0] = 0xff000000u | blank;
    for (size_t n = 1; n < table.size(); ++n)
        table[n] = pack(DensityColour(DensityShare(static_cast<uint32_t>(n), counts.most)));
    LargeArray<uint32_t> rgb = NewLargeArray<uint32_t>(counts.counts.size());
    for (size_t p = 0; p < counts.counts.size(); ++p) {
        const uint32_t n = counts.counts[p];
        // With most at 10000 the table holds counts 0 to 4096, and only the pixels above that pay
        // for a logarithm.
        rgb[p] = n < table.size() ? table[n] : pack(DensityColour(DensityShare(n, counts.most)));
    }
    dc.SetPixels({0, 0, counts.width, counts.height}, rgb.get());
}

}  // namespace delmesh
