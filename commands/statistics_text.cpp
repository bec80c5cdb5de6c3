/*
 * Renders mesh statistics as an aligned text table and as JSON, both by appending to one string.
 * The table shortens doubles to six significant digits, while JSON keeps enough to restore them
 * and turns non-finite ones into null. Both walk the same list of qualities and the same
 * histograms, whose bins lie between neighbouring bounds.
 */
#include <delmesh/commands/statistics_text.h>

#include <cmath>
#include <cstdio>

namespace delmesh {

namespace {

// Sets the order of the quality rows in the table and of the quality objects in the JSON.
// JSON_NAMES is matched to it by index, so an entry moved here must move there too.
const TriangleQuality QUALITIES[TRIANGLE_QUALITY_COUNT] = {TriangleQuality::MinimumAngle,
                                                           TriangleQuality::RadiusEdgeRatio, TriangleQuality::Area,
                                                           TriangleQuality::LongestEdge};
const char* const JSON_NAMES[TRIANGLE_QUALITY_COUNT] = {"minimum_angle", "radius_edge_ratio", "area", "longest_edge"};

// The buffer suits the two formats used here: the longest %.17g result, such as
// -2.2250738585072014e-308, has 24 characters. A longer text would be cut off at 63 without an
// error.
std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Enough digits to read the double back.
std::string Number(double value) { return std::isfinite(value) ? Format("%.17g", value) : "null"; }
// 1234567 becomes 1.23457e+06, so these texts are for reading and not for loading back.
std::string Short(double value) { return Format("%.6g", value); }

std::string Padded(std::string text, size_t width, bool right)
{
    // Text as wide as the column or wider is returned whole, which pushes the row out of line but
    // loses no digits. The test also keeps the unsigned width - text.size() from wrapping below
    // zero.
    if (text.size() >= width) return text;
    return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

std::string HistogramJson(const QualityHistogram& h)
{
    std::string text = "[";
    for (size_t b = 0; b < h.counts.size(); ++b) {
        text += b ? ", " : "";
        // Bin b needs bounds[b + 1], so bounds must hold one entry more than counts. An infinite
        // last bound is written as "to": null.
        text += "{\"from\": " + Number(h.bounds[b]) + ", \"to\": " + Number(h.bounds[b + 1]) +
                ", \"count\": " + std::to_string(h.counts[b]) + "}";
    }
    return text + "]";
}

std::string HistogramRows(const QualityHistogram& h, const char* unit)
{
    std::string text;
    for (size_t b = 0; b < h.counts.size(); ++b)
        text += "  " + Padded(BinLabel(h, b) + unit, 18, false) + Padded(std::to_string(h.counts[b]), 16, true) + "\n";
    return text;
}

}  // namespace

std::string BinLabel(const QualityHistogram& histogram, size_t bin)
{
    const double from = histogram.bounds[bin], to = histogram.bounds[bin + 1];
    return Short(from) + " -" + (std::isfinite(to) ? " " + Short(to) : std::string());
}

std::string StatisticsTable(const MeshStatistics& s, const std::string& algorithm)
{
    std::string text = "mesh by " + algorithm + "\n";
    auto row = [&text](const char* name, const std::string& value) {
        text += Padded(name, 20, false) + Padded(value, 16, true) + "\n";
    };
    row("points", std::to_string(s.points));
    row("triangles", std::to_string(s.triangles));
    row("edges", std::to_string(s.edges));
    row("hull edges", std::to_string(s.hullEdges));
    row("hull length", Short(s.hullLength));
    row("hull area", Short(s.hullArea));
    text += "\n" + Padded("per triangle", 20, false) + Padded("minimum", 16, true) + Padded("maximum", 16, true) +
            Padded("mean", 16, true) + "\n";
    for (TriangleQuality q : QUALITIES) {
        const QualitySummary& summary = s.Summary(q);
        std::string name = QualityName(q);
        if (q == TriangleQuality::MinimumAngle) name += " (deg)";
        text += Padded(name, 20, false) + Padded(Short(summary.minimum), 16, true) +
                Padded(Short(summary.maximum), 16, true) + Padded(Short(summary.mean), 16, true) + "\n";
    }
    text += "\nangles of all triangles (degrees)\n" + HistogramRows(s.angles, "") + "\nradius-edge ratio\n" +
            HistogramRows(s.ratios, "");
    return text;
}

std::string StatisticsJson(const MeshStatistics& s, const std::string& algorithm)
{
    std::string text = "{\"algorithm\": \"" + algorithm + "\", \"points\": " + std::to_string(s.points) +
                       ", \"triangles\": " + std::to_string(s.triangles) + ", \"edges\": " + std::to_string(s.edges) +
                       ", \"hull_edges\": " + std::to_string(s.hullEdges) +
                       ", \"hull_length\": " + Number(s.hullLength) + ", \"hull_area\": " + Number(s.hullArea);
    for (int q = 0; q < TRIANGLE_QUALITY_COUNT; ++q) {
        const QualitySummary& summary = s.Summary(QUALITIES[q]);
        text += ",\n \"" + std::string(JSON_NAMES[q]) + "\": {\"min\": " + Number(summary.minimum) +
                ", \"max\": " + Number(summary.maximum) + ", \"mean\": " + Number(summary.mean) + "}";
    }
    text += ",\n \"angle_histogram_degrees\": " + HistogramJson(s.angles) +
            ",\n \"radius_edge_ratio_histogram\": " + HistogramJson(s.ratios) + "}\n";
    return text;
}

}  // namespace delmesh
