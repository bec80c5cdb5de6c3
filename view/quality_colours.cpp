/*
 * Colours triangles by a quality measure. ColourQuality works out the values and the ends of the
 * scale, Share places a value between 0 and 1, and both drawing functions round that share to a
 * step of the density map. PaintQualityDensity averages the shares by pixel, while
 * DrawQualityTriangles draws the listed triangles grouped by colour. Both look values up by
 * triangle number, so the values must belong to the mesh passed with them. QualityCache keeps one
 * set of values, tied to a scene generation and a measure.
 */
#include <delmesh/view/quality_colours.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace delmesh {

namespace {

// A place packs two 16-bit fractions of a cell, x in the low half and y in the high half, so each
// side has this many steps.
constexpr double PLACE_STEPS = 65536.0;
// The map is drawn in this many colours, so that triangles of one colour
// are drawn together.
constexpr int COLOUR_STEPS = 64;

uint32_t Packed(Colour c) { return 0xff000000u | (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue; }

}  // namespace

// On a logarithmic scale from 1 to 100 the value 10 gives 0.5; on a linear one from 0 to 60 the
// value 15 gives 0.25. Values beyond the ends take the end's share.
double QualityColours::Share(double value) const
{
    if (std::isnan(value)) return value;
    double t;
    if (logarithmic) {
        // Zero and negative values have no logarithm to place, so they take the low end.
        if (!(value > 0.0)) return 0.0;
        // When all values are equal the scale has no length to divide by, and the middle of the
        // map is used.
        t = high > low ? (std::log(value) - std::log(low)) / (std::log(high) - std::log(low)) : 0.5;
    } else {
        t = high > low ? (value - low) / (high - low) : 0.5;
    }
    return std::clamp(t, 0.0, 1.0);
}

QualityColours ColourQuality(const CompactMesh& mesh, TriangleQuality quality)
{
    QualityColours c;
    c.quality = quality;
    c.values = QualityOfEachRecord(ViewOf(mesh), quality);
    if (quality == TriangleQuality::MinimumAngle) {
        c.low = 0.0;
        c.high = 60.0;
        return c;
    }
    c.logarithmic = true;
    // Any positive finite value replaces both starting limits. If high is still 0 after the loop
    // there was none, and the default ends stay for area and longest edge.
    double low = std::numeric_limits<double>::infinity(), high = 0.0;
    for (float v : c.values)
        if (v > 0.0f && std::isfinite(v)) {
            low = std::min(low, double{v});
            high = std::max(high, double{v});
        }
    if (quality == TriangleQuality::RadiusEdgeRatio) {
        // Past 10 every triangle is a sliver; a single flat one would squeeze
        // all the others into the map's first colour.
        c.low = 1.0 / std::sqrt(3.0);
        // The lower limit of 1 keeps the top above the low end of about 0.577. A worst ratio of 3
        // ends the scale at 3, one of 400 ends it at 10.
        c.high = std::clamp(high, 1.0, 10.0);
    } else if (high > 0.0) {
        c.low = low;
        c.high = high;
    }
    return c;
}

bool PaintQualityDensity(DeviceContext& dc, const SceneIndex& index, const CompactMesh& mesh,
                         const QualityColours& colours, const WorldBox& visible, int width, int height,
                         const std::function<bool()>& stop)
{
    if (width <= 0 || height <= 0) return true;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    std::vector<float> sums(pixels, 0.0f);
    std::vector<uint32_t> counts(pixels, 0);
    // Pixels per unit of the world, so visible must have some extent both ways: 800 pixels over 4
    // units give 200.
    const double perX = width / (visible.maxX - visible.minX), perY = height / (visible.maxY - visible.minY);
    const double stepX = index.grid.cellWidth / PLACE_STEPS * perX, stepY = index.grid.cellHeight / PLACE_STEPS * perY;
    // The map's share of each triangle, not its value: a mean of shares on
    // a logarithmic scale is the geometric mean, which the map shows.
    auto add = [&](double px, double py, int32_t t) {
        // Put as a negation so that a NaN position fails too, before the casts to an index.
        if (!(px >= 0.0 && py >= 0.0 && px < width && py < height)) return;
        const double share = colours.Share(colours.values[static_cast<size_t>(t)]);
        // Neither summed nor counted, as one NaN would spoil the mean of its whole pixel.
        if (std::isnan(share)) return;
        const size_t p = static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px);
        sums[p] += static_cast<float>(share);
        ++counts[p];
    };
    const bool finished = VisitCells(
        index.Triangles(), index.grid, CellsAround(index.grid, visible, 0),
        [&](double cellX, double cellY, const int32_t* items, const uint32_t* places, int32_t count) {
            // Pixel rows grow downwards and world y upwards, hence maxY less the cell's y here and
            // the minus sign below. A place of 0x80004000 lies a quarter of the cell to the right
            // and half of it up.
            const double baseX = (cellX - visible.minX) * perX, baseY = (visible.maxY - cellY) * perY;
            for (int32_t n = 0; n < count; ++n)
                add(baseX + (places[n] & 0xffff) * stepX, baseY - (places[n] >> 16) * stepY, items[n]);
        },
        stop);
    if (!finished) return false;
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    // These triangles come by number alone, without a packed place, so the centroid is taken from
    // the corners.
    VisitCoarseTriangles(index, visible, 0, [&](int32_t t) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        add(((xs[r.i] + xs[r.j] + xs[r.k]) / 3.0 - visible.minX) * perX,
            (visible.maxY - (ys[r.i] + ys[r.j] + ys[r.k]) / 3.0) * perY, t);
    });
    // The last chance to stop: nothing has been drawn so far, so giving up leaves the device
    // context as it was.
    if (stop && stop()) return false;
    const uint32_t blank = Packed(dc.GetBkColor());
    // One entry more than the steps, as both ends count: a mean share of 0.5 picks entry 32, a
    // share of 1 entry 64.
    uint32_t table[COLOUR_STEPS + 1];
    for (int s = 0; s <= COLOUR_STEPS; ++s) table[s] = Packed(DensityColour(s / double(COLOUR_STEPS)));
    std::vector<uint32_t> rgb(pixels);
    for (size_t p = 0; p < pixels; ++p)
        rgb[p] = counts[p] == 0 ? blank : table[std::lround(sums[p] / counts[p] * COLOUR_STEPS)];
    dc.SetPixels({0, 0, width, height}, rgb.data());
    return true;
}

void DrawQualityTriangles(DeviceContext& dc, const CompactMesh& mesh, const QualityColours& colours,
                          const std::vector<int32_t>& triangles, const std::optional<Pen>& outline,
                          const WorldBox& visible, int width, int height)
{
    // By colour, each colour's triangles in ascending order.
    std::vector<std::vector<int32_t>> byColour(COLOUR_STEPS + 1);
    for (int32_t t : triangles) {
        const double share = colours.Share(colours.values[static_cast<size_t>(t)]);
        // A triangle without a share still has to be drawn, so it takes the first colour, whereas
        // the density picture leaves it out.
        byColour[std::isnan(share) ? 0 : static_cast<size_t>(std::lround(share * COLOUR_STEPS))].push_back(t);
    }
    for (int s = 0; s <= COLOUR_STEPS; ++s) {
        if (byColour[s].empty()) continue;
        const Colour colour = DensityColour(s / double(COLOUR_STEPS));
        MeshStyle style;
        style.fill = Brush{colour};
        style.pen = outline ? *outline : Pen{PenStyle::Solid, 1, colour};
        DrawTriangleList(dc, mesh, byColour[s].data(), byColour[s].size(), style, visible, width, height);
    }
}

const QualityColours* QualityCache::For(const CompactMesh& mesh, bool isMesh, uint64_t sceneGeneration,
                                        const TriangleQuality* quality)
{
    if (!quality || !isMesh) return nullptr;
    // Without the built flag, a first request for generation 0 and the default measure would match
    // the empty initial state.
    if (!built || generation != sceneGeneration || colours.quality != *quality) {
        colours = ColourQuality(mesh, *quality);
        generation = sceneGeneration;
        built = true;
    }
    // Points into the cache itself: the next rebuild or Clear changes what the caller sees through
    // it.
    return &colours;
}

void QualityCache::Clear()
{
    colours = QualityColours{};
    built = false;
}

}  // namespace delmesh
