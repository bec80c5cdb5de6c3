/*
 * Checks how segments become constrained edges, from a single flipped diagonal up to random meshes
 * full of crossings. Most tests build a small graph by hand, run it through Triangulate and
 * compare the summary, the pieces or the refusal text; where a mesh is expected, the exact judge
 * in the fixtures also rules on the whole hull. One test calls InsertSegments on a DynamicMesh
 * directly, because it goes on editing that mesh afterwards.
 */
#include <delmesh/constrain/segment_insertion.h>

#include <random>

#include <gtest/gtest.h>

#include <delmesh/sweep/sweep.h>

#include "constrain_fixtures.h"

namespace delmesh {
namespace {

const DelaunayAlgorithm ALGORITHMS[] = {DelaunayAlgorithm::Sweep, DelaunayAlgorithm::Vexa};

// A kite whose Delaunay diagonal is 1-3: 0-2 is there only as a segment.
Pslg Kite()
{
    Pslg pslg;
    // The circle through 0, 1 and 3 has centre (1.25, 0) and radius 1.25; vertex 2 is 2.75 from
    // that centre, so it lies outside and 1-3 is the Delaunay diagonal.
    pslg.xs = {0, 2, 4, 2};
    pslg.ys = {0, -1, 0, 1};
    return pslg;
}

TEST(SegmentInsertionTest, SegmentAgainstDelaunayBecomesAConstrainedEdge)
{
    Pslg pslg = Kite();
    AddSegment(pslg, 0, 2);
    for (DelaunayAlgorithm algorithm : ALGORITHMS) {
        const ConstrainedResult result = Triangulate(pslg, algorithm, MeshDomain::Hull);
        EXPECT_TRUE(IsConstrainedDelaunay(pslg, result, MeshDomain::Hull));
        // The array is flat, two numbers to an edge, so 2 entries are one edge.
        ASSERT_EQ(result.segments.size(), 2u);
        // Taking min and max lets the edge be stored in either direction.
        EXPECT_EQ(std::min(result.segments[0], result.segments[1]), 0);
        EXPECT_EQ(std::max(result.segments[0], result.segments[1]), 2);
        EXPECT_EQ(result.summary.Text(), "0 crossings split, 0 overlaps merged, 0 repeated segments ignored");
    }
}

// Every way segments meet, in one graph: 4-5 runs through vertex 8; 6-7
// and 9-10 cross it; 4-8 lies along it; 5-4, 4-5 and 6-7 come again.
//
//   3 ------- 7 ------- 2        10 (3, 3.5)
//   |         |         |
//   4 -- 8 -- + ---- +- 5        y = 2
//   |         |      9 (3, 0.5)
//   0 ------- 6 ------- 1
TEST(SegmentInsertionTest, SummaryNamesCrossingsOverlapsAndRepeats)
{
    Pslg pslg;
    // Only the first element names std::pair; the bare braces after it take their type from it, so
    // it must keep that form.
    for (auto [x, y] : {std::pair{0.0, 0.0},
                        {4.0, 0.0},
                        {4.0, 4.0},
                        {0.0, 4.0},
                        {0.0, 2.0},
                        {4.0, 2.0},
                        {2.0, 0.0},
                        {2.0, 4.0},
                        {1.0, 2.0},
                        {3.0, 0.5},
                        {3.0, 3.5}})
        AddVertex(pslg, x, y);
    // Order matters: 6-7 comes before 9-10, so the crossing at (2, 2) is made first and becomes
    // vertex 11, the one at (3, 2) vertex 12. 4-8 counts as an overlap, not a repeat, since that
    // pair was not given before.
    for (auto [a, b] : {std::pair{4, 5}, {6, 7}, {9, 10}, {4, 8}, {5, 4}, {4, 5}, {6, 7}}) AddSegment(pslg, a, b);
    for (DelaunayAlgorithm algorithm : ALGORITHMS) {
        const ConstrainedResult result = Triangulate(pslg, algorithm, MeshDomain::Hull);
        EXPECT_EQ(result.summary.Text(), "2 crossings split, 1 overlap merged, 3 repeated segments ignored");
        EXPECT_TRUE(IsConstrainedDelaunay(pslg, result, MeshDomain::Hull));
        // The vertices made come after the graph's, where the lines meet.
        ASSERT_EQ(result.mesh.PointCount(), 13);
        EXPECT_EQ(result.mesh.xs[11], 2.0);
        EXPECT_EQ(result.mesh.ys[11], 2.0);
        EXPECT_EQ(result.mesh.xs[12], 3.0);
        EXPECT_EQ(result.mesh.ys[12], 2.0);
        // 4-8, 8-11, 11-12, 12-5; 6-11, 11-7; 9-12, 12-10.
        EXPECT_EQ(result.segments.size() / 2, 8u);
    }
}

TEST(SegmentInsertionTest, RefusesSegmentsThatAreNone)
{
    struct Case {
        const char* name;
        int32_t a, b;
        const char* error;
    };
    const Case cases[] = {
        {"same vertex", 1, 1, "segment 1 (1-1) has zero length"},
        {"a copy of its other end", 0, 4, "segment 1 (0-4) has zero length"},
        {"no such vertex", 0, 9, "segment 1 names a vertex the graph does not have"},
    };
    for (const Case& c : cases) {
        Pslg pslg = Kite();
        AddVertex(pslg, 0, 0);  // 4: a copy of 0
        // A good segment goes first, so the refused one has index 1, as the expected messages say.
        AddSegment(pslg, 0, 2);
        AddSegment(pslg, c.a, c.b);
        const ConstrainedResult result = Triangulate(pslg, DelaunayAlgorithm::Sweep, MeshDomain::Hull);
        EXPECT_EQ(result.error, c.error) << c.name;
        // The refusal leaves no triangles in the result, although segment 0 was acceptable.
        EXPECT_TRUE(result.mesh.triangles.empty()) << c.name;
    }
}

// Segments along the rows, columns and diagonals of a lattice pass through
// its vertices exactly: each is split at every one, none crossing another
// anywhere but at a vertex.
TEST(SegmentInsertionTest, SegmentsThroughLatticeVerticesAreSplitThere)
{
    Pslg pslg;
    const int side = 7;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) AddVertex(pslg, x, y);
    // Vertices are numbered row by row: (4, 6) is 6 * 7 + 4 = 46.
    auto at = [&](int x, int y) { return y * side + x; };
    AddSegment(pslg, at(0, 0), at(6, 6));
    AddSegment(pslg, at(0, 6), at(6, 0));
    AddSegment(pslg, at(0, 3), at(6, 3));
    AddSegment(pslg, at(3, 0), at(3, 6));
    // This one meets the others at (1, 3), (2, 4) and (3, 5), all lattice points, so no vertex has
    // to be made.
    AddSegment(pslg, at(0, 2), at(4, 6));
    for (DelaunayAlgorithm algorithm : ALGORITHMS) {
        const ConstrainedResult result = Triangulate(pslg, algorithm, MeshDomain::Hull);
        // With the point count unchanged, the judge also checks the five segments as given, not
        // just their pieces.
        EXPECT_TRUE(IsConstrainedDelaunay(pslg, result, MeshDomain::Hull));
        EXPECT_EQ(result.summary.crossings, 0);
        EXPECT_EQ(result.mesh.PointCount(), side * side);
        // A segment over seven vertices gives 6 pieces; the last runs over five, from (0, 2) to
        // (4, 6), and gives 4.
        EXPECT_EQ(result.segments.size() / 2, 6u + 6 + 6 + 6 + 4);
    }
}

// The mesh stays sound under the segments and takes edits after them: a
// point inserted on a constrained edge splits it, the rest stay.
TEST(SegmentInsertionTest, MeshTakesEditsAfterSegments)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<double> xs, ys;
        for (int i = 0; i < 400; ++i) {
            xs.push_back(unit(random));
            ys.push_back(unit(random));
        }
        DynamicMesh mesh(TriangulateSweep({xs.data(), ys.data(), nullptr, 400}).Mesh());
        std::vector<PslgSegment> segments;
        for (int i = 0; i < 30; ++i) {
            const auto a = static_cast<int32_t>(random() % 400), b = static_cast<int32_t>(random() % 400);
            // A zero-length segment would be refused and end the insertion there, failing the
            // check on the error below.
            if (a != b) segments.push_back({a, b, 0});
        }
        const SegmentInsertion inserted = InsertSegments(mesh, segments);
        ASSERT_EQ(inserted.error, "");
        // Makes sure the seed really exercises crossings, so the later checks are not passed by an
        // easy mesh.
        EXPECT_GT(inserted.summary.crossings, 10);
        ASSERT_EQ(mesh.Consistency(), "") << seed;
        // Counts point numbers, two per edge; the comparison at the end uses the same unit.
        const size_t pieces = ConstrainedEdges(mesh).size();
        for (int i = 0; i < 200; ++i) mesh.Insert(unit(random), unit(random));
        ASSERT_EQ(mesh.Consistency(), "") << seed;
        // A lower bound, because a point landing on a constrained edge turns one edge into two.
        EXPECT_GE(ConstrainedEdges(mesh).size(), pieces);
    }
}

TEST(SegmentInsertionTest, PointsOnOneLineTakeNoSegment)
{
    Pslg pslg;
    // All four points lie on y = x, so there is no triangle to hold an edge.
    for (int i = 0; i < 4; ++i) AddVertex(pslg, i, i);
    AddSegment(pslg, 0, 3);
    const ConstrainedResult result = Triangulate(pslg, DelaunayAlgorithm::Sweep, MeshDomain::Hull);
    // Only the segment's index and ends are required in the message; its other wording is left
    // open.
    EXPECT_NE(result.error.find("segment 0 (0-3)"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace delmesh
