/*
 * Compares MeasureMesh with figures worked by hand on small meshes built by MeshOfArrays and read
 * through ViewOf. Ordinary shapes check every total, summary and angle bin; a flat triangle and an
 * empty mesh check the ends of the ranges, where a ratio is infinite or there is nothing to
 * average.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include <delmesh/mesh/mesh_statistics.h>
#include <delmesh/mesh/tests/mesh_of_arrays.h>

namespace delmesh {

namespace {

// A square of side 2 around its centre point: four right isosceles
// triangles (see voronoi_diagram_test.cpp).
CompactMesh Square()
{
    // Each triangle lists the centre, point 4, as its second corner, so its third edge is a side
    // of the square and has neighbour -1.
    return MeshOfArrays({0, 2, 2, 0, 1}, {0, 0, 2, 2, 1}, {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0},
                        {3, 1, -1, 0, 2, -1, 1, 3, -1, 2, 0, -1});
}

// The 64-bit start value sets the type in which accumulate adds.
int64_t Total(const QualityHistogram& h) { return std::accumulate(h.counts.begin(), h.counts.end(), int64_t{0}); }

}  // namespace

TEST(MeshStatistics, FiguresOfSmallMeshesWorkedByHand)
{
    const double h = std::sqrt(3.0);
    struct Case {
        const char* name;
        CompactMesh mesh;
        int32_t points, triangles, edges, hullEdges;
        double minAngle, maxMinAngle, ratio, area, longest, hullLength, hullArea;
        int angleBins[3];  // the 10-degree bins of the triangle's angles
    };
    // In the 3-4-5 triangle the circumradius is half the hypotenuse, so the ratio is 2.5 / 3, and
    // the angles 90, 36.87 and 53.13 fall in bins 9, 3 and 5. A quarter of the square has legs of
    // sqrt(2) and circumradius 1, hence the ratio sqrt(0.5).
    const Case cases[] = {
        {"3-4-5",
         MeshOfArrays({0, 0, 4}, {0, 3, 0}, {0, 1, 2}, {-1, -1, -1}),
         3,
         1,
         3,
         3,
         36.869897645844,
         36.869897645844,
         2.5 / 3,
         6,
         5,
         12,
         6,
         {9, 3, 5}},
        {"equilateral, side 2",
         MeshOfArrays({1, 2, 3}, {1, 1 + h, 1}, {0, 1, 2}, {-1, -1, -1}),
         3,
         1,
         3,
         3,
         60,
         60,
         1 / h,
         h,
         2,
         6,
         h,
         {6, 6, 6}},
        {"square of four right triangles", Square(), 5, 4, 8, 4, 45, 45, std::sqrt(0.5), 1, 2, 8, 4, {9, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshStatistics s = MeasureMesh(ViewOf(c.mesh));
        EXPECT_EQ(s.points, c.points);
        EXPECT_EQ(s.triangles, c.triangles);
        EXPECT_EQ(s.edges, c.edges);
        EXPECT_EQ(s.hullEdges, c.hullEdges);
        const QualitySummary& angle = s.Summary(TriangleQuality::MinimumAngle);
        EXPECT_NEAR(angle.minimum, c.minAngle, 1e-9);
        EXPECT_NEAR(angle.maximum, c.maxMinAngle, 1e-9);
        // The mean can be held against the smallest value because all triangles of a case have
        // equal angles.
        EXPECT_NEAR(angle.mean, c.minAngle, 1e-9);
        // Every triangle of each fixture is the same shape: minimum, maximum
        // and mean agree.
        for (TriangleQuality q :
             {TriangleQuality::RadiusEdgeRatio, TriangleQuality::Area, TriangleQuality::LongestEdge}) {
            const double expected = q == TriangleQuality::RadiusEdgeRatio ? c.ratio
                                    : q == TriangleQuality::Area          ? c.area
                                                                          : c.longest;
            EXPECT_NEAR(s.Summary(q).minimum, expected, 1e-12) << QualityName(q);
            EXPECT_NEAR(s.Summary(q).maximum, expected, 1e-12) << QualityName(q);
            EXPECT_NEAR(s.Summary(q).mean, expected, 1e-12) << QualityName(q);
        }
        EXPECT_NEAR(s.hullLength, c.hullLength, 1e-12);
        EXPECT_NEAR(s.hullArea, c.hullArea, 1e-12);

        ASSERT_EQ(s.angles.counts.size(), 18u);
        std::vector<int64_t> bins(18, 0);
        // A bin named twice gets both angles: the square's four triangles put 4 in bin 9 and 8 in
        // bin 4.
        for (int b : c.angleBins) bins[b] += c.triangles;
        EXPECT_EQ(s.angles.counts, bins);
        EXPECT_EQ(Total(s.ratios), c.triangles);
    }
}

TEST(MeshStatistics, RatioBinsStartAtTheEquilateralAndKeepSlivers)
{
    // An equilateral triangle and a flat one (three points on a line, ratio
    // infinite) beside it.
    const double h = std::sqrt(3.0);
    // Corners 0, 2 and 3 lie at x = 0, 2 and 4 on the line y = 0, which makes the second triangle
    // flat.
    const CompactMesh mesh = MeshOfArrays({0, 1, 2, 4}, {0, h, 0, 0}, {0, 1, 2, 0, 2, 3}, {-1, -1, -1, -1, -1, -1});
    const MeshStatistics s = MeasureMesh(ViewOf(mesh));
    EXPECT_EQ(s.ratios.counts.front(), 1) << "the equilateral triangle is in the first bin";
    // The last bin starts at 1000 and has infinity as its upper bound.
    EXPECT_EQ(s.ratios.counts.back(), 1) << "the flat one is counted, in the last";
    EXPECT_TRUE(std::isinf(s.Summary(TriangleQuality::RadiusEdgeRatio).maximum));
    EXPECT_EQ(s.Summary(TriangleQuality::MinimumAngle).minimum, 0.0);
}

TEST(MeshStatistics, EmptyMeshHasZeroFigures)
{
    // The view points into the temporary mesh, which lives until the end of this statement; the
    // statistics are returned by value and outlast it.
    const MeshStatistics s = MeasureMesh(ViewOf(CompactMesh{}));
    EXPECT_EQ(s.triangles, 0);
    EXPECT_EQ(s.Summary(TriangleQuality::Area).mean, 0.0);
    EXPECT_EQ(Total(s.angles), 0);
}

}  // namespace delmesh
