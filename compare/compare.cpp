#include "compare/compare.h"

#include <algorithm>
#include <memory>

#include "check/mesh_check.h"
#include "compare/cgal_peer.h"
#include "compare/copy_sites.h"
#include "compare/delaunay_cells.h"
#include "measure/resident_peak.h"
#include "commands/triangulate.h"

namespace {

constexpr CompareAlgorithm ALGORITHMS[COMPARE_ALGORITHM_COUNT] = {CompareAlgorithm::Sweep, CompareAlgorithm::Vexa,
                                                                  CompareAlgorithm::Cgal, CompareAlgorithm::CgalRandom};
constexpr int REFERENCE = 2;  // CGAL's bulk insertion

// One algorithm as the comparison drives it. Prepare makes a fresh object
// (counters of one run only) and whatever copy of the input the algorithm
// consumes; Run is what is timed and whose memory is measured.
class Contender {
public:
    virtual ~Contender() = default;
    virtual void Prepare(const PointSet& points) = 0;
    virtual void Run(const PointSet& points, uint32_t seed, PhaseTimes& times) = 0;
    virtual MeshView Mesh() = 0;
    virtual void Release() = 0;
};

class SweepContender : public Contender {
public:
    void Prepare(const PointSet&) override { sweep = std::make_unique<SweepTriangulation>(); }
    void Run(const PointSet& points, uint32_t, PhaseTimes& times) override { mesh = RunSweep(*sweep, points, &times); }
    MeshView Mesh() override { return mesh; }
    void Release() override { sweep.reset(); }

private:
    std::unique_ptr<SweepTriangulation> sweep;
    MeshView mesh;
};

class VexaContender : public Contender {
public:
    // The shuffle moves the points it is handed.
    void Prepare(const PointSet& points) override
    {
        vexa = std::make_unique<VexaTriangulation>();
        shuffled = points;
    }
    void Run(const PointSet&, uint32_t seed, PhaseTimes& times) override
    {
        RunVexa(*vexa, shuffled, seed, result);
        times = result.times;
    }
    MeshView Mesh() override { return result.mesh; }
    void Release() override
    {
        vexa.reset();
        result = {};
        ReleasePoints(shuffled);
    }

private:
    std::unique_ptr<VexaTriangulation> vexa;
    PointSet shuffled;
    VexaRun result;
};

class CgalContender : public Contender {
public:
    explicit CgalContender(CgalInsertion how) : how(how) {}
    void Prepare(const PointSet&) override { cgal = std::make_unique<CgalTriangulation>(); }
    void Run(const PointSet& points, uint32_t seed, PhaseTimes& times) override
    {
        cgal->Run(points, how, seed, &times);
    }
    MeshView Mesh() override { return cgal->Mesh(); }
    void Release() override { cgal.reset(); }

private:
    CgalInsertion how;
    std::unique_ptr<CgalTriangulation> cgal;
};

std::unique_ptr<Contender> MakeContender(CompareAlgorithm algorithm)
{
    switch (algorithm) {
    case CompareAlgorithm::Sweep:
        return std::make_unique<SweepContender>();
    case CompareAlgorithm::Vexa:
        return std::make_unique<VexaContender>();
    case CompareAlgorithm::Cgal:
        return std::make_unique<CgalContender>(CgalInsertion::Bulk);
    case CompareAlgorithm::CgalRandom:
        return std::make_unique<CgalContender>(CgalInsertion::RandomOrder);
    }
    return nullptr;
}

struct Slot {
    std::unique_ptr<Contender> contender;
    AlgorithmResult result;
    std::vector<double> first, second, total, peak;
    // The first run's result, kept until every algorithm's first run is in:
    // the copy sites depend on the largest tolerance among them.
    MeshView firstMesh;
    bool judged = false;
};

// Checks each first result, then holds the cells of each against the
// reference's, and lets the results go.
void JudgeFirstRuns(const PointSet& points, Slot (&slots)[COMPARE_ALGORITHM_COUNT], InputComparison& comparison)
{
    double tolerance = 0.0;
    for (Slot& s : slots)
        if (s.judged) tolerance = std::max(tolerance, s.firstMesh.copyTolerance);
    std::vector<int32_t> sites = CopySites(points, tolerance);
    DelaunayCells cells[COMPARE_ALGORITHM_COUNT];
    for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
        Slot& s = slots[a];
        if (!s.judged) continue;
        CheckReport report = CheckMesh(s.firstMesh);
        s.result.valid = report.ok;
        s.result.failure = report.failure;
        cells[a] = CellsOf(s.firstMesh, sites);
        s.result.cocircularGroups = static_cast<int32_t>(cells[a].groups.size());
        s.contender->Release();
        s.firstMesh = {};
    }
    const Slot& reference = slots[REFERENCE];
    for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
        Slot& s = slots[a];
        if (!s.judged) continue;
        s.result.agrees =
            s.result.valid && reference.judged && reference.result.valid && cells[a].SameCells(cells[REFERENCE]);
    }
    comparison.cocircularGroups = reference.judged ? reference.result.cocircularGroups : 0;
}

// Without triangles no point is used, so unused points say nothing of
// copies: count those beyond the first of each site instead.
int32_t CountCopies(const PointSet& points, double tolerance)
{
    std::vector<int32_t> sites = CopySites(points, tolerance);
    int32_t distinct = 0;
    for (int32_t p = 0; p < points.count; ++p) distinct += sites[p] == p;
    return points.count - distinct;
}

}  // namespace

const char* CompareAlgorithmName(CompareAlgorithm algorithm)
{
    switch (algorithm) {
    case CompareAlgorithm::Sweep:
        return "sweep";
    case CompareAlgorithm::Vexa:
        return "vexa";
    case CompareAlgorithm::Cgal:
        return "cgal";
    case CompareAlgorithm::CgalRandom:
        return "cgal-random";
    }
    return "?";
}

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
        slots[a].contender = MakeContender(ALGORITHMS[a]);
        slots[a].result.algorithm = ALGORITHMS[a];
    }
    bool stopped = false;
    for (int run = 0; run < runs && !stopped; ++run) {
        for (int a = 0; a < COMPARE_ALGORITHM_COUNT; ++a) {
            if (options.stopRequested && options.stopRequested()) {
                stopped = true;
                break;
            }
            if (options.progress) options.progress(ALGORITHMS[a], run, runs);
            Slot& s = slots[a];
            s.contender->Prepare(points);
            ResidentPeak peak;
            peak.Start();
            PhaseTimes times;
            s.contender->Run(points, options.seed, times);
            long long growth = peak.Growth();
            s.first.push_back(times.first);
            s.second.push_back(times.second);
            s.total.push_back(times.first + times.second);
            if (growth >= 0) s.peak.push_back(static_cast<double>(growth) / points.count);
            ++s.result.runs;
            if (run > 0) {
                s.contender->Release();
                continue;
            }
            MeshView mesh = s.contender->Mesh();
            if (options.alterResult) options.alterResult(ALGORITHMS[a], mesh);
            s.result.triangles = mesh.triangleCount;
            s.result.hasCounters = ALGORITHMS[a] == CompareAlgorithm::Sweep || ALGORITHMS[a] == CompareAlgorithm::Vexa;
            if (s.result.hasCounters) s.result.counters = mesh.counters;
            s.result.merged =
                mesh.triangleCount > 0 ? CountUnusedPoints(mesh) : CountCopies(points, mesh.copyTolerance);
            s.result.copyTolerance = mesh.copyTolerance;
            s.firstMesh = mesh;
            s.judged = true;
        }
        if (run == 0) JudgeFirstRuns(points, slots, comparison);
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
        if (!s.peak.empty()) s.result.peakBytesPerPoint = FiguresOf(s.peak).median;
        comparison.agree = comparison.agree && s.result.agrees;
        comparison.results.push_back(std::move(s.result));
    }
    return {};
}
