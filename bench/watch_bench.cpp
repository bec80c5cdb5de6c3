// What watching costs: recording a run, and a frame of it asked for at any
// event, as a playback stepping forwards, backwards or jumping asks.
//
//   delmesh_watch_bench [Google Benchmark flags]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/points/random15.h>
#include <delmesh/watch/watch_recording.h>

namespace delmesh {

namespace {

PointArrays Arrays(const PointSet& set) { return {set.xs.data(), set.ys.data(), nullptr, set.count}; }

const PointSet& CachedInput(int32_t count)
{
    static std::map<int32_t, std::unique_ptr<PointSet>> inputs;
    auto& slot = inputs[count];
    if (!slot) slot = std::make_unique<PointSet>(MakeInput(InputKind::UNIFORM, count));
    return *slot;
}

const WatchRecording& CachedRecording(WatchedAlgorithm algorithm, int32_t count)
{
    static std::map<std::pair<WatchedAlgorithm, int32_t>, std::unique_ptr<WatchRecording>> runs;
    auto& slot = runs[{algorithm, count}];
    if (!slot) slot = std::make_unique<WatchRecording>(RecordRun(algorithm, Arrays(CachedInput(count)), BENCH_SEED));
    return *slot;
}

void Record(benchmark::State& state, WatchedAlgorithm algorithm)
{
    const int32_t count = static_cast<int32_t>(state.range(0));
    const PointSet& points = CachedInput(count);
    int64_t events = 0;
    for (auto _ : state) {
        WatchRecording run = RecordRun(algorithm, Arrays(points), BENCH_SEED);
        events = run.EventCount();
        state.PauseTiming();
        run = WatchRecording();
        state.ResumeTiming();
    }
    state.counters["events"] = static_cast<double>(events);
}

// Frames at events drawn at random over the whole run: the worst a slider
// asks for, each one replayed from its checkpoint.
void FrameAtRandom(benchmark::State& state, WatchedAlgorithm algorithm)
{
    const WatchRecording& run = CachedRecording(algorithm, static_cast<int32_t>(state.range(0)));
    Random15 random;
    random.Seed(1);
    for (auto _ : state) {
        const int64_t e = (static_cast<int64_t>(random.Next()) << 15 | random.Next()) % run.EventCount();
        WatchFrame frame = run.FrameAt(e);
        benchmark::DoNotOptimize(frame.triangles.data());
    }
    state.counters["events"] = static_cast<double>(run.EventCount());
}

}  // namespace

BENCHMARK_CAPTURE(Record, sweep, WatchedAlgorithm::Sweep)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Record, vexa, WatchedAlgorithm::Vexa)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAtRandom, sweep, WatchedAlgorithm::Sweep)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameAtRandom, vexa, WatchedAlgorithm::Vexa)->Arg(2000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace delmesh

BENCHMARK_MAIN();
