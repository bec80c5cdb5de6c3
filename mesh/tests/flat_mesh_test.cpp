#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/mesh/flat_mesh.h>
#include <delmesh/sweep/sweep.h>

namespace delmesh {

namespace {

// A Vexa-like result: the unit square's corners in shuffled order, points 4
// to 6 a super-triangle, and records 0 and 2 the mesh's two triangles among
// records that reach the super-triangle.
//
//   input 2 ----- 3      (output 1 ----- 0)
//         | \  B  |
//         |  A  \ |
//   input 0 ----- 1      (output 3 ----- 2)
struct ShuffledSquare {
    const double xs[7] = {1, 0, 1, 0, -100, 0.5, 100};
    const double ys[7] = {1, 1, 0, 0, -100, 100, -100};
    const int32_t inputIndex[4] = {3, 2, 1, 0};
    // Fields i, j, k, ij, ki, jk, BTF; clockwise with y up.
    const TriangleRecord records[4] = {
        {3, 1, 2, -1, 1, 2, true},
        {3, 4, 2, -1, -1, 0, true},
        {2, 1, 0, 0, -1, 3, true},
        {1, 5, 0, -1, -1, 2, true},
    };

    MeshView View() const
    {
        MeshView mesh;
        mesh.pointCount = 4;
        mesh.x = FieldArray<double>(xs, sizeof(double));
        mesh.y = FieldArray<double>(ys, sizeof(double));
        mesh.inputIndex = FieldArray<int32_t>(inputIndex, sizeof(int32_t));
        mesh.records = records;
        mesh.recordCount = 4;
        mesh.triangleCount = 2;
        return mesh;
    }
};

TEST(FlatMesh, TurnsCounterClockwiseInInputNumbersWithoutTheSuperTriangle)
{
    const ShuffledSquare square;
    const FlatMesh flat = FlattenMesh(square.View());
    ASSERT_EQ(flat.TriangleCount(), 2);
    // Record 0 (output 3, 1, 2) is input 0, 2, 1 turned: 0, 1, 2.
    EXPECT_EQ(flat.triangles, (std::vector<int32_t>{0, 1, 2, 1, 3, 2}));
    // The diagonal 1-2 is opposite corner 0 of the first and corner 1 of the
    // second; the records across every other edge are no mesh triangles.
    EXPECT_EQ(flat.neighbors, (std::vector<int32_t>{1, -1, -1, -1, 0, -1}));
    EXPECT_EQ(flat.hull.size(), 4u);
    const std::vector<int32_t> round = {0, 1, 3, 2};
    auto at = std::find(flat.hull.begin(), flat.hull.end(), 0) - flat.hull.begin();
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(flat.hull[(at + k) % 4], round[k]);
}

TEST(FlatMesh, HoldsWhatATriangulationOfRandomPointsMust)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::vector<double> xs(3000), ys(3000);
    for (size_t p = 0; p < xs.size(); ++p) {
        xs[p] = coordinate(random);
        ys[p] = coordinate(random);
    }
    const SweepResult result = TriangulateSweep({xs.data(), ys.data(), nullptr, 3000});
    const FlatMesh flat = FlattenMesh(result.Mesh());
    const int32_t m = flat.TriangleCount();
    ASSERT_EQ(m, result.Mesh().triangleCount);
    std::set<std::pair<int32_t, int32_t>> hullEdges;
    for (size_t k = 0; k < flat.hull.size(); ++k)
        hullEdges.insert({flat.hull[k], flat.hull[(k + 1) % flat.hull.size()]});
    EXPECT_EQ(m, 2 * 3000 - 2 - static_cast<int32_t>(flat.hull.size()));
    for (int32_t t = 0; t < m; ++t) {
        const int32_t* c = &flat.triangles[3 * t];
        EXPECT_GT(ExactOrientationSign(xs[c[0]], ys[c[0]], xs[c[1]], ys[c[1]], xs[c[2]], ys[c[2]]), 0);
        for (int e = 0; e < 3; ++e) {
            const int32_t a = c[(e + 1) % 3], b = c[(e + 2) % 3], n = flat.neighbors[3 * t + e];
            if (n < 0) {
                EXPECT_TRUE(hullEdges.count({a, b})) << "triangle " << t << " edge " << a << "-" << b;
                continue;
            }
            // The neighbour runs the shared edge the other way, opposite one
            // of its corners, and names this triangle there.
            const int32_t* d = &flat.triangles[3 * n];
            int back = -1;
            for (int f = 0; f < 3; ++f)
                if (d[(f + 1) % 3] == b && d[(f + 2) % 3] == a) back = f;
            ASSERT_GE(back, 0) << "triangle " << t << " edge " << e;
            EXPECT_EQ(flat.neighbors[3 * n + back], t);
        }
    }
}

}  // namespace

}  // namespace delmesh
