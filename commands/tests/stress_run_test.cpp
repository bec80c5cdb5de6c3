/*
 * Checks how the stress run draws its coordinates and what each pass leaves on disk. Two tests
 * need the generator alone: one looks at range and frequency over many draws, the other repeats
 * the arithmetic on a second generator with the same seed. The folder test prepares the points
 * once, records three passes and reads the points file back, which must match the set as the last
 * pass left it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <delmesh/io/point_file.h>
#include <delmesh/commands/stress_run.h>

namespace delmesh {

namespace {

// Runs each test in its own empty folder, since the stress run writes its
// files into the current directory.
class StressRunFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        folder = std::filesystem::temp_directory_path() / ("delmesh_stress_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    void TearDown() override
    {
        // Step out first: the folder about to be removed is still the current directory.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path previous, folder;
};

std::string FirstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

TEST(StressRun, CoordinatesAreWholeNumbersWithinTheBoxAndZeroIsNeverNegative)
{
    Random15 random;
    random.Seed(12345);
    int zeros = 0, hundreds = 0;
    for (int n = 0; n < 20000; ++n) {
        double v = DrawStressCoordinate(random, -100.0, 100.0);
        ASSERT_EQ(v, std::trunc(v));
        ASSERT_GE(v, -100.0);
        ASSERT_LE(v, 100.0);
        ASSERT_FALSE(v == 0.0 && std::signbit(v));
        zeros += v == 0.0;
        hundreds += std::fabs(v) == 100.0;
    }
    // 0 comes from both sides, about twice as often as any other value.
    EXPECT_GT(zeros, 20000 / 201);
    // Only the top size draw, 32767, reaches 100, since 32766 already gives 99.997, cut to 99.
    // Uniform draws give less than one such value in 20000 on average.
    EXPECT_LT(hundreds, 10);
}

TEST(StressRun, TheBoundIsScaledBeforeTheSizeDraw)
{
    // Side draw above 16383 picks the upper bound; then (100 * (1/32767)) * m.
    Random15 random, replay;
    random.Seed(99);
    replay.Seed(99);
    // One coordinate takes two draws, side first, which keeps both generators in step. Side 20000
    // and size 16384 give 100 * 16384 / 32767 = 50.002, cut to 50.
    for (int n = 0; n < 1000; ++n) {
        int side = replay.Next();
        int size = replay.Next();
        double bound = side > 16383 ? 100.0 : -100.0;
        double want = static_cast<double>(static_cast<int>((bound * (1.0 / 32767.0)) * size));
        ASSERT_EQ(DrawStressCoordinate(random, -100.0, 100.0), want);
    }
}

TEST_F(StressRunFolder, EachPassRecordsItsNumberAndTheVeryPointsItDrew)
{
    PointSet points;
    PrepareStressPoints(points);
    EXPECT_EQ(points.count, STRESS_POINT_COUNT);
    EXPECT_EQ(points.xs.size(), static_cast<size_t>(STRESS_POINT_COUNT + 1));
    EXPECT_EQ(points.minX, -100.0);
    EXPECT_EQ(points.maxY, 100.0);

    Random15 random;
    random.Seed(7);
    for (int64_t pass = 0; pass < 3; ++pass) {
        std::string error;
        ASSERT_EQ(RecordStressPass(pass, points, random, &error), 1) << error;
        EXPECT_EQ(FirstLine(STRESS_PASS_FILE), std::to_string(pass) + " ");
    }
    PointSet back;
    ResetBox(back);
    ASSERT_EQ(ReadPointFile(back, STRESS_POINTS_FILE, PointFormat::Pnt), 1);
    // One pass's count, so passes appended to each other would fail here.
    ASSERT_EQ(back.count, points.count);
    for (int32_t i = 0; i < points.count; ++i) {
        EXPECT_EQ(back.xs[i], points.xs[i]);
        EXPECT_EQ(back.ys[i], points.ys[i]);
    }
}

}  // namespace delmesh
