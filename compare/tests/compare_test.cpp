// The comparison's verdicts: correct results are called valid and agreeing,
// cocircular groups are counted without costing the agreement, and a broken
// result is caught by both the check and the agreement.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <delmesh/compare/compare.h>
#include <delmesh/compare/compare_text.h>
#include <delmesh/commands/merged_note.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

namespace {

PointSet Sample()
{
    PointSet points;
    ResetBox(points);
    CommandError error = LoadPoints(points, DELMESH_DATA "/sample.pnt", PointFormat::Pnt);
    EXPECT_FALSE(error) << error.message;
    return points;
}

// The lattice has exact copies and, its sites being on a square lattice,
// cocircular groups too; in the grid every unit square is one.
constexpr int32_t SOME = -1;
struct Case {
    const char* name;
    PointSet points;
    int32_t cocircularGroups;  // SOME: more than none
};

std::vector<Case> Cases()
{
    return {{"sample", Sample(), 0},
            {"uniform 1000", MakeInput(InputKind::UNIFORM, 1000), 0},
            {"lattice with copies", MakeInput(InputKind::LATTICE, 3000), SOME},
            {"clusters", MakeInput(InputKind::CLUSTERS, 1000), 0},
            {"grid 20x20", MakeInput(InputKind::REGULAR_GRID, 400), 19 * 19}};
}

CompareOptions TwoRuns()
{
    CompareOptions options;
    options.runs = 2;
    return options;
}

}  // namespace

TEST(Compare, EveryResultIsValidAndAgreesWithTheReference)
{
    for (const Case& c : Cases()) {
        InputComparison comparison;
        ASSERT_FALSE(CompareOnPoints(c.name, c.points, TwoRuns(), comparison)) << c.name;
        EXPECT_TRUE(comparison.complete) << c.name;
        EXPECT_TRUE(comparison.agree) << c.name;
        EXPECT_EQ(comparison.points, c.points.count) << c.name;
        ASSERT_EQ(comparison.results.size(), 4u) << c.name;
        const AlgorithmResult& reference = comparison.results[2];
        EXPECT_EQ(std::string(CompareAlgorithmName(reference.algorithm)), "cgal");
        for (const AlgorithmResult& r : comparison.results) {
            std::string what = std::string(c.name) + ", " + CompareAlgorithmName(r.algorithm);
            EXPECT_TRUE(r.valid) << what << ": " << r.failure;
            EXPECT_TRUE(r.agrees) << what;
            EXPECT_EQ(r.runs, 2) << what;
            EXPECT_GT(r.triangles, 0) << what;
            // Exact copies are merged by every tolerance, and nothing else is
            // near enough in these sets.
            EXPECT_EQ(r.merged, reference.merged) << what;
            EXPECT_EQ(r.cocircularGroups, comparison.cocircularGroups) << what;
            EXPECT_GE(r.total.max, r.total.median) << what;
            EXPECT_LE(r.total.min, r.total.median) << what;
            // CPU time as well, read beside the elapsed time.
            EXPECT_GE(r.firstCpu.min, 0.0) << what;
            EXPECT_GE(r.secondCpu.min, 0.0) << what;
            EXPECT_GE(r.totalCpu.max, r.totalCpu.median) << what;
            EXPECT_LE(r.totalCpu.min, r.totalCpu.median) << what;
        }
        if (c.cocircularGroups == SOME) {
            EXPECT_GT(comparison.cocircularGroups, 0) << c.name;
        } else {
            EXPECT_EQ(comparison.cocircularGroups, c.cocircularGroups) << c.name;
        }
    }
}

TEST(Compare, CountsTheCopiesEachAlgorithmMerged)
{
    PointSet points = MakeInput(InputKind::LATTICE, 3000);
    InputComparison comparison;
    ASSERT_FALSE(CompareOnPoints("lattice", points, TwoRuns(), comparison));
    // The lattice has 201 x 201 sites: far fewer than 3000 distinct points
    // would need, so copies must have been merged.
    EXPECT_GT(comparison.results[0].merged, 0);
    EXPECT_TRUE(comparison.results[0].hasCounters);
    EXPECT_GT(comparison.results[0].counters.swaps, 0);
    EXPECT_TRUE(comparison.results[1].hasCounters);
    EXPECT_GT(comparison.results[1].counters.pointInTriangleTests, 0);
    EXPECT_FALSE(comparison.results[2].hasCounters);
}

TEST(Compare, ABrokenResultIsInvalidAndDisagrees)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 500);
    // One corner of one triangle moved to a point it does not have.
    struct Breakage {
        CompareAlgorithm victim;
    };
    for (Breakage b : {Breakage{CompareAlgorithm::Sweep}, Breakage{CompareAlgorithm::Vexa},
                       Breakage{CompareAlgorithm::CgalRandom}}) {
        std::vector<TriangleRecord> broken;
        CompareOptions options;
        options.runs = 1;
        options.alterResult = [&](CompareAlgorithm algorithm, MeshView& mesh) {
            if (algorithm != b.victim) return;
            broken.assign(mesh.records, mesh.records + mesh.recordCount);
            int32_t t = 0;
            while (!mesh.IsMeshTriangle(t)) ++t;
            TriangleRecord& r = broken[t];
            int32_t other = 0;
            while (HasVertex(r, other)) ++other;
            r.k = other;
            mesh.records = broken.data();
        };
        InputComparison comparison;
        ASSERT_FALSE(CompareOnPoints("uniform 500", points, options, comparison));
        const char* name = CompareAlgorithmName(b.victim);
        EXPECT_FALSE(comparison.agree) << name;
        for (const AlgorithmResult& r : comparison.results) {
            bool victim = r.algorithm == b.victim;
            EXPECT_EQ(r.valid, !victim) << name << " broken, " << CompareAlgorithmName(r.algorithm) << ": "
                                        << r.failure;
            EXPECT_EQ(r.agrees, !victim) << name << " broken, " << CompareAlgorithmName(r.algorithm);
        }
    }
}

TEST(Compare, AStopKeepsWhatWasMeasured)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 300);
    int asked = 0;
    CompareOptions options;
    options.runs = 3;
    // Stops after two whole rounds and the sweep's third run: 4 + 4 + 1.
    options.stopRequested = [&] { return ++asked > 9; };
    InputComparison comparison;
    ASSERT_FALSE(CompareOnPoints("uniform 300", points, options, comparison));
    EXPECT_FALSE(comparison.complete);
    ASSERT_EQ(comparison.results.size(), 4u);
    EXPECT_EQ(comparison.results[0].runs, 3);
    EXPECT_EQ(comparison.results[1].runs, 2);
    // The first round was judged in full.
    EXPECT_TRUE(comparison.agree);

    asked = 0;
    options.stopRequested = [&] { return ++asked > 1; };
    ASSERT_FALSE(CompareOnPoints("uniform 300", points, options, comparison));
    ASSERT_EQ(comparison.results.size(), 1u);
    // A stop in the first round leaves its results unchecked, and without
    // the reference nothing can be said to agree, nor against it.
    EXPECT_TRUE(comparison.results[0].unchecked);
    EXPECT_FALSE(comparison.results[0].valid);
    EXPECT_FALSE(comparison.agree);
    EXPECT_FALSE(comparison.results[0].compared);
    const std::string table = CompareTable({comparison});
    EXPECT_NE(table.find(" not checked  not compared "), std::string::npos) << table;
    EXPECT_NE(table.find("uniform 300: not checked: the comparison stopped before its results were checked"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("NOT"), std::string::npos) << table;
    EXPECT_NE(CompareJson({comparison}).find("\"agrees\": null"), std::string::npos);
}

// A stop asked while CGAL inserts (here from its second run's start, as the
// progress record carries it, with no stop asked between the runs) ends that
// run and the comparison, which keeps the runs measured before.
TEST(Compare, AStopWithinARunEndsItAndKeepsWhatWasMeasured)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 20000);
    WorkProgress work;
    CompareOptions options;
    options.runs = 3;
    options.work = &work;
    options.progress = [&](CompareAlgorithm a, int run, int) {
        if (a == CompareAlgorithm::Cgal && run == 1) work.cancelRequested = true;
    };
    InputComparison comparison;
    ASSERT_FALSE(CompareOnPoints("uniform 20000", points, options, comparison));
    EXPECT_FALSE(comparison.complete);
    ASSERT_EQ(comparison.results.size(), 4u);
    const int32_t runs[] = {2, 2, 1, 1};
    for (int a = 0; a < 4; ++a) EXPECT_EQ(comparison.results[a].runs, runs[a]) << a;
    EXPECT_TRUE(comparison.agree);
    EXPECT_STREQ(work.subject.load(), "Comparing cgal");
    EXPECT_EQ(work.round.load(), 2);
    EXPECT_EQ(work.rounds.load(), 3);

    // Stopped within the first round after the reference: the stop ends the
    // comparison without checking the results in, and the verdict says so.
    options.progress = [&](CompareAlgorithm a, int, int) {
        if (a == CompareAlgorithm::CgalRandom) work.cancelRequested = true;
    };
    work.Reset();
    ASSERT_FALSE(CompareOnPoints("uniform 20000", points, options, comparison));
    ASSERT_EQ(comparison.results.size(), 3u);
    const std::string table = CompareTable({comparison});
    EXPECT_NE(table.find("uniform 20000: not checked: the comparison stopped before its results were checked; 0 "
                         "cocircular groups; stopped before every run was done"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("NOT"), std::string::npos) << table;
}

// A stop asked once the first round is in, while its results are checked,
// ends the comparison there: nothing reads as valid or agreeing, and every
// format says that the results were not checked.
TEST(Compare, AStopWhileCheckingLeavesTheResultsNotChecked)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 5000);
    WorkProgress work;
    CompareOptions options;
    options.runs = 3;
    options.work = &work;
    options.alterResult = [&](CompareAlgorithm a, MeshView&) {
        if (a == CompareAlgorithm::CgalRandom) work.cancelRequested = true;
    };
    InputComparison comparison;
    ASSERT_FALSE(CompareOnPoints("uniform 5000", points, options, comparison));
    EXPECT_FALSE(comparison.complete);
    EXPECT_FALSE(comparison.agree);
    ASSERT_EQ(comparison.results.size(), 4u);
    for (const AlgorithmResult& r : comparison.results) {
        const char* name = CompareAlgorithmName(r.algorithm);
        EXPECT_EQ(r.runs, 1) << name;
        EXPECT_TRUE(r.unchecked) << name;
        EXPECT_FALSE(r.valid) << name;
        EXPECT_FALSE(r.agrees) << name;
        EXPECT_FALSE(r.compared) << name;
    }
    const std::string table = CompareTable({comparison});
    EXPECT_NE(table.find(" not checked  not compared "), std::string::npos) << table;
    EXPECT_NE(table.find("uniform 5000: not checked: the comparison stopped before its results were checked"),
              std::string::npos)
        << table;
    EXPECT_EQ(table.find("NOT"), std::string::npos) << table;
    const std::string csv = CompareCsv({comparison});
    EXPECT_EQ(csv.find(",true,"), std::string::npos) << csv;
    EXPECT_EQ(csv.find(",false,"), std::string::npos) << csv;
    const std::string json = CompareJson({comparison});
    EXPECT_NE(json.find("\"valid\": null"), std::string::npos) << json;
    EXPECT_NE(json.find("\"checked\": false"), std::string::npos) << json;
    EXPECT_EQ(json.find("\"failure\""), std::string::npos) << json;
}

TEST(Compare, WithoutTrianglesOnlyCopiesCountAsMerged)
{
    struct Degenerate {
        const char* name;
        std::vector<double> xs, ys;
        int32_t merged;
    };
    for (const Degenerate& d : {Degenerate{"a line", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, 0},
                                Degenerate{"one point four times", {1, 1, 1, 1}, {2, 2, 2, 2}, 3},
                                Degenerate{"a line with a copy", {0, 1, 1, 2}, {0, 1, 1, 2}, 1}}) {
        PointSet points;
        ResetBox(points);
        points.count = static_cast<int32_t>(d.xs.size());
        points.xs = d.xs;
        points.ys = d.ys;
        points.xs.push_back(0.0);
        points.ys.push_back(0.0);
        points.minX = points.minY = 0.0;
        points.maxX = points.maxY = 4.0;
        WidenBox(points);
        InputComparison comparison;
        ASSERT_FALSE(CompareOnPoints(d.name, points, TwoRuns(), comparison)) << d.name;
        EXPECT_TRUE(comparison.agree) << d.name;
        for (const AlgorithmResult& r : comparison.results) {
            EXPECT_EQ(r.triangles, 0) << d.name << ", " << CompareAlgorithmName(r.algorithm);
            EXPECT_TRUE(r.valid) << d.name << ", " << CompareAlgorithmName(r.algorithm) << ": " << r.failure;
            EXPECT_EQ(r.merged, d.merged) << d.name << ", " << CompareAlgorithmName(r.algorithm);
        }
    }
}

// Compared between sites joined by the widest tolerance in use, a result
// that merged points by its own wide tolerance has the reference's cells;
// it is still no triangulation of the same points. The sweep's 1e-15 folds
// a speck at 1e-200 onto one point; the Vexa triangulation merges only
// exact copies, so a far outlier (1000 points in a 100 x 100 square and two
// at 1e13, once 981 merged within 20.4) leaves every result agreeing.
TEST(Compare, AResultThatMergedMorePointsDoesNotAgree)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> along(0.0, 100.0);
    PointSet speck, outliers;
    for (int32_t p = 0; p < 50; ++p) {
        speck.xs.push_back(along(random) * 1e-202);
        speck.ys.push_back(along(random) * 1e-202);
    }
    for (int32_t p = 0; p < 1000; ++p) {
        outliers.xs.push_back(along(random));
        outliers.ys.push_back(along(random));
    }
    outliers.xs.insert(outliers.xs.end(), {1e13, -1e13, 0.0});
    outliers.ys.insert(outliers.ys.end(), {1e13, 2e13, 0.0});
    for (PointSet* points : {&speck, &outliers}) {
        points->count = static_cast<int32_t>(points->xs.size());
        BoxAsLoaded(*points);
    }
    InputComparison comparison;
    ASSERT_FALSE(CompareOnPoints("speck", speck, TwoRuns(), comparison));
    ASSERT_EQ(comparison.results.size(), 4u);
    const AlgorithmResult& sweep = comparison.results[0];
    EXPECT_TRUE(sweep.valid) << sweep.failure;
    EXPECT_EQ(sweep.merged, 49);
    EXPECT_FALSE(sweep.agrees);
    EXPECT_EQ(sweep.disagreement, "merged 49 points as copies within its copy tolerance 1e-15 (cgal: 0 within 0)");
    for (int a : {1, 3}) EXPECT_TRUE(comparison.results[a].agrees) << a << ": " << comparison.results[a].disagreement;
    EXPECT_FALSE(comparison.agree);
    const std::string table = CompareTable({comparison});
    EXPECT_EQ(table.find("the same"), std::string::npos) << table;
    EXPECT_NE(table.find("; sweep merged 49 points as copies"), std::string::npos) << table;

    InputComparison far;
    ASSERT_FALSE(CompareOnPoints("outliers", outliers, TwoRuns(), far));
    for (const AlgorithmResult& result : far.results) {
        EXPECT_EQ(result.merged, 0) << CompareAlgorithmName(result.algorithm);
        EXPECT_TRUE(result.agrees) << CompareAlgorithmName(result.algorithm) << ": " << result.disagreement;
    }
    EXPECT_TRUE(far.agree);
}

TEST(Compare, RefusesAnEmptySet)
{
    PointSet none;
    ResetBox(none);
    InputComparison comparison;
    EXPECT_EQ(CompareOnPoints("none", none, {}, comparison).problem, CommandProblem::NoPoints);
}

}  // namespace delmesh
