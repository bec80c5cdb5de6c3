#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/check/constrained_check.h>

namespace delmesh {
namespace {

// A mesh made by hand, its points the graph's vertices.
struct Fixture {
    Pslg pslg;
    std::vector<int32_t> corners;      // clockwise
    std::vector<int32_t> constrained;  // pairs
    std::vector<uint8_t> inDomain;     // empty: all

    ConstrainedCheckReport Check(PslgDomain domain) const
    {
        return CheckConstrainedTriangulation(pslg, domain, pslg.VertexCount(), pslg.xs.data(), pslg.ys.data(),
                                             static_cast<int32_t>(corners.size() / 3), corners.data(),
                                             static_cast<int64_t>(constrained.size() / 2), constrained.data(),
                                             inDomain.empty() ? nullptr : inDomain.data());
    }
};

// A kite whose Delaunay diagonal is 1-3; 0-2 can only be there as a segment.
//        3 (2, 1)
//  0 (0, 0)      2 (4, 0)
//        1 (2, -1)
Fixture Kite()
{
    Fixture f;
    f.pslg.xs = {0, 2, 4, 2};
    f.pslg.ys = {0, -1, 0, 1};
    return f;
}
const std::vector<int32_t> KITE_ACROSS_0_2 = {0, 2, 1, 0, 3, 2};
const std::vector<int32_t> KITE_ACROSS_1_3 = {0, 3, 1, 1, 3, 2};

// A 3 by 3 square about a 1 by 1 square (vertices 0-3 outside, 4-7
// inside, both counter-clockwise from the lower left), the ring between as
// four trapezoids, each cut from an outer corner to the next inner corner.
Fixture SquareAroundSquare()
{
    Fixture f;
    f.pslg.xs = {0, 3, 3, 0, 1, 2, 2, 1};
    f.pslg.ys = {0, 0, 3, 3, 1, 1, 2, 2};
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t o = k, o1 = (k + 1) % 4, i = 4 + k, i1 = 4 + (k + 1) % 4;
        f.corners.insert(f.corners.end(), {o, i1, o1, o, i, i1});
        f.pslg.segments.push_back({o, o1, 0});
        f.pslg.segments.push_back({i, i1, 0});
        f.constrained.insert(f.constrained.end(), {o, o1, i, i1});
    }
    f.corners.insert(f.corners.end(), {4, 6, 5, 4, 7, 6});  // the inner square, cut 4-6
    return f;
}

TEST(ConstrainedCheckTest, HandMadeConstrainedTriangulationsPass)
{
    Fixture kite = Kite();
    kite.pslg.segments = {{0, 2, 0}};
    kite.corners = KITE_ACROSS_0_2;
    kite.constrained = {2, 0};
    ConstrainedCheckReport report = kite.Check(PslgDomain::Hull);
    EXPECT_TRUE(report.ok) << report.Summary();
    EXPECT_EQ(report.domainTriangles, 2);
    // A lone segment encloses nothing: as -p, the domain is empty.
    kite.inDomain = {0, 0};
    EXPECT_TRUE(kite.Check(PslgDomain::Enclosed).ok) << kite.Check(PslgDomain::Enclosed).Summary();

    Fixture ring = SquareAroundSquare();
    ring.pslg.holes = {{1.5, 1.5}};
    ring.inDomain.assign(10, 1);
    ring.inDomain[8] = ring.inDomain[9] = 0;
    for (PslgDomain domain : {PslgDomain::Enclosed, PslgDomain::Hull}) {
        report = ring.Check(domain);
        EXPECT_TRUE(report.ok) << report.Summary();
        EXPECT_EQ(report.domainTriangles, 8);
        EXPECT_EQ(report.domainVertices, 8);
    }
    // Without the hole, the inner square is domain as well.
    ring.pslg.holes.clear();
    ring.inDomain.clear();
    EXPECT_TRUE(ring.Check(PslgDomain::Enclosed).ok) << ring.Check(PslgDomain::Enclosed).Summary();
}

TEST(ConstrainedCheckTest, ASegmentThroughVerticesIsAChainAndBlocksTheHole)
{
    // The diagonal 0-2 runs through inner corners 4 and 6: three pieces,
    // one of them the inner square's own cut, which keeps the hole in the
    // inner square's lower right half.
    Fixture f = SquareAroundSquare();
    f.pslg.segments.push_back({0, 2, 0});
    f.constrained.insert(f.constrained.end(), {0, 4, 4, 6, 6, 2});
    f.pslg.holes = {{1.7, 1.4}};
    f.inDomain.assign(10, 1);
    f.inDomain[8] = 0;  // 4 6 5, below the cut
    ConstrainedCheckReport report = f.Check(PslgDomain::Enclosed);
    EXPECT_TRUE(report.ok) << report.Summary();
    EXPECT_EQ(report.pieces, 11);
    // Unmarked, the cut lets the hole take the whole inner square.
    f.constrained.resize(f.constrained.size() - 6);
    f.constrained.insert(f.constrained.end(), {0, 4, 6, 2});
    report = f.Check(PslgDomain::Enclosed);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.failure.find("edge 4-6 lies on segment 8 (0-2) but is not constrained"), std::string::npos)
        << report.failure;
}

TEST(ConstrainedCheckTest, NearMissesFailNamingWhatIsWrong)
{
    struct Case {
        const char* name;
        Fixture fixture;
        PslgDomain domain;
        const char* failure;
    };
    std::vector<Case> cases;
    {
        Fixture f = Kite();  // the segment 0-2 of the graph left out of the mesh
        f.pslg.segments = {{0, 2, 0}};
        f.corners = KITE_ACROSS_1_3;
        cases.push_back({"missing segment", f, PslgDomain::Hull,
                         "segment 0 (0-2) is not a chain of mesh edges: no edge leaves vertex 0"});
    }
    {
        Fixture f = Kite();  // flipped: the constrained edge made the other diagonal
        f.pslg.segments = {{0, 2, 0}};
        f.corners = KITE_ACROSS_1_3;
        f.constrained = {1, 3};
        cases.push_back({"flipped constrained edge", f, PslgDomain::Hull, "segment 0 (0-2) is not a chain"});
    }
    {
        Fixture f = Kite();  // a constrained edge no segment asks for
        f.corners = KITE_ACROSS_0_2;
        f.constrained = {0, 2};
        cases.push_back(
            {"constrained edge on no segment", f, PslgDomain::Hull, "constrained edge 0-2 lies on no segment"});
    }
    {
        Fixture f = Kite();  // no segments: 0-2 must not be there
        f.corners = KITE_ACROSS_0_2;
        cases.push_back({"non-Delaunay free edge", f, PslgDomain::Hull, "edge 0-2 is not Delaunay"});
    }
    {
        Fixture f = SquareAroundSquare();  // the inner square kept though its point is a hole
        f.pslg.holes = {{1.5, 1.5}};
        cases.push_back({"triangle in a hole", f, PslgDomain::Enclosed, "triangle 8 is kept but lies in hole 0"});
    }
    {
        Fixture f = SquareAroundSquare();  // a hole reaches the domain past an unmarked segment
        f.pslg.holes = {{1.5, 1.5}};
        f.inDomain.assign(10, 1);
        f.inDomain[8] = f.inDomain[9] = 0;
        f.constrained.erase(f.constrained.begin() + 2, f.constrained.begin() + 4);  // 4-5 no longer marked
        cases.push_back({"segment not marked", f, PslgDomain::Enclosed, "edge 4-5 lies on segment 1 (4-5)"});
    }
    {
        Fixture f = SquareAroundSquare();  // a ring triangle left out of the domain
        f.inDomain.assign(10, 1);
        f.inDomain[3] = 0;
        cases.push_back(
            {"domain not covered", f, PslgDomain::Hull, "triangle 3 lies in the domain but is left out of it"});
    }
    {
        Fixture f = SquareAroundSquare();  // the outer segments missing: as -p nothing is enclosed but the inner square
        f.pslg.segments.erase(f.pslg.segments.begin());
        f.constrained.erase(f.constrained.begin(), f.constrained.begin() + 2);
        cases.push_back({"outside the enclosed domain", f, PslgDomain::Enclosed,
                         "is kept but lies outside the domain enclosed by the segments"});
    }
    {
        Fixture f = SquareAroundSquare();  // a vertex of the graph the mesh leaves out
        f.pslg.xs.push_back(1.5);
        f.pslg.ys.push_back(0.5);
        cases.push_back({"vertex left out", f, PslgDomain::Hull, "point 8 (1.5, 0.5) is neither a vertex"});
    }
    {
        Fixture f = SquareAroundSquare();  // a hole point on a segment: either side could be meant
        f.pslg.holes = {{1.5, 1}};
        cases.push_back({"hole on a segment", f, PslgDomain::Hull, "lies on constrained edge"});
    }
    {
        Fixture f = SquareAroundSquare();
        f.pslg.holes = {{4, 1}};
        cases.push_back({"hole outside", f, PslgDomain::Hull, "hole 0 (4, 1) lies outside the triangulation"});
    }
    for (const Case& c : cases) {
        ConstrainedCheckReport report = c.fixture.Check(c.domain);
        EXPECT_FALSE(report.ok) << c.name;
        EXPECT_NE(report.failure.find(c.failure), std::string::npos) << c.name << ": " << report.failure;
    }
}

}  // namespace
}  // namespace delmesh
