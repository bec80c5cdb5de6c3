// Both triangulations and CGAL's on the same points in the same process, so
// their ratios hold whatever the machine's speed. Each run is timed as the
// comparison times it (compare/triangulation_run.h): both of its phases,
// which for ours are what the timing commands time; preparing the input and
// freeing the result are not counted.
//
//   delmesh_bench [--large] [Google Benchmark flags]
//
// --large adds 3 and 10 million uniform points (minutes, several GB).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/compare/triangulation_run.h>
#include <delmesh/io/triangulation_file_writer.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

namespace {

const PointSet& CachedInput(InputKind kind, int32_t count)
{
    static std::map<std::pair<InputKind, int32_t>, std::unique_ptr<PointSet>> inputs;
    auto& slot = inputs[{kind, count}];
    if (!slot) slot = std::make_unique<PointSet>(MakeInput(kind, count));
    return *slot;
}

void Triangulate(benchmark::State& state, CompareAlgorithm algorithm, InputKind kind, int32_t count)
{
    const PointSet& points = CachedInput(kind, count);
    // A fresh run (and for Vexa a fresh copy of the points) every repetition.
    std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(algorithm, BENCH_SEED);
    int64_t triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run->Prepare(points);
        state.ResumeTiming();
        run->Run();
        state.PauseTiming();
        triangles = run->TriangleCount();
        run->Release();
        state.ResumeTiming();
    }
    state.counters["points"] = points.count;
    state.counters["triangles"] = static_cast<double>(triangles);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.count));
}

// "ExecuteAndStore" after its triangulation: the sweep's result written as a
// triangulation file, in the temporary folder so that no run litters the tree.
void WriteOutput(benchmark::State& state, InputKind kind, int32_t count)
{
    const PointSet& points = CachedInput(kind, count);
    std::unique_ptr<TriangulationRun> sweep = MakeTriangulationRun(CompareAlgorithm::Sweep, BENCH_SEED);
    sweep->Prepare(points);
    sweep->Run();
    const std::string path = (std::filesystem::temp_directory_path() / "delmesh-bench-Output.trn").string();
    for (auto _ : state) {
        std::string error;
        if (!WriteTriangulation(sweep->Mesh(), path, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.counters["points"] = points.count;
    state.counters["triangles"] = sweep->TriangleCount();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.count));
    std::remove(path.c_str());
}

void Register(InputKind kind, int32_t count)
{
    for (CompareAlgorithm algorithm : {CompareAlgorithm::Sweep, CompareAlgorithm::Vexa, CompareAlgorithm::Cgal}) {
        std::string name =
            std::string(CompareAlgorithmName(algorithm)) + "/" + InputKindName(kind) + "/" + std::to_string(count);
        benchmark::RegisterBenchmark(name.c_str(), Triangulate, algorithm, kind, count)->Unit(benchmark::kMillisecond);
    }
}

}  // namespace

}  // namespace delmesh

using namespace delmesh;

int main(int argc, char** argv)
{
    bool large = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--large") == 0) {
            large = true;
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());

    std::vector<int32_t> uniformSizes = {10000, 30000, 100000, 300000, 1000000};
    if (large) {
        uniformSizes.push_back(3000000);
        uniformSizes.push_back(10000000);
    }
    for (int32_t n : uniformSizes) Register(InputKind::UNIFORM, n);
    Register(InputKind::LATTICE, 1000000);
    Register(InputKind::CLUSTERS, 1000000);
    Register(InputKind::REGULAR_GRID, 1000000);
    benchmark::RegisterBenchmark("write/uniform/1000000", WriteOutput, InputKind::UNIFORM, 1000000)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
