// Whole runs judged by the exact checker: valid, covering the hull, Delaunay,
// and no point given up.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

TestPoints Uniform(int32_t count, uint32_t seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    TestPoints points;
    for (int32_t p = 0; p < count; ++p) {
        double x = coordinate(engine);
        points.Add(x, coordinate(engine));
    }
    return points;
}

// Integer points in a small square: most of them repeat an earlier one.
TestPoints Lattice(int32_t count, int32_t half, uint32_t seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int32_t> coordinate(-half, half);
    TestPoints points;
    for (int32_t p = 0; p < count; ++p) {
        double x = coordinate(engine);
        points.Add(x, coordinate(engine));
    }
    return points;
}

// Every point of a rows x columns grid: cocircular quadruples everywhere.
TestPoints RegularGrid(int32_t columns, int32_t rows, double spacing)
{
    TestPoints points;
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) points.Add(c * spacing, r * spacing);
    return points;
}

// A few tight clusters in a wide box, so crowded cells spill into their
// second level, plus a thin scatter around them.
TestPoints Clusters(int32_t count, uint32_t seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> wide(-1000.0, 1000.0);
    std::normal_distribution<double> tight(0.0, 0.5);
    const double centres[3][2] = {{-400.0, 250.0}, {10.0, -10.0}, {600.0, 700.0}};
    TestPoints points;
    for (int32_t p = 0; p < count; ++p) {
        if (p % 10 == 0) {
            double x = wide(engine);
            points.Add(x, wide(engine));
        } else {
            const double* centre = centres[p % 3];
            double x = centre[0] + tight(engine);
            points.Add(x, centre[1] + tight(engine));
        }
    }
    return points;
}

struct PropertyCase {
    const char* name;
    TestPoints (*make)(uint32_t seed);
};

const PropertyCase propertyCases[] = {
    {"uniform_60", [](uint32_t s) { return Uniform(60, s); }},
    {"uniform_450", [](uint32_t s) { return Uniform(450, s); }},
    {"uniform_1500", [](uint32_t s) { return Uniform(1500, s); }},
    {"lattice_duplicates_1200", [](uint32_t s) { return Lattice(1200, 6, s); }},
    {"lattice_duplicates_3000", [](uint32_t s) { return Lattice(3000, 20, s); }},
    {"regular_grid_30x25", [](uint32_t) { return RegularGrid(30, 25, 1.0); }},
    {"regular_grid_fractional_40x20", [](uint32_t) { return RegularGrid(40, 20, 0.1); }},
    {"clusters_2500", [](uint32_t s) { return Clusters(2500, s); }},
};

class VexaProperty : public testing::TestWithParam<PropertyCase> {};

TEST_P(VexaProperty, ValidDelaunayAndNothingGivenUp)
{
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        TestPoints points = GetParam().make(seed);
        VexaInternals vexa;
        ShuffleAndRunVexa(vexa, points, seed * 7919u);
        EXPECT_EQ(vexa.CountGivenUpPoints(), 0) << "seed " << seed;
        CheckReport report = CheckVexa(vexa);
        EXPECT_TRUE(report.ok) << "seed " << seed << ": " << report.failure;
        vexa.ReleaseVexa();
    }
}

INSTANTIATE_TEST_SUITE_P(PointSets, VexaProperty, testing::ValuesIn(propertyCases),
                         [](const testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

}  // namespace

}  // namespace delmesh
