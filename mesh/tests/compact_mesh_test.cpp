#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/mesh/triangle_locator.h>
#include <delmesh/mesh/voronoi_diagram.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

namespace {

// A finished Vexa result made by hand: a square of four points and a fifth
// given up in its middle, three super-triangle corners (points 5 to 7), two
// mesh triangles (records 1 and 3) among records that touch the
// super-triangle.
//
//   2 ----- 3
//   | \  B  |
//   |   \   |
//   |  A  \ |
//   0 ----- 1
struct HandMadeResult {
    const double xs[8] = {0, 10, 0, 10, 5, -1000, 5, 1000};
    const double ys[8] = {0, 0, 10, 10, 5, -1000, 2000, -1000};
    const int32_t inputIndex[5] = {3, 0, 4, 1, 2};
    const double heights[5] = {100, 101, 102, 103, 104};
    const uint8_t inserted[5] = {1, 1, 1, 1, 0};
    // Fields i, j, k, ij, ki, jk, BTF.
    const TriangleRecord records[5] = {
        {5, 0, 1, -1, -1, 1, false}, {0, 2, 1, 2, 0, 3, false},   {0, 6, 2, -1, 1, -1, false},
        {1, 2, 3, 1, 4, -1, false},  {3, 7, 1, -1, -1, 3, false},
    };

    MeshView View(bool withFields) const
    {
        MeshView mesh;
        mesh.pointCount = 5;
        mesh.x = FieldArray<double>(xs, sizeof(double));
        mesh.y = FieldArray<double>(ys, sizeof(double));
        if (withFields) {
            mesh.inputIndex = FieldArray<int32_t>(inputIndex, sizeof(int32_t));
            mesh.inserted = FieldArray<uint8_t>(inserted, sizeof(uint8_t));
            mesh.heights = heights;
        }
        mesh.records = records;
        mesh.recordCount = 5;
        mesh.triangleCount = CountMeshTriangles(mesh);
        mesh.counters.swaps = 7;
        mesh.counters.givenUp = withFields ? 1 : 0;
        mesh.copyTolerance = 1e-9;
        return mesh;
    }
};

// Every point the view holds reads the same through the other one.
void ExpectSamePoints(const MeshView& a, const MeshView& b)
{
    ASSERT_EQ(a.pointCount, b.pointCount);
    for (int32_t p = 0; p < a.pointCount; ++p) {
        EXPECT_EQ(a.x[p], b.x[p]) << p;
        EXPECT_EQ(a.y[p], b.y[p]) << p;
        EXPECT_EQ(a.InputIndex(p), b.InputIndex(p)) << p;
        EXPECT_EQ(a.IsPlaced(p), b.IsPlaced(p)) << p;
        EXPECT_EQ(a.Height(p), b.Height(p)) << p;
    }
    EXPECT_EQ(a.counters.swaps, b.counters.swaps);
    EXPECT_EQ(a.counters.givenUp, b.counters.givenUp);
    EXPECT_EQ(a.copyTolerance, b.copyTolerance);
}

// The algorithm's mesh triangles in record order, each with the mesh
// triangles across its edges numbered as the compact mesh numbers them.
std::vector<std::vector<int32_t>> Triangles(const MeshView& mesh)
{
    std::vector<int32_t> number(static_cast<size_t>(mesh.recordCount), -1);
    int32_t next = 0;
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord&) { number[t] = next++; });
    std::vector<std::vector<int32_t>> triangles;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        std::vector<int32_t> triangle{r.i, r.j, r.k};
        for (int32_t n : {r.ij, r.jk, r.ki}) triangle.push_back(mesh.MeshNeighbour(n) < 0 ? -1 : number[n]);
        triangles.push_back(triangle);
    });
    return triangles;
}

}  // namespace

TEST(CompactMesh, KeepsEveryPointAndTheMeshTrianglesRenumbered)
{
    const HandMadeResult made;
    for (bool withFields : {true, false}) {
        SCOPED_TRACE(withFields ? "input order, heights, a point given up" : "nothing but coordinates");
        const MeshView source = made.View(withFields);
        const CompactMesh compact = Compact(source);
        EXPECT_EQ(compact.PointCount(), 5) << "the given-up point stays a point";
        EXPECT_EQ(compact.inputIndex.empty(), !withFields);
        EXPECT_EQ(compact.heights.empty(), !withFields);
        EXPECT_EQ(compact.placed.empty(), !withFields);
        EXPECT_EQ(ViewOf(compact).IsPlaced(4), withFields ? 0 : 1);
        // Edges onto the super-triangle are hull edges; A and B face each
        // other across the diagonal.
        ASSERT_EQ(compact.TriangleCount(), 2);
        const TriangleRecord& a = compact.triangles[0];
        const TriangleRecord& b = compact.triangles[1];
        EXPECT_EQ(std::vector<int32_t>({a.i, a.j, a.k, a.ij, a.jk, a.ki}), std::vector<int32_t>({0, 2, 1, -1, 1, -1}));
        EXPECT_EQ(std::vector<int32_t>({b.i, b.j, b.k, b.ij, b.jk, b.ki}), std::vector<int32_t>({1, 2, 3, 0, -1, -1}));
        EXPECT_TRUE(a.BTF && b.BTF);

        const MeshView view = ViewOf(compact);
        ExpectSamePoints(view, source);
        EXPECT_EQ(view.triangleCount, 2);
        EXPECT_EQ(Triangles(view), Triangles(source));
        EXPECT_EQ(Triangles(ViewOf(Compact(view))), Triangles(source)) << "compacting again changes nothing";
    }
}

TEST(CompactMesh, BothAlgorithmsResultsReadTheSameThroughTheirCompactMesh)
{
    // Scattered points with heights, one of them twice: the copy is a point
    // of no triangle.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
    std::vector<double> xs, ys, zs;
    for (int n = 0; n < 300; ++n) xs.push_back(coordinate(random)), ys.push_back(coordinate(random)), zs.push_back(n);
    xs.push_back(xs[7]), ys.push_back(ys[7]), zs.push_back(-1);
    const PointArrays points{xs.data(), ys.data(), zs.data(), static_cast<int32_t>(xs.size())};

    const SweepResult sweep = TriangulateSweep(points);
    VexaOptions options;
    options.seed = 5u;
    const VexaResult vexa = TriangulateVexa(points, options);
    for (const auto& [name, source] : {std::pair{"sweep", sweep.Mesh()}, std::pair{"vexa", vexa.Mesh()}}) {
        SCOPED_TRACE(name);
        ASSERT_GT(source.triangleCount, 500);
        const CompactMesh compact = Compact(source);
        const MeshView view = ViewOf(compact);
        ExpectSamePoints(view, source);
        EXPECT_EQ(view.triangleCount, source.triangleCount);
        EXPECT_EQ(Triangles(view), Triangles(source));
    }
}

TEST(CompactMesh, TheLocatorAndTheVoronoiDiagramReadAVexaResultWithoutItsSuperTriangle)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::vector<double> xs, ys;
    for (int n = 0; n < 400; ++n) xs.push_back(coordinate(random)), ys.push_back(coordinate(random));
    VexaOptions options;
    options.seed = 9u;
    const VexaResult result = TriangulateVexa({xs.data(), ys.data(), nullptr, 400}, options);
    const CompactMesh mesh = Compact(result.Mesh());

    // Each finite Voronoi edge crosses the one Delaunay edge its triangles
    // share; each hull edge, and nothing else, gives a ray.
    const VoronoiDiagram diagram = BuildVoronoiDiagram(mesh);
    int32_t hullEdges = 0;
    for (const TriangleRecord& r : mesh.triangles) hullEdges += (r.ij < 0) + (r.jk < 0) + (r.ki < 0);
    EXPECT_EQ(diagram.RayCount(), hullEdges);
    EXPECT_EQ(2 * diagram.EdgeCount() + hullEdges, 3 * mesh.TriangleCount());
    for (int32_t e = 0; e < diagram.EdgeCount(); ++e) {
        const TriangleRecord& a = mesh.triangles[diagram.edges[2 * e]];
        const TriangleRecord& b = mesh.triangles[diagram.edges[2 * e + 1]];
        EXPECT_EQ(HasVertex(b, a.i) + HasVertex(b, a.j) + HasVertex(b, a.k), 2) << "edge " << e;
    }

    // The triangle found holds the point, and a point no triangle holds is
    // outside.
    TriangleLocator locator(mesh);
    auto holds = [&](int32_t t, double x, double y) {
        const TriangleRecord& r = mesh.triangles[t];
        for (int e = 0; e < 3; ++e) {
            const int32_t a = Corner(r, e), b = Corner(r, (e + 1) % 3);
            if (ExactOrientationSign(mesh.xs[a], mesh.ys[a], mesh.xs[b], mesh.ys[b], x, y) > 0) return false;
        }
        return true;
    };
    std::uniform_real_distribution<double> around(-10.0, 110.0);
    for (int n = 0; n < 500; ++n) {
        const double x = around(random), y = around(random);
        const int32_t t = locator.Locate(x, y);
        bool anyHolds = false;
        for (int32_t u = 0; u < mesh.TriangleCount() && !anyHolds; ++u) anyHolds = holds(u, x, y);
        if (anyHolds)
            EXPECT_TRUE(t >= 0 && holds(t, x, y)) << x << " " << y;
        else
            EXPECT_EQ(t, -1) << x << " " << y;
    }
}

}  // namespace delmesh
