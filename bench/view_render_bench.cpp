// What a picture of a large result costs to draw, in CPU time of the thread
// that draws it: the sweep-line picture (red outlines) and the Vexa picture
// (filled triangles) of uniform points, at the fit view and zoomed in to
// about a thousand triangles, in a 1600 x 1000 view.
//
//   delmesh_render_bench [--points N | --input FILE] [Google Benchmark flags]
//
// N defaults to a million; the workbench's targets are stated at ten million.
// With a point file (.pnt, .dat, .xyz, .node) the pictures are of its points
// instead: a lattice with many copies sorts its cells quite unlike a uniform
// set.
//
// The first picture of a finished run is timed by the CPU time of the whole
// process (cpu_ms), every thread counted; the clock time reported with it
// takes in the finishing of the index that follows (finish_cpu_ms).
// corner_reads times, on one thread, only the corner reads that picture
// cannot do without.

#include <benchmark/benchmark.h>
#include <time.h>

#include <QImage>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/view/scene.h>
#include <delmesh/view/scene_render.h>

namespace delmesh {

namespace {

constexpr int WIDTH = 1600;
constexpr int HEIGHT = 1000;

enum class Picture { Sweep, Vexa };

int32_t pointCount = 1000000;
std::string inputPath;

PointSet Input()
{
    if (inputPath.empty()) return MakeInput(InputKind::UNIFORM, pointCount, BENCH_SEED);
    PointSet points;
    if (const CommandError error = LoadPoints(points, inputPath, PointFormatForPath(inputPath))) {
        std::fprintf(stderr, "cannot read %s: %s\n", inputPath.c_str(), error.message.c_str());
        std::exit(2);
    }
    return points;
}

// What the benchmarks' names end with: the count, or the file's name.
std::string InputLabel()
{
    if (inputPath.empty()) return std::to_string(pointCount);
    const size_t slash = inputPath.find_last_of('/');
    return slash == std::string::npos ? inputPath : inputPath.substr(slash + 1);
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Each picture's scene, made once: a triangulation of ten million points
// takes longer than all the drawing measured here.
const Scene& SceneOf(Picture picture)
{
    static std::unique_ptr<Scene> scenes[2];
    std::unique_ptr<Scene>& slot = scenes[static_cast<int>(picture)];
    if (slot) return *slot;
    slot = std::make_unique<Scene>();
    PointSet points = Input();
    const WorldBox box{points.minX, points.minY, points.maxX, points.maxY};
    if (picture == Picture::Sweep) {
        CompactMesh mesh = Compact(RunSweep(points).Mesh());
        SceneIndex index = BuildSceneIndex(mesh);
        ShowMesh(*slot, std::move(mesh), OUTLINED_MESH, box, std::move(index));
    } else {
        VexaOptions options;
        options.seed = BENCH_SEED;
        CompactMesh mesh = Compact(RunVexa(points, options).Mesh());
        SceneIndex index = BuildSceneIndex(mesh);
        ShowMesh(*slot, std::move(mesh), FILLED_MESH, box, std::move(index));
    }
    return *slot;
}

// The fit view, or a view around the centre holding about a thousand
// triangles.
WorldBox ViewOf(const Scene& scene, bool zoomed)
{
    if (!zoomed) return scene.box;
    const double share = std::sqrt(1000.0 / std::max(scene.TriangleCount(), 1));
    const double cx = 0.5 * (scene.box.minX + scene.box.maxX), cy = 0.5 * (scene.box.minY + scene.box.maxY);
    const double hx = 0.5 * share * (scene.box.maxX - scene.box.minX);
    const double hy = 0.5 * share * (scene.box.maxY - scene.box.minY);
    return {cx - hx, cy - hy, cx + hx, cy + hy};
}

// The picture as the commands draw it, every triangle offered to the
// painter: what the window drew at every repaint before it kept an index.
void CommandDrawing(benchmark::State& state, Picture picture, bool zoomed)
{
    const Scene& scene = SceneOf(picture);
    const WorldBox view = ViewOf(scene, zoomed);
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        ImageDeviceContext dc(image);
        DrawScene(dc, scene, view, WIDTH, HEIGHT);
    }
    state.counters["triangles"] = scene.TriangleCount();
}

// The workbench's exact picture, as its render thread draws it.
void WorkbenchPicture(benchmark::State& state, Picture picture, bool zoomed)
{
    const Scene& scene = SceneOf(picture);
    const WorldBox view = ViewOf(scene, zoomed);
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    RenderedPicture shown;
    for (auto _ : state) {
        image.fill(Qt::white);
        ImageDeviceContext dc(image);
        RenderScene(dc, scene, view, WIDTH, HEIGHT, SceneLayers{}, nullptr, {}, &shown);
    }
    state.counters["triangles"] = scene.TriangleCount();
    state.counters["density"] = shown.mesh == LayerDetail::Density ? 1 : 0;
}

// What the window's thread does at a zoom or pan of a large picture: decide
// it is large, and show the last picture moved and scaled.
void WindowFeedback(benchmark::State& state, Picture picture, bool zoomed)
{
    const Scene& scene = SceneOf(picture);
    const WorldBox view = ViewOf(scene, zoomed);
    QImage last(WIDTH, HEIGHT, QImage::Format_RGB32);
    last.fill(Qt::gray);
    QImage window(WIDTH, HEIGHT, QImage::Format_RGB32);
    int64_t items = 0;
    for (auto _ : state) {
        window.fill(Qt::white);
        items = TrianglesAround(scene, view) + PointsAround(scene, view);
        ImageDeviceContext dc(window);
        // One wheel notch in, about a point off the centre.
        dc.Painter().drawImage(QRectF(-0.1 * WIDTH, -0.15 * HEIGHT, 1.25 * WIDTH, 1.25 * HEIGHT), last);
    }
    state.counters["items"] = static_cast<double>(items);
}

// The first picture of a finished run: the index the worker bins, then the
// fit view drawn from the binning; apart, the finishing of the index that
// follows.
void FirstPicture(benchmark::State& state, Picture picture, bool)
{
    const Scene& scene = SceneOf(picture);
    Scene fresh;
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    double cpu = 0.0, finishing = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ShowMesh(fresh, scene.mesh, scene.style, scene.box);
        state.ResumeTiming();
        const double started = ProcessCpuSeconds();
        fresh.index = BuildSceneIndex(fresh.mesh);
        image.fill(Qt::white);
        ImageDeviceContext dc(image);
        RenderScene(dc, fresh, fresh.box, WIDTH, HEIGHT, SceneLayers{}, nullptr);
        const double drawn = ProcessCpuSeconds();
        cpu += drawn - started;
        // What the drawing thread does next, before the first zoom needs it.
        fresh.index.Finish();
        finishing += ProcessCpuSeconds() - drawn;
    }
    state.counters["cpu_ms"] = benchmark::Counter(1000.0 * cpu, benchmark::Counter::kAvgIterations);
    state.counters["finish_cpu_ms"] = benchmark::Counter(1000.0 * finishing, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = scene.TriangleCount();
}

// The least a first picture of the whole mesh can read: every triangle's
// three corners in triangle order, from the points side by side and asked
// for ahead as the binning does, and nothing else. For a result whose corners
// lie anywhere in memory this, not the arithmetic, is the floor.
void CornerReads(benchmark::State& state, Picture picture, bool)
{
    const CompactMesh& mesh = SceneOf(picture).mesh;
    struct PointXY {
        double x, y;
    };
    std::vector<PointXY> points(mesh.xs.size());
    for (size_t p = 0; p < points.size(); ++p) points[p] = {mesh.xs[p], mesh.ys[p]};
    const TriangleRecord* triangles = mesh.triangles.data();
    const int32_t count = mesh.TriangleCount();
    constexpr int32_t AHEAD = 16;
    double cpu = 0.0, sum = 0.0;
    for (auto _ : state) {
        const double started = ProcessCpuSeconds();
        for (int32_t t = 0; t < count; ++t) {
            if (t + AHEAD < count) {
                const TriangleRecord& ahead = triangles[t + AHEAD];
                __builtin_prefetch(&points[static_cast<size_t>(ahead.i)]);
                __builtin_prefetch(&points[static_cast<size_t>(ahead.j)]);
                __builtin_prefetch(&points[static_cast<size_t>(ahead.k)]);
            }
            const TriangleRecord& r = triangles[t];
            sum += points[static_cast<size_t>(r.i)].x + points[static_cast<size_t>(r.j)].y +
                   points[static_cast<size_t>(r.k)].x;
        }
        cpu += ProcessCpuSeconds() - started;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["cpu_ms"] = benchmark::Counter(1000.0 * cpu, benchmark::Counter::kAvgIterations);
}

void Register(const char* what, void (*run)(benchmark::State&, Picture, bool))
{
    for (Picture picture : {Picture::Sweep, Picture::Vexa})
        for (bool zoomed : {false, true}) {
            const std::string name = std::string(what) + "/" + (picture == Picture::Sweep ? "sweep" : "vexa") + "/" +
                                     (zoomed ? "zoomed" : "full") + "/" + InputLabel();
            benchmark::RegisterBenchmark(name.c_str(), run, picture, zoomed)->Unit(benchmark::kMillisecond);
        }
}

}  // namespace

}  // namespace delmesh

using namespace delmesh;

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--points") == 0 && i + 1 < argc) {
            pointCount = static_cast<int32_t>(std::atol(argv[++i]));
        } else if (std::strcmp(argv[i], "--input") == 0 && i + 1 < argc) {
            inputPath = argv[++i];
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    Register("command_drawing", CommandDrawing);
    Register("workbench_picture", WorkbenchPicture);
    Register("window_feedback", WindowFeedback);
    for (Picture picture : {Picture::Sweep, Picture::Vexa}) {
        const std::string name =
            std::string("first_picture/") + (picture == Picture::Sweep ? "sweep" : "vexa") + "/" + InputLabel();
        benchmark::RegisterBenchmark(name.c_str(), FirstPicture, picture, false)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        const std::string reads =
            std::string("corner_reads/") + (picture == Picture::Sweep ? "sweep" : "vexa") + "/" + InputLabel();
        benchmark::RegisterBenchmark(reads.c_str(), CornerReads, picture, false)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
