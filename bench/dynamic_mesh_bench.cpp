// The mesh that changes, edit by edit, beside CGAL's Delaunay_triangulation_2
// on the same points in the same run: 10,000 inserts without a hint (the
// coarse grid), 10,000 with one (a vertex beside the new point, as a click
// in the editor gives), 10,000 along a path each beside the one before and
// hinted by it (a stroke of clicks), 10,000 removals and 10,000 small moves
// (a fifth of the mean spacing), each edit timed on its own. Reported per operation:
// the median and the 99th percentile of the elapsed time, and the mean CPU
// time, in microseconds.
//
//   delmesh_dynamic_bench [Google Benchmark flags]   (--benchmark_filter=/1000000/: one size)

#include <benchmark/benchmark.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/sweep/sweep.h>

namespace delmesh {

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
// Each vertex knows its input number, so that the edits find their
// vertices as an editor holding handles would.
using CgalVertex = CGAL::Triangulation_vertex_base_with_info_2<int32_t, Kernel>;
using CgalMesh = CGAL::Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<CgalVertex>>;

constexpr int32_t EDITS = 10000;

double CpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Times each call of edit(i) for i < EDITS, and puts the median, the 99th
// percentile and the mean CPU time into the benchmark's counters. Out of
// line, so that callgrind can count each kind of edit on its own:
//   valgrind --tool=callgrind "--toggle-collect=*TimeEdits*" delmesh_dynamic_bench ...
template <class Edit> [[gnu::noinline]] void TimeEdits(benchmark::State& state, const std::string& name, Edit edit)
{
    std::vector<double> elapsed(EDITS);
    const double cpuStart = CpuSeconds();
    for (int32_t i = 0; i < EDITS; ++i) {
        const auto start = std::chrono::steady_clock::now();
        edit(i);
        elapsed[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    const double cpu = (CpuSeconds() - cpuStart) * 1e6 / EDITS;
    std::sort(elapsed.begin(), elapsed.end());
    state.counters[name + "_median_us"] = elapsed[EDITS / 2];
    state.counters[name + "_p99_us"] = elapsed[EDITS * 99 / 100];
    state.counters[name + "_cpu_us"] = cpu;
}

// What both meshes are edited with: the same points, the same places.
struct Workload {
    PointSet points;
    std::vector<double> coldX, coldY;  // anywhere in the box
    std::vector<int32_t> near;         // a vertex beside each hinted insert
    std::vector<double> nearX, nearY;
    std::vector<double> pathX, pathY;     // a walk in steps of the spacing
    std::vector<int32_t> removed, moved;  // distinct vertices of the input
    std::vector<double> moveX, moveY;     // each moved a small step
};

Workload MakeWorkload(int32_t count)
{
    Workload w;
    w.points = MakeInput(InputKind::UNIFORM, count, BENCH_SEED);
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int32_t p = 0; p < count; ++p) {
        minX = std::min(minX, w.points.xs[p]);
        maxX = std::max(maxX, w.points.xs[p]);
        minY = std::min(minY, w.points.ys[p]);
        maxY = std::max(maxY, w.points.ys[p]);
    }
    const double spacing = std::sqrt((maxX - minX) * (maxY - minY) / count);
    std::mt19937_64 random(BENCH_SEED);
    std::uniform_real_distribution<double> ux(minX, maxX), uy(minY, maxY), step(-0.2 * spacing, 0.2 * spacing);
    std::uniform_int_distribution<int32_t> any(0, count - 1);
    std::vector<int32_t> order(static_cast<size_t>(count));
    for (int32_t p = 0; p < count; ++p) order[p] = p;
    std::shuffle(order.begin(), order.end(), random);
    for (int32_t i = 0; i < EDITS; ++i) {
        w.coldX.push_back(ux(random));
        w.coldY.push_back(uy(random));
        const int32_t v = order[2 * EDITS + i];
        w.near.push_back(v);
        w.nearX.push_back(w.points.xs[v] + step(random));
        w.nearY.push_back(w.points.ys[v] + step(random));
        w.removed.push_back(order[i]);
        const int32_t m = order[EDITS + i];
        w.moved.push_back(m);
        w.moveX.push_back(w.points.xs[m] + step(random));
        w.moveY.push_back(w.points.ys[m] + step(random));
    }
    std::uniform_real_distribution<double> turn(0.0, 2.0 * M_PI);
    double x = 0.5 * (minX + maxX), y = 0.5 * (minY + maxY);
    for (int32_t i = 0; i < EDITS; ++i) {
        const double angle = turn(random);
        x = std::clamp(x + spacing * std::cos(angle), minX, maxX);
        y = std::clamp(y + spacing * std::sin(angle), minY, maxY);
        w.pathX.push_back(x);
        w.pathY.push_back(y);
    }
    return w;
}

void Dynamic(benchmark::State& state)
{
    const Workload w = MakeWorkload(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        DynamicMesh mesh;
        {
            const SweepResult result =
                TriangulateSweep({w.points.xs.data(), w.points.ys.data(), nullptr, w.points.count});
            // Made from the result: O(n), timed as a caller waits for it.
            const auto start = std::chrono::steady_clock::now();
            mesh = DynamicMesh(result.Mesh());
            state.counters["made_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        TimeEdits(state, "insert_cold", [&](int32_t i) { mesh.Insert(w.coldX[i], w.coldY[i], HINT_NONE); });
        TimeEdits(state, "insert_hinted", [&](int32_t i) { mesh.Insert(w.nearX[i], w.nearY[i], w.near[i]); });
        TimeEdits(state, "insert_path", [&](int32_t i) { mesh.Insert(w.pathX[i], w.pathY[i], HINT_LAST_EDIT); });
        TimeEdits(state, "remove", [&](int32_t i) { mesh.Remove(w.removed[i]); });
        TimeEdits(state, "move_small", [&](int32_t i) { mesh.Move(w.moved[i], w.moveX[i], w.moveY[i]); });
        state.counters["flips"] = static_cast<double>(mesh.Counters().flips);
        state.counters["moves_in_place"] = static_cast<double>(mesh.Counters().movesInPlace);
    }
}

void Cgal(benchmark::State& state)
{
    const Workload w = MakeWorkload(static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        CgalMesh mesh;
        std::vector<CgalMesh::Vertex_handle> vertices(static_cast<size_t>(w.points.count));
        {
            std::vector<std::pair<CgalMesh::Point, int32_t>> points;
            points.reserve(static_cast<size_t>(w.points.count));
            for (int32_t p = 0; p < w.points.count; ++p) points.push_back({{w.points.xs[p], w.points.ys[p]}, p});
            // Spatially sorted inside, as CGAL builds fastest.
            mesh.insert(points.begin(), points.end());
            for (auto v = mesh.finite_vertices_begin(); v != mesh.finite_vertices_end(); ++v) vertices[v->info()] = v;
        }
        TimeEdits(state, "insert_cold", [&](int32_t i) { mesh.insert({w.coldX[i], w.coldY[i]}); });
        TimeEdits(state, "insert_hinted", [&](int32_t i) {
            mesh.insert({w.nearX[i], w.nearY[i]}, vertices[w.near[i]]->face());
        });
        CgalMesh::Face_handle last = mesh.finite_faces_begin();
        TimeEdits(state, "insert_path", [&](int32_t i) { last = mesh.insert({w.pathX[i], w.pathY[i]}, last)->face(); });
        TimeEdits(state, "remove", [&](int32_t i) { mesh.remove(vertices[w.removed[i]]); });
        TimeEdits(state, "move_small", [&](int32_t i) {
            vertices[w.moved[i]] = mesh.move(vertices[w.moved[i]], {w.moveX[i], w.moveY[i]});
        });
    }
}

}  // namespace

BENCHMARK(Dynamic)->Arg(1000000)->Arg(10000000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Cgal)->Arg(1000000)->Arg(10000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace delmesh

BENCHMARK_MAIN();
