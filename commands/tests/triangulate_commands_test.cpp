// The commands as the two front ends call them: what their results say
// about the input, and what they leave behind.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <delmesh/check/mesh_check.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/commands/store_triangulation.h>
#include <delmesh/commands/time_triangulation.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/measure/timing_report.h>
#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

namespace {

// Builds a set by hand in the form the commands take. The box must be reset before the loop, which
// only stretches it by min and max, and widened after it, when the last point is in.
PointSet Points(const std::vector<std::pair<double, double>>& coords)
{
    PointSet points;
    ResetBox(points);
    points.count = static_cast<int32_t>(coords.size());
    for (const auto& [x, y] : coords) {
        points.xs.push_back(x);
        points.ys.push_back(y);
        points.minX = std::min(points.minX, x);
        points.maxX = std::max(points.maxX, x);
        points.minY = std::min(points.minY, y);
        points.maxY = std::max(points.maxY, y);
    }
    // One entry past the points, which count leaves out: three points give arrays of four.
    points.xs.push_back(0.0);
    points.ys.push_back(0.0);
    WidenBox(points);
    return points;
}

struct Input {
    const char* name;
    PointSet points;
};

std::vector<Input> Inputs()
{
    std::vector<std::pair<double, double>> scatter, copies;
    // x comes round again after 101 points but y does not: i = 0 gives (0, 0) and i = 101 gives
    // (0, 18.5), so columns are shared without copies.
    for (int i = 0; i < 200; ++i) scatter.emplace_back((i * 37) % 101, (i * 53) % 97 + 0.25 * (i % 3));
    // The pattern has period 20: i = 0, 20 and 40 all give (0, 0).
    for (int i = 0; i < 60; ++i) copies.emplace_back(i % 5, (i / 5) % 4);  // every point three times
    return {{"scatter", Points(scatter)},
            {"copies", Points(copies)},
            {"one line", Points({{0, 0}, {1, 1}, {2, 2}, {3, 3}})},
            {"three", Points({{0, 0}, {2, 0}, {1, 1}})}};
}

// Every point of the view is the input point its index names, and the mesh
// passes the exact check.
void ExpectTrueToTheInput(const char* what, const MeshView& mesh, const PointSet& input)
{
    // A failed ASSERT leaves only this helper; the calling test goes on with its next input.
    ASSERT_EQ(mesh.pointCount, input.count) << what;
    std::vector<int> seen(static_cast<size_t>(input.count), 0);
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        int32_t i = mesh.InputIndex(p);
        ASSERT_TRUE(i >= 0 && i < input.count) << what;
        // Counted because coordinates cannot tell copies apart: two view points naming the same
        // one of three equal input points would pass the comparisons below. The range check has to
        // come before this index.
        ++seen[i];
        EXPECT_EQ(mesh.x[p], input.xs[i]) << what;
        EXPECT_EQ(mesh.y[p], input.ys[i]) << what;
    }
    for (int n : seen) EXPECT_EQ(n, 1) << what << ": the input indices are no permutation";
    CheckReport report = CheckMesh(mesh);
    EXPECT_TRUE(report.ok) << what << ": " << report.failure;
}

}  // namespace

TEST(TriangulateCommands, BothResultsLeadBackToTheInputAndPassTheExactCheck)
{
    for (const Input& input : Inputs()) {
        // The view is used within this one expression, while the temporary result behind it is
        // still alive. The Vexa result below gets a name because its view and index are read
        // further on.
        ExpectTrueToTheInput(input.name, RunSweep(input.points).Mesh(), input.points);

        VexaOptions options;
        options.seed = 7u;
        const VexaResult result = RunVexa(input.points, options);
        const MeshView mesh = result.Mesh();
        ExpectTrueToTheInput(input.name, mesh, input.points);
        // The points take the shuffled order as the view holds them, heights
        // along, and the run itself left them as they were.
        PointSet shuffled = input.points;
        // Heights equal to x make the check simple: after the reorder, zs[p] must be mesh.x[p].
        // Copying the whole array also gives the heights their extra last entry.
        shuffled.zs = shuffled.xs;
        TakeShuffledOrder(shuffled, result.InputIndex());
        for (int32_t p = 0; p < shuffled.count; ++p) {
            EXPECT_EQ(shuffled.xs[p], mesh.x[p]) << input.name;
            EXPECT_EQ(shuffled.ys[p], mesh.y[p]) << input.name;
            EXPECT_EQ(shuffled.zs[p], mesh.x[p]) << input.name;
        }
        // Triangles around the super-triangle are no part of the mesh, and
        // a neighbour among them reads as the outside.
        for (const TriangleRecord& r : Compact(mesh).triangles) {
            // Numbers from count upward are no input points, so a corner there would belong to the
            // super-triangle.
            for (int32_t v : {r.i, r.j, r.k}) EXPECT_LT(v, shuffled.count) << input.name;
            // -1 is the outside; the other values number triangles of the compacted list, so they
            // must stay below triangleCount.
            for (int32_t n : {r.ij, r.jk, r.ki})
                EXPECT_TRUE(n >= -1 && n < mesh.triangleCount) << input.name << ": neighbour " << n;
        }
    }
}

TEST(TriangulateCommands, SetsSoSmallThatTheExactTestsProductsUnderflowPassTheExactCheck)
{
    // Once: no triangles from the sweep for the first (its turns are about
    // 1e-337), a counter-clockwise triangle from the Vexa triangulation for
    // the second, boundaries turning inward beside integers for the third.
    std::vector<std::pair<double, double>> beside;
    // tiny runs from -4e-168 to 4e-168, and the product of two such values, about 1e-335 at most,
    // is below the smallest positive double, about 4.9e-324. i = 0 gives (-4e-168, -2), i = 1
    // gives (2, 3e-168), and i = 9 is tiny on both axes.
    for (int i = 0; i < 40; ++i) {
        double tiny = ((i * 7) % 9 - 4) * 1e-168;
        beside.emplace_back(i % 3 == 0 ? tiny : (i * 5) % 7 - 3, i % 4 == 1 ? tiny : (i * 3) % 5 - 2);
    }
    // In the second set the turn of the three points is -2e-600 when worked out exactly, but each
    // product comes out as 0 in doubles. A test that trusted the rounded value would take the
    // triangle for a line.
    const Input inputs[] = {
        {"one tiny axis", Points({{2.6497349136889905e-169, 2.6497349136889905e-169},
                                  {5.299469827377981e-169, 1},
                                  {7.949204741066971e-169, 2}})},
        {"1e-300 across", Points({{0, 0}, {1e-300, 1e-300}, {2e-300, 0}})},
        {"tiny beside integers", Points(beside)},
    };
    for (const Input& input : inputs) {
        ExpectTrueToTheInput(input.name, RunSweep(input.points).Mesh(), input.points);
        // Two seeds, so that passing does not hang on one lucky shuffle.
        for (uint32_t seed : {1u, 6u}) {
            VexaOptions options;
            options.seed = seed;
            ExpectTrueToTheInput(input.name, RunVexa(input.points, options).Mesh(), input.points);
        }
    }
}

TEST(TriangulateCommands, SearchCountersRunOnOverRunsGivenTotalsAndAnEmptyResultReadsAsEmpty)
{
    const PointSet points = Inputs()[0].points;
    VexaCounterTotals totals;
    VexaOptions options;
    options.seed = 3u;
    options.totals = &totals;
    // The totals start at zero, so after the first run they equal that run's own count, which
    // serves as the measure for the rest.
    const int64_t once = RunVexa(points, options).Mesh().counters.pointInTriangleTests;
    EXPECT_EQ(totals.pointInTriangleTests, once);
    // The same seed on the same points must repeat the same work, so the sum is exactly twice the
    // first count: 1000 tests would read as 2000.
    const VexaResult second = RunVexa(points, options);
    EXPECT_EQ(second.Mesh().counters.pointInTriangleTests, 2 * once) << "the totals run on over runs";
    EXPECT_EQ(totals.pointInTriangleTests, 2 * once);
    options.totals = nullptr;
    EXPECT_EQ(RunVexa(points, options).Mesh().counters.pointInTriangleTests, once) << "no totals, a run's own";

    // What a caller holds before any run, or after moving a result away.
    SweepResult sweep;
    VexaResult vexa;
    EXPECT_EQ(sweep.Mesh().triangleCount, 0);
    EXPECT_TRUE(sweep.FrontDumps().empty());
    EXPECT_EQ(sweep.InvariantFailure(), "");
    EXPECT_EQ(vexa.Mesh().triangleCount, 0);
    EXPECT_TRUE(vexa.InputIndex().empty());
}

// Gives each test its own current folder, as the commands write reports and relative paths there.
// The process id and test name keep parallel runs and neighbouring tests apart, and a file found
// in it can only come from the test itself.
class CommandFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = std::filesystem::current_path();
        dir =
            std::filesystem::temp_directory_path() / ("delmesh_commands_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override
    {
        // Leave the folder before removing it, and put back the directory the next test starts
        // from.
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path previous, dir;
};

TEST_F(CommandFolder, StoreWithADumpFolderWritesTheDiagnosticFilesThere)
{
    // The dump folder has to exist beforehand: the second store below shows that a missing one is
    // an error and is not created.
    std::filesystem::create_directories("dumps");
    SweepResult result;
    CommandError error = StoreSweep(Inputs()[0].points, "Output.trn", result, "dumps");
    ASSERT_FALSE(error) << error.message;
    for (const char* name : {"TRIANGLES.TXT", "SkipEntries.txt", "AFLow.txt", "DCL.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path("dumps") / name)) << name;
        EXPECT_FALSE(std::filesystem::exists(name)) << name << " went to the current folder";
    }

    // The same result object is passed again. The message must name the first diagnostic file that
    // could not be written, folder included.
    error = StoreSweep(Inputs()[0].points, "Output2.trn", result, "no_such_folder");
    EXPECT_EQ(error.problem, CommandProblem::Failed);
    EXPECT_NE(error.message.find("no_such_folder/TRIANGLES.TXT"), std::string::npos) << error.message;
}

TEST_F(CommandFolder, TimingWithoutPointsSaysSoAndWritesNoReport)
{
    PointSet none;
    SweepTiming sweepTiming;
    VexaTiming vexaTiming;
    EXPECT_EQ(TimeSweep(none, sweepTiming).problem, CommandProblem::NoPoints);
    EXPECT_EQ(TimeVexa(none, {}, vexaTiming).problem, CommandProblem::NoPoints);
    EXPECT_FALSE(std::filesystem::exists(SWEEP_REPORT_FILE));
    EXPECT_FALSE(std::filesystem::exists(VEXA_REPORT_FILE));
}

TEST_F(CommandFolder, ARefusedLoadKeepsThePointsAndTheirBox)
{
    PointSet points = Inputs()[3].points;
    // Copied before the load, as the reference for what must survive. A load that cleared the
    // arrays or reset the box before finding the file missing would differ from it.
    const PointSet before = points;
    CommandError error = LoadPoints(points, "missing.pnt", PointFormat::Pnt);
    EXPECT_EQ(error.problem, CommandProblem::Failed);
    EXPECT_NE(error.message.find("missing.pnt"), std::string::npos) << error.message;
    EXPECT_EQ(points.xs, before.xs);
    EXPECT_EQ(points.minX, before.minX);
    EXPECT_EQ(points.maxY, before.maxY);
}

}  // namespace delmesh
