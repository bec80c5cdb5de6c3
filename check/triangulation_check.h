#pragma once
// Judges a triangulation exactly: every triangle strictly clockwise, each edge
// used at most once in each direction (so by at most two triangles, in
// opposite directions), the boundary one closed cycle that is the convex hull,
// every fan around an interior vertex winding once, every distinct point a
// vertex, and no interior edge with the opposite point strictly inside the
// circumcircle. The predicates are exact on the doubles given.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <delmesh/geometry/tolerance.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

struct CheckReport {
    bool ok = false;
    std::string failure;   // the first failing check, empty when ok
    int32_t points = 0;    // points given
    int32_t vertices = 0;  // distinct points used by a triangle
    // Points not used, each coinciding with a vertex, exactly or within the
    // tolerance; without triangles, the points that repeat one standing for
    // them (the first of a cluster, the points on the line).
    int32_t coincident = 0;
    int32_t triangles = 0;
    int32_t boundaryEdges = 0;
    int64_t interiorEdges = 0;

    // One line with the counts and the verdict.
    std::string Summary() const;
};

// The tolerance a check uses unless told one: the sweep's, the wider of the
// two algorithms' copy rules (the Vexa triangulation merges only exact
// copies). Never one that follows the box: a far outlier would make it
// accept points a thousand times the data's precision apart as one.
constexpr double DEFAULT_CHECK_TOLERANCE = EPS;

// Where triangle t comes from, said after "triangle t" in a verdict (" on
// line 12" for one read from a file); nothing when not given.
using TrianglePlace = std::function<std::string(int32_t t)>;

// corners: 3 per triangle, indices into xs/ys. neighbours, when given: 3 per
// triangle in the order ij, jk, ki (-1 for none); each must name the triangle
// across that edge. A point that is no vertex must lie within
// coincidenceTolerance of a vertex in both coordinates. A stop asked
// through stop ends the check within a few thousand items by WorkCancelled.
CheckReport CheckTriangulation(int32_t pointCount, const double* xs, const double* ys, int32_t triangleCount,
                               const int32_t* corners, const int32_t* neighbours = nullptr,
                               double coincidenceTolerance = EPS, const TrianglePlace& place = {},
                               const WorkProgress* stop = nullptr);

// Edges as unordered vertex pairs, each (u, v) with u < v, sorted.
using EdgePairs = std::vector<std::pair<int32_t, int32_t>>;

// As CheckTriangulation, but an interior edge that constrained lists needs
// no in-circle test: a constrained triangulation is Delaunay only across its
// other edges, the constrained ones blocking what each triangle sees.
CheckReport CheckTriangulationBut(const EdgePairs& constrained, int32_t pointCount, const double* xs, const double* ys,
                                  int32_t triangleCount, const int32_t* corners, double coincidenceTolerance = EPS,
                                  const WorkProgress* stop = nullptr);

}  // namespace delmesh
