/*
 * Runs the sweep on small point sets and compares the written file and the triangle dump with
 * their exact text, then reads a file of 400 points back and checks it as a triangulation. Run
 * stores its result in the fixture, and Written writes whatever result is stored to Output.trn and
 * returns the bytes, so Run comes first. Each test has a folder of its own, removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <unistd.h>

#include <delmesh/io/triangulation_file_writer.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/io/triangulation_file.h>
#include <delmesh/check/triangulation_check.h>

namespace delmesh {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    // Binary mode keeps the bytes as written; a file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SweepOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number and test name keep tests running at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() / ("sweep_output_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    void Run(const std::vector<double>& xs, const std::vector<double>& ys)
    {
        result = TriangulateSweep({xs.data(), ys.data(), nullptr, static_cast<int32_t>(xs.size())});
    }
    std::string Written()
    {
        std::string error;
        // EXPECT rather than ASSERT, which cannot be used in a function returning a value.
        EXPECT_EQ(WriteTriangulation(result.Mesh(), (dir / "Output.trn").string(), &error), 1) << error;
        return ReadAll(dir / "Output.trn");
    }

    fs::path dir;
    SweepResult result;
};

TEST_F(SweepOutput, PointsInSortedOrderWithInputIndexThenClockwiseTriangles)
{
    // Points go by rising y, and at equal y the larger x comes first, so input 1 at (2, 0) leads.
    // Corners are places in that list, not input indices: "2, 0, 1" is (1, 1), (2, 0), (0, 0),
    // which runs clockwise.
    Run({0, 2, 1}, {0, 0, 1});
    EXPECT_EQ(Written(),
              "3 \n"
              "1, 2.000000, 0.000000 \n"
              "0, 0.000000, 0.000000 \n"
              "2, 1.000000, 1.000000 \n"
              "1 \n"
              "2, 0, 1 \n");
}

TEST_F(SweepOutput, RunsWithoutTrianglesWriteTheirCounts)
{
    // One point makes no triangle but stays point 0, as the Vexa result keeps it.
    Run({5}, {5});
    EXPECT_EQ(Written(), "1 \n0, 5.000000, 5.000000 \n0 \n");
    // Three points on one line are all listed but span no triangle.
    Run({0, 1, 2}, {0, 1, 2});
    EXPECT_EQ(Written(),
              "3 \n"
              "0, 0.000000, 0.000000 \n"
              "1, 1.000000, 1.000000 \n"
              "2, 2.000000, 2.000000 \n"
              "0 \n");
    // No run at all: nothing to list.
    result = {};
    EXPECT_EQ(Written(), "0 \n0 \n");
}

TEST_F(SweepOutput, SecondRunReplacesTheFileWhole)
{
    Run({0, 2, 1, 3, -1}, {0, 0, 1, 4, 2});
    Written();
    Run({0, 2, 1}, {0, 0, 1});
    // The first run writes a count of 5, so a leading 3 shows that the second took its place.
    EXPECT_EQ(Written().substr(0, 3), "3 \n");
}

TEST_F(SweepOutput, UnwritableFileFailsNamingItAndLeavesNothing)
{
    Run({0, 2, 1}, {0, 0, 1});
    std::string error;
    const std::string path = (dir / "missing" / "Output.trn").string();
    EXPECT_EQ(WriteTriangulation(result.Mesh(), path, &error), 0);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(DumpTriangles(result.Mesh(), path, &error), 0);
}

TEST_F(SweepOutput, DumpListsEveryRecordWithNeighboursByEdgeName)
{
    // Sorted (0, 0), (0, 1), (0, 2), (1, 3): two fan triangles, each the
    // other's neighbour across edge 3-1.
    Run({0, 0, 0, 1}, {0, 1, 2, 3});
    const std::string path = (dir / "TRIANGLES.TXT").string();
    ASSERT_EQ(DumpTriangles(result.Mesh(), path), 1);
    // Edge ki of triangle 0 is 1-3 and edge ij of triangle 1 is 3-1, so each names the other
    // there; -1 marks an edge with no neighbour.
    EXPECT_EQ(ReadAll(path),
              "0. i:3 j:0 k:1 ij:-1 jk:-1 ki:1 BTF:1\n"
              "1. i:3 j:1 k:2 ij:0 jk:-1 ki:-1 BTF:1\n");
}

TEST_F(SweepOutput, FileReadsBackAsAValidTriangulationOfTheInput)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-100, 100);
    std::vector<double> xs, ys;
    // Whole coordinates survive the six decimals exactly, which lets the values read back be
    // compared with ==. Points may coincide, and the file must still list all 400.
    for (int i = 0; i < 400; ++i) xs.push_back(coord(rng)), ys.push_back(coord(rng));
    Run(xs, ys);
    Written();
    TriangulationFile file;
    std::string error;
    ASSERT_EQ(ReadTriangulationFile((dir / "Output.trn").string(), file, &error), 1) << error;
    ASSERT_EQ(file.xs.size(), xs.size());
    for (size_t p = 0; p < file.xs.size(); ++p) {
        // The file is in sorted order, so pointIndex leads from a place in it back to the input
        // point.
        EXPECT_EQ(file.xs[p], xs[file.pointIndex[p]]);
        EXPECT_EQ(file.ys[p], ys[file.pointIndex[p]]);
    }
    const int32_t triangles = result.Mesh().triangleCount;
    EXPECT_EQ(static_cast<int32_t>(file.corners.size()), 3 * triangles);
    // The check uses only what was read back, with corners indexing the file's own point order.
    CheckReport report = CheckTriangulation(static_cast<int32_t>(file.xs.size()), file.xs.data(), file.ys.data(),
                                            triangles, file.corners.data());
    EXPECT_TRUE(report.ok) << report.failure;
}

}  // namespace

}  // namespace delmesh
