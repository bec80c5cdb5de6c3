#pragma once
// The head-to-head: both algorithms and CGAL's Delaunay triangulation (bulk
// and random-order insertion) on the same points, each run several times,
// the runs interleaved so that a machine busy with something else slows all
// of them alike. Every result is checked exactly and held against the
// others.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/commands/command_error.h>
#include <delmesh/compare/algorithm.h>
#include <delmesh/compare/triangulation_run.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// A figure over the runs.
struct RunFigures {
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
};
RunFigures FiguresOf(std::vector<double> values);

struct AlgorithmResult {
    CompareAlgorithm algorithm = CompareAlgorithm::Sweep;
    int32_t runs = 0;  // runs measured; 0 when stopped before its first
    // Elapsed seconds by the timing commands' stopwatch: the first phase
    // (sort and seed; shuffle and build; hand the points to CGAL), the second
    // (the triangulation proper), and their sum.
    RunFigures first, second, total;
    // The same phases in CPU seconds of the process, which a machine busy
    // with other work does not inflate.
    RunFigures firstCpu, secondCpu, totalCpu;
    bool hasCounters = false;  // CGAL counts nothing of ours
    MeshCounters counters;     // of the first run
    // Growth of the resident high-water mark during a run, per input point
    // (ResidentPeak); the largest over the runs, -1 when not measured.
    double peakBytesPerPoint = -1.0;
    int32_t triangles = 0;
    bool valid = false;
    // Never checked: the comparison stopped before or while its results
    // were checked. Valid and agrees then say nothing (both false).
    bool unchecked = false;
    std::string failure;           // the checker's first complaint, when invalid
    int32_t merged = 0;            // copies merged by its tolerance: points no triangle uses
    double copyTolerance = 0.0;    // its own tolerance for copies
    int32_t cocircularGroups = 0;  // cells of four or more cocircular sites
    bool agrees = false;           // same cells as the reference, from the same points
    // Held against the reference at all: not when the comparison stopped
    // before the reference's first run was in.
    bool compared = false;
    // Why a valid result with the reference's cells still does not agree:
    // it merged other points, or made other triangles. Empty otherwise.
    std::string disagreement;
};

struct InputComparison {
    std::string name;
    int32_t points = 0;
    // sweep, vexa, cgal, cgal-random; only those that ran at least once.
    std::vector<AlgorithmResult> results;
    // Every result valid and with the reference's cells.
    bool agree = false;
    // Of the reference, CGAL's bulk insertion.
    int32_t cocircularGroups = 0;
    bool complete = false;  // every run of every algorithm done
};

struct CompareOptions {
    int runs = 3;
    // The Vexa shuffle and CGAL's random order.
    uint32_t seed = DEFAULT_COMPARE_SEED;
    // Asked between runs; true stops the comparison with what it has.
    std::function<bool()> stopRequested;
    // Called before each run: algorithm, run (0-based), runs.
    std::function<void(CompareAlgorithm, int, int)> progress;
    // Watched from another thread when set: it names the algorithm and run
    // at work (subject, round, rounds) and how far the run has come, and a
    // stop asked through it ends the run at work within a few thousand
    // points, the comparison keeping what was measured before.
    WorkProgress* work = nullptr;
    // For tests: sees each result of the first run before it is judged and
    // may point the view at records of its own.
    std::function<void(CompareAlgorithm, MeshView&)> alterResult;
};

// Runs the comparison on the points (left as they are). Fails without
// points, and when a run or the check runs out of memory: the comparison
// then stops as on a stop request, with what was measured before. A stop
// through options.work ends it the same way, not as a failure, also while
// the first round's results are checked; a stop during the first round
// leaves them unchecked.
CommandError CompareOnPoints(const std::string& name, const PointSet& points, const CompareOptions& options,
                             InputComparison& comparison);

}  // namespace delmesh
