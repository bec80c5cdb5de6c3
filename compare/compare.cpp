#include <delmesh/compare/compare.h>

#include <algorithm>
#include <memory>
#include <new>

#include <delmesh/check/mesh_check.h>
#include <delmesh/compare/delaunay_cells.h>
#include <delmesh/commands/merged_note.h>
#include <delmesh/compare/triangulation_run.h>
#include <delmesh/measure/resident_peak.h>
#include <delmesh/mesh/copy_sites.h>
#include <delmesh/mesh/merged_copies.h>

namespace delmesh {

namespace {

constexpr int REFERENCE = 2;  // CGAL's bulk insertion

struct Slot {
    std::unique_ptr<TriangulationRun> run;
    AlgorithmResult result;
    std::vector<double> first, second, total, firstCpu, secondCpu, totalCpu, peak;
    // The first run's result, kept until every algorithm's first run is in:
    // the copy sites depend on the largest tolerance among them.
    MeshView firstMesh;
    bool judged = false;
};

// The cells are compared between sites joined by the largest tolerance of
// all, so a result that merged far more points than the reference (a wide
// tolerance of its own) can show the same cells with fewer triangles: the
// same triangulation of the sites, not of the points. Empty when the two
// merged alike.
std::string MeshesDiffer(const AlgorithmResult& result, const AlgorithmResult& reference)
{
    const std::string of = std::string(" (") + CompareAlgorithmName(reference.algorithm) + ": ";
    if (result.merged != reference.merged)
        return "merged " + std::to_string(result.merged) + " points as copies within its copy tolerance " +
               ToleranceText(result.copyTolerance) + of + std::to_string(reference.merged) + " within " +
               ToleranceText(reference.copyTolerance) + ")";
    if (result.triangles != reference.triangles)
        return std::to_string(result.triangles) + " triangles" + of + std::to_string(reference.triangles) + ")";
    return {};
}

// Checks each first result, then holds the cells of each against the
// reference's, and lets the results go.
void JudgeFirstRuns(const PointSet& points, Slot (&slots)[COMPARE_ALGORITHM_COUNT], InputComparison& comparison,
                    const WorkProgress* stop)
{
    // Without the reference's result there is nothing to hold the cells
    // against: only the checks run.
    const bool comparing = slots[REFERENCE].judged;
    double tolerance = 0.0;
    for (Slot& s : slots)
        if (s.judged) tolerance = std::max(tolerance, s.firstMesh.copyTolerance);
    std::vector<int32_t> sites;
    StopIfAsked(stop);
    if (comparing) sites = CopySites(points.xs.data(), points.ys.data(), points.count, tolerance);
    DelaunayCells cells[COMPARE_ALGORITHM_COUNT];
    for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
        Slot& s = slots[a];
        if (!s.judged) continue;
        StopIfAsked(stop);
        CheckReport report = CheckMesh(s.firstMesh, stop);
        if (comparing) {
            cells[a] = CellsOf(s.firstMesh, sites, stop);
            s.result.cocircularGroups = static_cast<int32_t>(cells[a].groups.size());
        }
        // Taken only once the cells are in too, so that a stop leaves no
        // result half judged.
        s.result.valid = report.ok;
        s.result.failure = report.failure;
    }
    for (Slot& s : slots) {
        if (!s.judged) continue;
        s.run->Release();
        s.firstMesh = {};
    }
    const Slot& reference = slots[REFERENCE];
    for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
        Slot& s = slots[a];
        if (!s.judged) continue;
        s.result.compared = reference.judged;
        s.result.agrees =
            s.result.valid && reference.judged && reference.result.valid && cells[a].SameCells(cells[REFERENCE]);
        if (s.result.agrees && a != REFERENCE) s.result.disagreement = MeshesDiffer(s.result, reference.result);
        if (!s.result.disagreement.empty()) s.result.agrees = false;
    }
    comparison.cocircularGroups = reference.judged ? reference.result.cocircularGroups : 0;
}

enum class RunEnd { Measured, OutOfMemory, Stopped };

// One run, timed; one that ran out of memory or was stopped is let go.
RunEnd Measured(TriangulationRun& run, const PointSet& points, PhaseTimes& times, long long& growth)
{
    try {
        run.Prepare(points);
        ResidentPeak peak;
        peak.Start();
        times = run.Run();
        growth = peak.Growth();
        return RunEnd::Measured;
    } catch (const std::bad_alloc&) {
        run.Release();
        return RunEnd::OutOfMemory;
    } catch (const WorkCancelled&) {
        run.Release();
        return RunEnd::Stopped;
    }
}

// How the status names each algorithm's runs.
const char* ComparingText(CompareAlgorithm algorithm)
{
    switch (algorithm) {
    case CompareAlgorithm::Sweep:
        return "Comparing sweep";
    case CompareAlgorithm::Vexa:
        return "Comparing vexa";
    case CompareAlgorithm::Cgal:
        return "Comparing cgal";
    case CompareAlgorithm::CgalRandom:
        return "Comparing cgal-random";
    }
    return "Comparing";
}

// Lets the first results go without a verdict: neither valid nor agreeing;
// a failure says why, none that they were not checked at all.
void Unjudged(Slot (&slots)[COMPARE_ALGORITHM_COUNT], const std::string& failure)
{
    for (Slot& s : slots) {
        if (s.judged) s.run->Release();
        s.firstMesh = {};
        s.result.valid = s.result.agrees = false;
        s.result.failure = failure;
        if (!failure.empty()) continue;
        s.result.unchecked = true;
        s.result.compared = false;
        s.result.cocircularGroups = 0;
        s.result.disagreement.clear();
    }
}

enum class JudgeEnd { Judged, OutOfMemory, Stopped };

// JudgeFirstRuns. When checking ran out of memory or was stopped, the
// results are let go unjudged.
JudgeEnd Judged(const PointSet& points, Slot (&slots)[COMPARE_ALGORITHM_COUNT], InputComparison& comparison,
                const WorkProgress* stop)
{
    try {
        JudgeFirstRuns(points, slots, comparison, stop);
        return JudgeEnd::Judged;
    } catch (const std::bad_alloc&) {
        Unjudged(slots, "not enough memory to check it");
        return JudgeEnd::OutOfMemory;
    } catch (const WorkCancelled&) {
        Unjudged(slots, {});
        comparison.cocircularGroups = 0;
        return JudgeEnd::Stopped;
    }
}

}  // namespace

RunFigures FiguresOf(std::vector<double> values)
{
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    double median = n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    return {median, values.front(), values.back()};
}

CommandError CompareOnPoints(const std::string& name, const PointSet& points, const CompareOptions& options,
                             InputComparison& comparison)
{
    comparison = {};
    comparison.name = name;
    comparison.points = points.count;
    if (points.count == 0) return CommandError::NoPoints();
    const int runs = std::max(1, options.runs);

    Slot slots[COMPARE_ALGORITHM_COUNT];
    for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
        slots[a].run = MakeTriangulationRun(COMPARE_ALGORITHMS[a], options.seed);
        slots[a].run->progress = options.work;
        slots[a].result.algorithm = COMPARE_ALGORITHMS[a];
    }
    bool stopped = false;
    std::string outOfMemory;  // what ran out, which stops the comparison as a stop request does
    for (int run = 0; run < runs && !stopped; ++run) {
        for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
            if (options.stopRequested && options.stopRequested()) {
                stopped = true;
                break;
            }
            if (options.progress) options.progress(COMPARE_ALGORITHMS[a], run, runs);
            if (options.work) {
                options.work->subject = ComparingText(COMPARE_ALGORITHMS[a]);
                options.work->round = run + 1;
                options.work->rounds = runs;
            }
            Slot& s = slots[a];
            PhaseTimes times;
            long long growth = -1;
            const RunEnd end = Measured(*s.run, points, times, growth);
            if (end != RunEnd::Measured) {
                if (end == RunEnd::OutOfMemory)
                    outOfMemory = "the " + std::string(CompareAlgorithmName(COMPARE_ALGORITHMS[a])) + " run";
                stopped = true;
                break;
            }
            s.first.push_back(times.first);
            s.second.push_back(times.second);
            s.total.push_back(times.first + times.second);
            s.firstCpu.push_back(times.firstCpu);
            s.secondCpu.push_back(times.secondCpu);
            s.totalCpu.push_back(times.firstCpu + times.secondCpu);
            if (growth >= 0) s.peak.push_back(static_cast<double>(growth) / points.count);
            ++s.result.runs;
            if (run > 0) {
                s.run->Release();
                continue;
            }
            MeshView mesh = s.run->Mesh();
            if (options.alterResult) options.alterResult(COMPARE_ALGORITHMS[a], mesh);
            s.result.triangles = mesh.triangleCount;
            s.result.hasCounters = HasWorkCounters(COMPARE_ALGORITHMS[a]);
            if (s.result.hasCounters) s.result.counters = mesh.counters;
            s.result.merged = CountMergedCopies(mesh).merged;
            s.result.copyTolerance = mesh.copyTolerance;
            s.firstMesh = mesh;
            s.judged = true;
        }
        if (run == 0 && options.work) {
            options.work->subject = "Checking the results";
            options.work->rounds = 0;
            options.work->phase = WorkPhase::Idle;
        }
        if (run != 0) continue;
        // A stop during the first round ends the comparison at once: its
        // results go unchecked rather than hold the stop for the checks.
        if (stopped) {
            Unjudged(slots, {});
            break;
        }
        const JudgeEnd judged = Judged(points, slots, comparison, options.work);
        if (judged == JudgeEnd::OutOfMemory) outOfMemory = "checking the results";
        if (judged != JudgeEnd::Judged) stopped = true;
    }

    comparison.complete = !stopped;
    comparison.agree = true;
    for (Slot& s : slots) {
        if (s.result.runs == 0) {
            comparison.agree = false;
            continue;
        }
        s.result.first = FiguresOf(s.first);
        s.result.second = FiguresOf(s.second);
        s.result.total = FiguresOf(s.total);
        s.result.firstCpu = FiguresOf(s.firstCpu);
        s.result.secondCpu = FiguresOf(s.secondCpu);
        s.result.totalCpu = FiguresOf(s.totalCpu);
        if (!s.peak.empty()) s.result.peakBytesPerPoint = FiguresOf(s.peak).median;
        comparison.agree = comparison.agree && s.result.agrees;
        comparison.results.push_back(std::move(s.result));
    }
    if (!outOfMemory.empty()) return CommandError::Failed(name + ": not enough memory for " + outOfMemory);
    return {};
}

}  // namespace delmesh
