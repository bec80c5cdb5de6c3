#include <delmesh/constrain/constrained_triangulation.h>

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "constrain_fixtures.h"

namespace delmesh {
namespace {

const DelaunayAlgorithm ALGORITHMS[] = {DelaunayAlgorithm::Sweep, DelaunayAlgorithm::Vexa};
const MeshDomain DOMAINS[] = {MeshDomain::Enclosed, MeshDomain::Hull};

double DomainArea(const ConstrainedResult& result)
{
    double area = 0;
    const CompactMesh& m = result.mesh;
    for (const TriangleRecord& r : m.triangles)
        area += 0.5 * std::fabs((m.xs[r.j] - m.xs[r.i]) * (m.ys[r.k] - m.ys[r.i]) -
                                (m.xs[r.k] - m.xs[r.i]) * (m.ys[r.j] - m.ys[r.i]));
    return area;
}

// A 4 by 4 square with a 2 by 2 hole, and points outside it that only the
// hull keeps.
Pslg SquareWithHole()
{
    Pslg pslg;
    AddRing(pslg, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    AddRing(pslg, {{1, 1}, {3, 1}, {3, 3}, {1, 3}});
    pslg.holes.push_back({2, 2});
    AddVertex(pslg, 2, -1);
    AddVertex(pslg, 5, 2);
    return pslg;
}

TEST(ConstrainedTriangulationTest, DomainIsTheEnclosedAreaOrTheHullLessHoles)
{
    const Pslg pslg = SquareWithHole();
    for (DelaunayAlgorithm algorithm : ALGORITHMS) {
        const ConstrainedResult enclosed = Triangulate(pslg, algorithm, MeshDomain::Enclosed);
        EXPECT_TRUE(IsConstrainedDelaunay(pslg, enclosed, MeshDomain::Enclosed));
        EXPECT_EQ(DomainArea(enclosed), 12.0);
        const ConstrainedResult hull = Triangulate(pslg, algorithm, MeshDomain::Hull);
        EXPECT_TRUE(IsConstrainedDelaunay(pslg, hull, MeshDomain::Hull));
        EXPECT_EQ(DomainArea(hull), 12.0 + 2.0 + 2.0);
        // A domain triangle's neighbour is in the domain or none.
        for (const TriangleRecord& r : enclosed.mesh.triangles)
            for (int32_t n : {r.ij, r.jk, r.ki}) EXPECT_LT(n, enclosed.mesh.TriangleCount());
    }
}

TEST(ConstrainedTriangulationTest, HoleOutsideTheDomainIsRefused)
{
    struct Case {
        double x, y;
        MeshDomain domain;
    };
    for (const Case& c : {Case{2, -0.5, MeshDomain::Enclosed}, Case{9, 9, MeshDomain::Hull}}) {
        Pslg pslg = SquareWithHole();
        pslg.holes.push_back({c.x, c.y});
        const ConstrainedResult result = Triangulate(pslg, DelaunayAlgorithm::Vexa, c.domain);
        EXPECT_EQ(result.error, "hole 1 lies outside the domain");
    }
}

// Random graphs of each kind the anchors' issue lists show breaking.
struct RandomGraph {
    std::mt19937 random;
    explicit RandomGraph(uint32_t seed) : random(seed) {}
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    int32_t Index(int32_t n) { return static_cast<int32_t>(random() % static_cast<uint32_t>(n)); }
    // Six decimals, as the files users write hold them.
    static double Rounded(double v) { return std::round(v * 1e6) / 1e6; }

    // A star-shaped ring round (cx, cy), radii in [r0, r1], n >= 4 corners
    // at jittered angles: no gap between two reaches half a turn, so the
    // ring holds its centre (where the hole points go).
    std::vector<std::pair<double, double>> Ring(double cx, double cy, double r0, double r1, int n)
    {
        std::vector<std::pair<double, double>> ring;
        for (int k = 0; k < n; ++k) {
            const double a = 2 * M_PI * (k + Uniform(0, 0.8)) / n, r = Uniform(r0, r1);
            ring.push_back({Rounded(cx + r * std::cos(a)), Rounded(cy + r * std::sin(a))});
        }
        return ring;
    }

    // A polygon with two holes and points scattered in and about it.
    Pslg PolygonWithHoles()
    {
        Pslg pslg;
        AddRing(pslg, Ring(0, 0, 0.6, 1.0, 12 + Index(40)));
        AddRing(pslg, Ring(-0.25, 0, 0.08, 0.15, 4 + Index(10)));
        AddRing(pslg, Ring(0.25, 0, 0.08, 0.15, 4 + Index(10)));
        pslg.holes.push_back({-0.25, 0});
        pslg.holes.push_back({0.25, 0});
        for (int i = 0, n = Index(200); i < n; ++i)
            AddVertex(pslg, Rounded(Uniform(-1.2, 1.2)), Rounded(Uniform(-1.2, 1.2)));
        return pslg;
    }

    // Points and segments between random pairs of them: many crossings,
    // some at tiny angles.
    Pslg CrossingSegments()
    {
        Pslg pslg;
        const int32_t n = 20 + Index(300);
        for (int32_t i = 0; i < n; ++i) AddVertex(pslg, Rounded(Uniform(0, 1)), Rounded(Uniform(0, 1)));
        for (int i = 0, m = 5 + Index(30); i < m; ++i) {
            const int32_t a = Index(n), b = Index(n);
            if (a != b) AddSegment(pslg, a, b);
        }
        return pslg;
    }

    // A lattice with segments between its points: through vertices, along
    // each other, crossing at vertices and between them.
    Pslg LatticeSegments()
    {
        Pslg pslg;
        const int side = 4 + Index(8);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) AddVertex(pslg, x * 0.25, y * 0.25);
        for (int i = 0, m = 3 + Index(20); i < m; ++i) {
            const int32_t a = Index(side * side), b = Index(side * side);
            if (a != b) AddSegment(pslg, a, b);
        }
        return pslg;
    }

    // Chords of a circle through its centre, rounded: they meet in a cloud
    // of crossings a few millionths wide, each piece bent by the ones
    // before.
    Pslg NearlyConcurrentChords()
    {
        Pslg pslg;
        for (int i = 0, n = 4 + Index(12); i < n; ++i) {
            const double angle = Uniform(0, M_PI);
            const int32_t a = AddVertex(pslg, Rounded(std::cos(angle)), Rounded(std::sin(angle)));
            const int32_t b = AddVertex(pslg, Rounded(-std::cos(angle)), Rounded(-std::sin(angle)));
            AddSegment(pslg, a, b);
        }
        return pslg;
    }

    // Copies of vertices and of segments, reversed or not, some naming the
    // copies.
    void Duplicate(Pslg& pslg)
    {
        const int32_t n = pslg.VertexCount();
        std::vector<int32_t> copyOf;
        for (int i = 0, m = 1 + Index(10); i < m; ++i) {
            const int32_t v = Index(n);
            copyOf.push_back(v);
            AddVertex(pslg, pslg.xs[v], pslg.ys[v]);
        }
        const size_t segments = pslg.segments.size();
        for (size_t s = 0; s < segments && segments > 0; s += 1 + Index(3)) {
            PslgSegment copy = pslg.segments[s];
            if (random() & 1) std::swap(copy.a, copy.b);
            for (size_t c = 0; c < copyOf.size(); ++c)
                if (copy.a == copyOf[c]) copy.a = n + static_cast<int32_t>(c);
            pslg.segments.push_back(copy);
        }
    }
};

TEST(ConstrainedTriangulationTest, RandomGraphsAreConstrainedDelaunay)
{
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        RandomGraph make(seed);
        Pslg graphs[] = {make.PolygonWithHoles(), make.CrossingSegments(), make.LatticeSegments(),
                         make.NearlyConcurrentChords()};
        make.Duplicate(graphs[seed % 4]);
        for (const Pslg& pslg : graphs)
            for (DelaunayAlgorithm algorithm : ALGORITHMS)
                for (MeshDomain domain : DOMAINS) {
                    if (!pslg.holes.empty() || domain == MeshDomain::Hull || seed % 2 == 0) {
                        const ConstrainedResult result = Triangulate(pslg, algorithm, domain);
                        ASSERT_TRUE(IsConstrainedDelaunay(pslg, result, domain))
                            << "seed " << seed << ", " << pslg.VertexCount() << " vertices, " << pslg.segments.size()
                            << " segments, " << (algorithm == DelaunayAlgorithm::Sweep ? "sweep" : "vexa");
                    }
                }
    }
}

// Both algorithms' Delaunay meshes differ only where points are cocircular;
// their constrained meshes of a polygon with holes cover the same area.
TEST(ConstrainedTriangulationTest, BothAlgorithmsGiveTheSameDomain)
{
    for (uint32_t seed = 100; seed < 110; ++seed) {
        const Pslg pslg = RandomGraph(seed).PolygonWithHoles();
        const ConstrainedResult sweep = Triangulate(pslg, DelaunayAlgorithm::Sweep, MeshDomain::Enclosed);
        const ConstrainedResult vexa = Triangulate(pslg, DelaunayAlgorithm::Vexa, MeshDomain::Enclosed);
        ASSERT_EQ(sweep.error, "");
        EXPECT_EQ(sweep.mesh.TriangleCount(), vexa.mesh.TriangleCount()) << seed;
        EXPECT_NEAR(DomainArea(sweep), DomainArea(vexa), 1e-12) << seed;
    }
}

}  // namespace
}  // namespace delmesh
