#pragma once
// The quality of a whole mesh, read once from its triangles: what the
// statistics command prints and the workbench's Statistics panel shows, so
// both report the same figures. Plain arithmetic in doubles over the
// measures of mesh/triangle_measures.h.

#include <cstdint>
#include <vector>

#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// The measures a triangle can be judged (and coloured) by.
enum class TriangleQuality { MinimumAngle, RadiusEdgeRatio, Area, LongestEdge };
constexpr int TRIANGLE_QUALITY_COUNT = 4;

// "minimum angle", "radius-edge ratio", "area", "longest edge".
const char* QualityName(TriangleQuality quality);

// The value of one measure for the triangle with these corners; a triangle
// of three points on a line has an infinite ratio.
double TriangleQualityOf(TriangleQuality quality, double ax, double ay, double bx, double by, double cx, double cy);

// One measure over all triangles. With no triangles all three are 0.
struct QualitySummary {
    double minimum = 0.0;
    double maximum = 0.0;
    double mean = 0.0;  // infinite when some value is
};

// Counts of values in bins: bin n holds bounds[n] <= value < bounds[n + 1],
// the last bin also its upper bound (and, for the ratio, infinity).
struct QualityHistogram {
    std::vector<double> bounds;  // counts.size() + 1 of them
    std::vector<int64_t> counts;
};

struct MeshStatistics {
    int32_t points = 0;  // the mesh's vertices: placed points, copies left out
    int32_t triangles = 0;
    int64_t edges = 0;
    int32_t hullEdges = 0;
    QualitySummary summaries[TRIANGLE_QUALITY_COUNT];
    // Every angle of every triangle, in degrees, in 18 bins of 10 degrees.
    QualityHistogram angles;
    // The radius-edge ratio of every triangle, from its least possible value
    // (1/sqrt(3), the equilateral triangle) in bins that widen towards the
    // slivers.
    QualityHistogram ratios;
    double hullLength = 0.0;
    double hullArea = 0.0;
    // Triangles that are not flat but whose area lies below the smallest
    // normal double (points at 1e-300): no figure of it is exact.
    int32_t areasBelowRange = 0;

    const QualitySummary& Summary(TriangleQuality quality) const { return summaries[static_cast<int>(quality)]; }
};

MeshStatistics MeasureMesh(const MeshView& mesh);

// The measure of every record, by record index (records that are no mesh
// triangle get NaN): what the view colours triangles by.
std::vector<float> QualityOfEachRecord(const MeshView& mesh, TriangleQuality quality);

}  // namespace delmesh
