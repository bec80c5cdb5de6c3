#include <gtest/gtest.h>

#include <delmesh/mesh/mesh_difference.h>
#include <delmesh/mesh/tests/mesh_of_arrays.h>

namespace delmesh {

namespace {

// The unit square split along either diagonal, with its corners listed in
// the given input order.
CompactMesh SplitSquare(bool rising, std::vector<int32_t> inputIndex = {})
{
    // 3 - 2
    // |   |
    // 0 - 1
    CompactMesh mesh = rising ? MeshOfArrays({0, 1, 1, 0}, {0, 0, 1, 1}, {0, 2, 1, 0, 3, 2}, {1, -1, -1, -1, -1, 0})
                              : MeshOfArrays({0, 1, 1, 0}, {0, 0, 1, 1}, {0, 3, 1, 1, 3, 2}, {-1, 1, -1, 0, -1, -1});
    mesh.inputIndex = std::move(inputIndex);
    return mesh;
}

}  // namespace

TEST(MeshDifference, ComparesCornersByInputPosition)
{
    const CompactMesh rising = SplitSquare(true), falling = SplitSquare(false);
    // The same mesh held in another output order, triangles rotated: the same.
    CompactMesh reordered = SplitSquare(true, {2, 3, 0, 1});
    reordered.xs = {1, 0, 0, 1};
    reordered.ys = {1, 1, 0, 0};
    reordered.triangles = {{2, 0, 3, -1, -1, 1, true}, {2, 1, 0, -1, 0, -1, true}};

    const MeshDifference same = DifferMeshes(ViewOf(rising), ViewOf(reordered));
    EXPECT_TRUE(same.Same());
    EXPECT_EQ(same.shared, 2);

    const MeshDifference crossed = DifferMeshes(ViewOf(rising), ViewOf(falling));
    EXPECT_EQ(crossed.onlyInFirst, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(crossed.onlyInSecond, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(crossed.shared, 0);
}

}  // namespace delmesh
