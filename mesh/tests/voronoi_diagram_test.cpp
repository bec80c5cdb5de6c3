#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <delmesh/mesh/tests/mesh_of_arrays.h>
#include <delmesh/mesh/voronoi_diagram.h>

namespace delmesh {

namespace {

// A square around its centre point: four right triangles, each of whose
// circumcentres is the middle of its hull edge.
//
//   3 ----- 2
//   | \ 2 / |
//   | 3 4 1 |
//   | / 0 \ |
//   0 ----- 1
CompactMesh Square()
{
    return MeshOfArrays({0, 2, 2, 0, 1}, {0, 0, 2, 2, 1}, {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0},
                        {3, 1, -1, 0, 2, -1, 1, 3, -1, 2, 0, -1});
}

}  // namespace

TEST(VoronoiDiagram, VerticesAreTheCircumcentresAndEdgesJoinNeighbours)
{
    const VoronoiDiagram d = BuildVoronoiDiagram(Square());
    const double centres[4][2] = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
    ASSERT_EQ(d.xs.size(), 4u);
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(d.xs[t], centres[t][0]) << t;
        EXPECT_EQ(d.ys[t], centres[t][1]) << t;
    }
    std::set<std::pair<int32_t, int32_t>> edges;
    for (int32_t e = 0; e < d.EdgeCount(); ++e) edges.insert({d.edges[2 * e], d.edges[2 * e + 1]});
    EXPECT_EQ(d.EdgeCount(), 4) << "each inner edge once";
    EXPECT_EQ(edges, (std::set<std::pair<int32_t, int32_t>>{{0, 1}, {1, 2}, {2, 3}, {0, 3}}));
}

TEST(VoronoiDiagram, HullEdgesBecomeRaysPointingAwayFromTheMesh)
{
    const VoronoiDiagram d = BuildVoronoiDiagram(Square());
    ASSERT_EQ(d.RayCount(), 4);
    // Triangle t's hull edge faces down, right, up, left in turn.
    const double outward[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (int32_t r = 0; r < d.RayCount(); ++r) {
        const int32_t t = d.rayTriangles[r];
        SCOPED_TRACE(t);
        // Along the outward direction, perpendicular to the hull edge.
        EXPECT_GT(d.rayDx[r] * outward[t][0] + d.rayDy[r] * outward[t][1], 0.0);
        EXPECT_EQ(d.rayDx[r] * outward[t][1] - d.rayDy[r] * outward[t][0], 0.0);
    }
}

TEST(VoronoiDiagram, ObtuseHullTriangleStillRaysOutward)
{
    // A flat triangle whose centre lies far below its long hull edge: the
    // ray from it still leaves the mesh, it does not cross back over it.
    const VoronoiDiagram d = BuildVoronoiDiagram(MeshOfArrays({0, 10, 5}, {0, 0, 1}, {0, 2, 1}, {-1, -1, -1}));
    EXPECT_EQ(d.xs[0], 5.0);
    EXPECT_EQ(d.ys[0], -12.0);
    ASSERT_EQ(d.RayCount(), 3);
    EXPECT_EQ(d.rayTriangles[2], 0);
    EXPECT_LT(d.rayDy[2], 0.0) << "the edge 1 -> 0 along the bottom points down";
}

}  // namespace delmesh
