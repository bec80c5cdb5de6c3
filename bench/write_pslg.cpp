// Writes one of the constrained benchmark inputs as a ".poly" file, with the
// writer ReadPolyFile reads back (six decimals, as the point files): uniform
// points in the benchmarks' square of side 1000 and constraints across it.
//
//   delmesh_write_pslg KIND POINTS FILE
//
//   circles    100 concentric circles of 1,000 vertices each (100,000 short segments)
//   lines      1,000 horizontal segments across the whole width
//   grid       100 horizontal and 100 vertical segments across it (10,000 crossings)
//   polylines  200 random polylines of 50 short segments each
//
// POINTS is the number of uniform points besides the constraints' vertices
// (1000000 and 10000000 in the benchmarks). The same arguments write the
// same file.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/io/pslg_file.h>
#include <delmesh/points/point_kinds.h>

using namespace delmesh;

namespace {

constexpr double SIDE = 1000.0;  // the uniform points' square, points/point_kinds.cpp
constexpr double PI = 3.14159265358979323846;

int32_t AddVertex(Pslg& pslg, double x, double y)
{
    pslg.xs.push_back(x);
    pslg.ys.push_back(y);
    return pslg.VertexCount() - 1;
}

void Segment(Pslg& pslg, double x0, double y0, double x1, double y1)
{
    const int32_t a = AddVertex(pslg, x0, y0);
    pslg.segments.push_back({a, AddVertex(pslg, x1, y1), 0});
}

void Circles(Pslg& pslg)
{
    for (int k = 0; k < 100; ++k) {
        const double radius = 5 + 4.9 * k;
        const int32_t first = pslg.VertexCount();
        for (int i = 0; i < 1000; ++i) {
            const double angle = 2 * PI * i / 1000;
            AddVertex(pslg, SIDE / 2 + radius * std::cos(angle), SIDE / 2 + radius * std::sin(angle));
        }
        for (int i = 0; i < 1000; ++i) pslg.segments.push_back({first + i, first + (i + 1) % 1000, 0});
    }
}

void Lines(Pslg& pslg)
{
    for (int k = 0; k < 1000; ++k) Segment(pslg, 0, (k + 0.5) * SIDE / 1000, SIDE, (k + 0.5) * SIDE / 1000);
}

void Grid(Pslg& pslg)
{
    for (int k = 0; k < 100; ++k) {
        const double at = (k + 0.5) * SIDE / 100;
        Segment(pslg, 0, at, SIDE, at);
        Segment(pslg, at, 0, at, SIDE);
    }
}

// Random walks of steps 1 to 3 long that turn by up to 60 degrees, kept
// inside the square; they may cross each other and themselves.
void Polylines(Pslg& pslg)
{
    std::mt19937_64 random(BENCH_SEED);
    auto unit = [&]() { return static_cast<double>(random() >> 11) * 0x1p-53; };
    for (int p = 0; p < 200; ++p) {
        double x = 100 + unit() * (SIDE - 200), y = 100 + unit() * (SIDE - 200);
        double heading = 2 * PI * unit();
        int32_t last = AddVertex(pslg, x, y);
        for (int s = 0; s < 50; ++s) {
            heading += (unit() - 0.5) * (2 * PI / 3);
            const double step = 1 + 2 * unit();
            x = std::fmin(std::fmax(x + step * std::cos(heading), 1), SIDE - 1);
            y = std::fmin(std::fmax(y + step * std::sin(heading), 1), SIDE - 1);
            const int32_t next = AddVertex(pslg, x, y);
            pslg.segments.push_back({last, next, 0});
            last = next;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc == 4 ? argv[1] : "";
    const long long points = argc == 4 ? std::atoll(argv[2]) : 0;
    void (*constraints)(Pslg&) = kind == "circles"     ? Circles
                                 : kind == "lines"     ? Lines
                                 : kind == "grid"      ? Grid
                                 : kind == "polylines" ? Polylines
                                                       : nullptr;
    if (!constraints || points < 0 || points > INT32_MAX - 1000000) {
        std::fprintf(stderr, "usage: %s circles|lines|grid|polylines POINTS FILE\n", argv[0]);
        return 2;
    }
    Pslg pslg;
    constraints(pslg);
    const PointSet uniform = MakeInput(InputKind::UNIFORM, static_cast<int32_t>(points));
    pslg.xs.insert(pslg.xs.end(), uniform.xs.begin(), uniform.xs.begin() + uniform.count);
    pslg.ys.insert(pslg.ys.end(), uniform.ys.begin(), uniform.ys.begin() + uniform.count);
    std::string error;
    if (!WritePolyFile(argv[3], pslg, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::fprintf(stderr, "%s: %d vertices, %zu segments\n", argv[3], pslg.VertexCount(), pslg.segments.size());
    return 0;
}
