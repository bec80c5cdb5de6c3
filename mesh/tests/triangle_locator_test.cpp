/*
 * Checks the point locator against a mesh whose geometry is known in closed form. A lattice builds
 * plain arrays, turns them into a mesh for the locator, and keeps its own containment test, so
 * each index the locator returns can be judged without trusting its walk. Chosen points cover
 * edges, corners and the outside; a long random path then compares the locator with a scan over
 * the lattice.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/mesh/tests/mesh_of_arrays.h>
#include <delmesh/mesh/triangle_locator.h>

namespace delmesh {

namespace {

// A sheared side x side lattice cut into clockwise triangles, with the
// neighbours matched up by their shared edges.
struct Lattice {
    std::vector<double> xs, ys;
    std::vector<int32_t> corners, neighbours;

    // Row r is shifted right by 0.25 * r, so the outline is a parallelogram. That outline is
    // convex, which matters because the locator answers -1 as soon as its walk crosses a hull
    // edge.
    explicit Lattice(int side)
    {
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) xs.push_back(c + 0.25 * r), ys.push_back(r);
        auto at = [&](int r, int c) { return r * side + c; };
        for (int r = 0; r + 1 < side; ++r)
            for (int c = 0; c + 1 < side; ++c) {
                corners.insert(corners.end(), {at(r, c), at(r + 1, c), at(r, c + 1)});
                corners.insert(corners.end(), {at(r, c + 1), at(r + 1, c), at(r + 1, c + 1)});
            }
        std::map<std::pair<int32_t, int32_t>, int32_t> across;
        const int32_t count = static_cast<int32_t>(corners.size() / 3);
        // Each directed edge belongs to one triangle, since all turn clockwise. The neighbour
        // across a -> b is therefore the triangle that owns b -> a, and a missing reverse edge
        // means the hull, stored as -1.
        for (int32_t t = 0; t < count; ++t)
            for (int e = 0; e < 3; ++e) across[{corners[3 * t + e], corners[3 * t + (e + 1) % 3]}] = t;
        for (int32_t t = 0; t < count; ++t)
            for (int e = 0; e < 3; ++e) {
                auto found = across.find({corners[3 * t + (e + 1) % 3], corners[3 * t + e]});
                neighbours.push_back(found == across.end() ? -1 : found->second);
            }
    }
    CompactMesh Mesh() const { return MeshOfArrays(xs, ys, corners, neighbours); }
    bool Holds(int32_t t, double x, double y) const
    {
        for (int e = 0; e < 3; ++e) {
            const int32_t a = corners[3 * t + e], b = corners[3 * t + (e + 1) % 3];
            // A positive sign puts the point left of a clockwise edge, hence outside; zero lies on
            // the edge and counts as held.
            if (ExactOrientationSign(xs[a], ys[a], xs[b], ys[b], x, y) > 0) return false;
        }
        return true;
    }
};

}  // namespace

TEST(TriangleLocator, FindsTheTriangleInsideOnEdgesAndCornersAndNothingOutside)
{
    const Lattice lattice(6);
    const CompactMesh mesh = lattice.Mesh();
    TriangleLocator locator(mesh);
    struct Case {
        const char* what;
        double x, y;
        bool inside;
    };
    // At y = 2 the left hull edge is at x = 0.25 * 2 = 0.5, so 0.5 is held and 0.49 is not.
    const Case cases[] = {
        {"inside a lower triangle", 1.3, 2.2, true}, {"inside an upper triangle", 2.9, 1.8, true},
        {"on an inner edge", 2.5, 2.0, true},        {"on a lattice point", 1.5, 2.0, true},
        {"on the bottom hull edge", 3.5, 0.0, true}, {"on the slanted left hull edge", 0.5, 2.0, true},
        {"the first corner", 0.0, 0.0, true},        {"the last corner", 6.25, 5.0, true},
        {"below the mesh", 2.0, -0.001, false},      {"beside the slanted left edge", 0.49, 2.0, false},
        {"above the mesh", 3.0, 5.5, false},         {"far away", 1e9, -1e9, false},
        {"not a number", std::nan(""), 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t t = locator.Locate(c.x, c.y);
        if (!c.inside) {
            EXPECT_EQ(t, -1);
            continue;
        }
        // Stops here on -1, which would otherwise index the corner array below its start.
        ASSERT_GE(t, 0);
        EXPECT_TRUE(lattice.Holds(t, c.x, c.y));
    }
}

TEST(TriangleLocator, AgreesWithTestingEveryTriangleAlongAPointerPath)
{
    const Lattice lattice(25);
    const CompactMesh mesh = lattice.Mesh();
    TriangleLocator locator(mesh);
    std::mt19937 random(5);
    // The 25 x 25 lattice spans x from 0 to 24 + 0.25 * 24 = 30 and y from 0 to 24, so jumps also
    // land outside it.
    std::uniform_real_distribution<double> step(-0.7, 0.7), jump(-2.0, 33.0);
    double x = 12, y = 12;
    for (int n = 0; n < 1500; ++n) {
        // Mostly small moves, as a pointer makes, now and then a jump.
        if (n % 50 == 0)
            x = jump(random), y = jump(random);
        else
            x += step(random), y += step(random);
        const int32_t t = locator.Locate(x, y);
        int32_t holding = -1;
        for (int32_t u = 0; u < static_cast<int32_t>(lattice.corners.size() / 3) && holding < 0; ++u)
            if (lattice.Holds(u, x, y)) holding = u;
        // A point on a shared edge has several right answers, so the result must hold the point
        // but need not equal the first triangle found.
        if (holding < 0)
            EXPECT_EQ(t, -1) << x << " " << y;
        else
            EXPECT_TRUE(t >= 0 && lattice.Holds(t, x, y)) << x << " " << y;
    }
}

TEST(TriangleLocator, EmptyMeshHoldsNothing)
{
    const CompactMesh none;
    TriangleLocator locator(none);
    EXPECT_EQ(locator.Locate(0, 0), -1);
}

}  // namespace delmesh
