// The triangles the two algorithms do not share are exactly those of the
// cocircular groups the comparison's cells join, chosen differently inside
// a group, and those at a point of which each kept another copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <delmesh/compare/delaunay_cells.h>
#include <delmesh/compare/triangulation_run.h>
#include <delmesh/mesh/copy_sites.h>
#include <delmesh/mesh/mesh_difference.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

namespace {

using Triple = std::array<int32_t, 3>;

Triple Sites(const MeshView& mesh, int32_t t, const std::vector<int32_t>& sites)
{
    const TriangleRecord& r = mesh.records[t];
    Triple c = {sites[mesh.InputIndex(r.i)], sites[mesh.InputIndex(r.j)], sites[mesh.InputIndex(r.k)]};
    std::sort(c.begin(), c.end());
    return c;
}

// The index of the cell group holding all three sites, or -1.
int GroupOf(const Triple& t, const std::vector<std::set<int32_t>>& groups)
{
    for (size_t g = 0; g < groups.size(); ++g)
        if (groups[g].count(t[0]) && groups[g].count(t[1]) && groups[g].count(t[2])) return static_cast<int>(g);
    return -1;
}

}  // namespace

TEST(MeshDifference, OnlyCocircularGroupsAndKeptCopiesDiffer)
{
    struct Case {
        const char* name;
        PointSet points;
        bool someDiffer;
    };
    const Case cases[] = {{"uniform 2000", MakeInput(InputKind::UNIFORM, 2000), false},
                          {"grid 20x20", MakeInput(InputKind::REGULAR_GRID, 400), true},
                          {"lattice with copies", MakeInput(InputKind::LATTICE, 1500), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sweep = MakeTriangulationRun(CompareAlgorithm::Sweep, DEFAULT_COMPARE_SEED);
        auto vexa = MakeTriangulationRun(CompareAlgorithm::Vexa, DEFAULT_COMPARE_SEED);
        sweep->Prepare(c.points);
        vexa->Prepare(c.points);
        sweep->Run();
        vexa->Run();
        const MeshView a = sweep->Mesh(), b = vexa->Mesh();
        const MeshDifference d = DifferMeshes(a, b);
        EXPECT_EQ(!d.Same(), c.someDiffer);

        const double tolerance = std::max(a.copyTolerance, b.copyTolerance);
        const auto sites = CopySites(c.points.xs.data(), c.points.ys.data(), c.points.count, tolerance);
        const DelaunayCells cellsA = CellsOf(a, sites), cellsB = CellsOf(b, sites);
        ASSERT_TRUE(cellsA.SameCells(cellsB));
        std::vector<std::set<int32_t>> groups;
        for (const auto& g : cellsA.groups) groups.emplace_back(g.begin(), g.end());

        // Group by group, the triangles each mesh put in it (as sites): where
        // they are not the same, every one of them is in the difference.
        std::map<int, std::set<Triple>> inA, inB;
        a.ForEachTriangle([&](int32_t t, const TriangleRecord&) {
            const Triple s = Sites(a, t, sites);
            inA[GroupOf(s, groups)].insert(s);
        });
        b.ForEachTriangle([&](int32_t t, const TriangleRecord&) {
            const Triple s = Sites(b, t, sites);
            inB[GroupOf(s, groups)].insert(s);
        });
        size_t groupDifferences = 0;
        for (const auto& [g, triangles] : inA)
            if (g >= 0 && triangles != inB[g]) groupDifferences += triangles.size();

        // The rest of the difference is explained by copies: the two meshes
        // name the same sites there, only by other input points.
        size_t inGroups = 0, byCopies = 0;
        std::multiset<Triple> copiesA, copiesB;
        for (int32_t t : d.onlyInFirst) {
            const Triple s = Sites(a, t, sites);
            const int g = GroupOf(s, groups);
            if (g >= 0 && inA[g] != inB[g]) {
                ++inGroups;
            } else {
                ++byCopies;
                copiesA.insert(s);
            }
        }
        for (int32_t t : d.onlyInSecond) {
            const Triple s = Sites(b, t, sites);
            const int g = GroupOf(s, groups);
            if (!(g >= 0 && inA[g] != inB[g])) copiesB.insert(s);
        }
        EXPECT_EQ(inGroups, groupDifferences);
        EXPECT_EQ(copiesA, copiesB) << "outside the groups both meshes hold the same cells";
        if (std::string(c.name) == "grid 20x20") {
            EXPECT_EQ(byCopies, 0u);
        }
        if (c.someDiffer) {
            EXPECT_GT(inGroups, 0u);
        }
        EXPECT_EQ(d.shared + static_cast<int64_t>(d.onlyInFirst.size()), CountMeshTriangles(a));
        EXPECT_EQ(d.shared + static_cast<int64_t>(d.onlyInSecond.size()), CountMeshTriangles(b));
    }
}

}  // namespace delmesh
