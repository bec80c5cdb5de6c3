/*
 * Reads a finished mesh through its view and turns the triangles into counts, sums, histograms and
 * hull figures. MeasureMesh makes one pass over the mesh triangles, feeding the running summaries
 * and the two histograms and collecting the hull edges; the hull area, edge count and means follow
 * after the pass, since they need its totals. TriangleQualityOf gives a single measure of one
 * triangle, and QualityOfEachRecord applies it record by record. Both paths rest on
 * MeasureTriangle and Longest, so a triangle's own value agrees with the mesh's summaries.
 */
#include <delmesh/mesh/mesh_statistics.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <delmesh/mesh/triangle_measures.h>

namespace delmesh {

namespace {

// Bin n of bounds[n] .. bounds[n + 1]; values past the last bound land in
// the last bin, so a count of every value is kept.
void Count(QualityHistogram& histogram, double value)
{
    const auto& b = histogram.bounds;
    // Only the inner bounds are searched, so the result is a valid bin for values outside the
    // range too: below the first bound gives bin 0. A value equal to an inner bound goes to the
    // bin it starts: with bounds 0, 10 .. 180, the angle 60 finds 70 as the first greater bound
    // and gets bin 6, while 180 gets bin 17.
    size_t bin = static_cast<size_t>(std::upper_bound(b.begin() + 1, b.end() - 1, value) - (b.begin() + 1));
    ++histogram.counts[bin];
}

QualityHistogram Bins(std::vector<double> bounds)
{
    QualityHistogram h;
    // The counts are sized first, because the move below takes the contents of bounds.
    h.counts.assign(bounds.size() - 1, 0);
    h.bounds = std::move(bounds);
    return h;
}

// Starts at opposite infinities so that the first value replaces both; with no value added they
// remain, so a reader must check that there was one.
struct Running {
    double minimum = std::numeric_limits<double>::infinity();
    double maximum = -std::numeric_limits<double>::infinity();
    double sum = 0.0;
    void Add(double v)
    {
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
        sum += v;
    }
};

double Longest(double ax, double ay, double bx, double by, double cx, double cy)
{
    return std::max({std::hypot(bx - ax, by - ay), std::hypot(cx - bx, cy - by), std::hypot(ax - cx, ay - cy)});
}

}  // namespace

const char* QualityName(TriangleQuality quality)
{
    switch (quality) {
    case TriangleQuality::MinimumAngle:
        return "minimum angle";
    case TriangleQuality::RadiusEdgeRatio:
        return "radius-edge ratio";
    case TriangleQuality::Area:
        return "area";
    case TriangleQuality::LongestEdge:
        return "longest edge";
    }
    return "";
}

double TriangleQualityOf(TriangleQuality quality, double ax, double ay, double bx, double by, double cx, double cy)
{
    // Answered from the corners alone, before the other measures are worked out.
    if (quality == TriangleQuality::LongestEdge) return Longest(ax, ay, bx, by, cx, cy);
    const TriangleMeasures m = MeasureTriangle(ax, ay, bx, by, cx, cy);
    switch (quality) {
    case TriangleQuality::MinimumAngle:
        return std::min({m.angles[0], m.angles[1], m.angles[2]});
    case TriangleQuality::RadiusEdgeRatio:
        return m.radiusEdgeRatio;
    case TriangleQuality::Area:
        return m.area;
    case TriangleQuality::LongestEdge:
        break;
    }
    return 0.0;
}

MeshStatistics MeasureMesh(const MeshView& mesh)
{
    MeshStatistics s;
    std::vector<double> angleBounds;
    for (int d = 0; d <= 180; d += 10) angleBounds.push_back(d);
    s.angles = Bins(std::move(angleBounds));
    s.ratios = Bins({1.0 / std::sqrt(3.0), 0.6, 0.7, 0.8, 1.0, 1.5, 2.0, 3.0, 5.0, 10.0, 100.0, 1000.0,
                     std::numeric_limits<double>::infinity()});
    Running running[TRIANGLE_QUALITY_COUNT];
    // One flag per point, so a corner shared by several triangles counts once and a point of no
    // triangle not at all.
    std::vector<uint8_t> used(static_cast<size_t>(mesh.pointCount), 0);
    // The hull's area from its edges, taken about one of its points so
    // that large coordinates cancel before they are multiplied, and scaled
    // as MeasureTriangle scales a triangle so that tiny ones do not
    // underflow.
    double originX = 0.0, originY = 0.0;
    bool haveOrigin = false;
    std::vector<double> hullOffsets;  // x and y of both ends of each hull edge, from the origin
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        ++s.triangles;
        const int32_t c[3] = {r.i, r.j, r.k};
        double x[3], y[3];
        for (int n = 0; n < 3; ++n) {
            x[n] = mesh.x[c[n]];
            y[n] = mesh.y[c[n]];
            used[static_cast<size_t>(c[n])] = 1;
        }
        const TriangleMeasures m = MeasureTriangle(x[0], y[0], x[1], y[1], x[2], y[2]);
        // An angle that is a whole number of degrees (60 in an equilateral
        // triangle) comes out of atan2 a rounding error either side of it;
        // binned to a billionth of a degree, it falls in the bin it starts.
        for (double a : m.angles) Count(s.angles, std::round(a * 1e9) / 1e9);
        Count(s.ratios, m.radiusEdgeRatio);
        running[static_cast<int>(TriangleQuality::MinimumAngle)].Add(std::min({m.angles[0], m.angles[1], m.angles[2]}));
        running[static_cast<int>(TriangleQuality::RadiusEdgeRatio)].Add(m.radiusEdgeRatio);
        running[static_cast<int>(TriangleQuality::Area)].Add(m.area);
        running[static_cast<int>(TriangleQuality::LongestEdge)].Add(Longest(x[0], y[0], x[1], y[1], x[2], y[2]));
        for (int e = 0; e < 3; ++e) {
            // An edge with a mesh triangle across it is inside the mesh; the others belong to one
            // triangle only, so each hull edge is met once.
            if (mesh.MeshNeighbour(Across(r, e)) >= 0) continue;
            const int a = e, b = (e + 1) % 3;
            if (!haveOrigin) {
                originX = x[a];
                originY = y[a];
                haveOrigin = true;
            }
            ++s.hullEdges;
            s.hullLength += std::hypot(x[b] - x[a], y[b] - y[a]);
            hullOffsets.insert(hullOffsets.end(), {x[a] - originX, y[a] - originY, x[b] - originX, y[b] - originY});
        }
        // A flat triangle has an infinite ratio; a finite ratio with such a small area means that
        // the area itself fell below the normal range.
        if (m.area < std::numeric_limits<double>::min() && m.radiusEdgeRatio < std::numeric_limits<double>::infinity())
            ++s.areasBelowRange;
    });
    double largest = 0.0;
    for (double d : hullOffsets) largest = std::max(largest, std::fabs(d));
    int exponent = 0;
    // Scales by a power of two so that the largest offset lies in [0.5, 1): 6 is 0.75 * 2^3, so
    // the exponent is 3. A zero or infinite offset leaves the exponent at 0, which scales nothing.
    if (largest > 0.0 && std::isfinite(largest)) std::frexp(largest, &exponent);
    double twiceArea = 0.0;
    for (size_t e = 0; e < hullOffsets.size(); e += 4) {
        const double ax = std::ldexp(hullOffsets[e], -exponent), ay = std::ldexp(hullOffsets[e + 1], -exponent);
        const double bx = std::ldexp(hullOffsets[e + 2], -exponent), by = std::ldexp(hullOffsets[e + 3], -exponent);
        // Twice the signed area between the origin and this edge. The edges may come in any order,
        // but must all run the same way round the hull for the sum to be its area.
        twiceArea += ax * by - bx * ay;
    }
    // An area grows with the square of the lengths, hence twice the exponent.
    twiceArea = std::ldexp(twiceArea, 2 * exponent);
    for (uint8_t u : used) s.points += u;
    // Three edges per triangle count inner edges twice and hull edges once; adding the hull edges
    // makes every edge count twice. Four triangles with four hull edges give (12 + 4) / 2 = 8.
    s.edges = (3 * static_cast<int64_t>(s.triangles) + s.hullEdges) / 2;
    // Clockwise triangles give a negative sum.
    s.hullArea = std::fabs(twiceArea) / 2.0;
    // An empty mesh keeps the zeros of QualitySummary instead of the infinities of Running and a
    // division by zero.
    if (s.triangles > 0)
        for (int q = 0; q < TRIANGLE_QUALITY_COUNT; ++q)
            s.summaries[q] = {running[q].minimum, running[q].maximum, running[q].sum / s.triangles};
    return s;
}

std::vector<float> QualityOfEachRecord(const MeshView& mesh, TriangleQuality quality)
{
    // Indexed by record, not by mesh triangle; records that ForEachTriangle skips keep the NaN.
    std::vector<float> values(static_cast<size_t>(mesh.recordCount), std::numeric_limits<float>::quiet_NaN());
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) {
        values[static_cast<size_t>(t)] = static_cast<float>(
            TriangleQualityOf(quality, mesh.x[r.i], mesh.y[r.i], mesh.x[r.j], mesh.y[r.j], mesh.x[r.k], mesh.y[r.k]));
    });
    return values;
}

}  // namespace delmesh
