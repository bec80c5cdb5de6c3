// A program of its own that links the installed core, as another project
// embeds it: its own names beside the core's neither clash nor link twice,
// two threads triangulate at once with both algorithms, and nothing of the
// core changes how the process answers a stop signal.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <delmesh/io/triangulation_file_writer.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

// Names such a program may well have of its own.
const double EPS = 1e-9;
int Orientation(int a, int b) { return a < b ? -1 : a > b; }
double ProcessCpuSeconds() { return EPS; }
struct Corner {
    int x = Orientation(1, 2);
};

namespace {

struct Outcome {
    int32_t sweepTriangles = 0;
    int64_t sweepSwaps = 0;
    int32_t vexaTriangles = 0;
    int64_t vexaTested = 0;
    bool operator==(const Outcome& o) const
    {
        return sweepTriangles == o.sweepTriangles && sweepSwaps == o.sweepSwaps && vexaTriangles == o.vexaTriangles &&
               vexaTested == o.vexaTested;
    }
};

Outcome Triangulate(const delmesh::PointArrays& points)
{
    Outcome out;
    const delmesh::SweepResult sweep = delmesh::TriangulateSweep(points);
    out.sweepTriangles = sweep.Mesh().triangleCount;
    out.sweepSwaps = sweep.Mesh().counters.swaps;
    delmesh::VexaOptions options;
    options.seed = 5;
    const delmesh::VexaResult vexa = delmesh::TriangulateVexa(points, options);
    out.vexaTriangles = vexa.Mesh().triangleCount;
    out.vexaTested = vexa.Mesh().counters.testedPoints;
    return out;
}

bool SignalsAsTheProcessHadThem()
{
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction now {};
        if (sigaction(signal, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string scratch = argc > 1 ? argv[1] : ".";
    std::vector<double> xs, ys;
    uint32_t state = 12345;
    auto next = [&] { return (state = state * 1664525u + 1013904223u) / 4294967296.0; };
    for (int n = 0; n < 20000; ++n) xs.push_back(next()), ys.push_back(next());
    const delmesh::PointArrays points{xs.data(), ys.data(), nullptr, static_cast<int32_t>(xs.size())};

    const Outcome alone = Triangulate(points);
    Outcome first, second;
    std::thread a([&] { first = Triangulate(points); });
    std::thread b([&] { second = Triangulate(points); });
    a.join();
    b.join();
    if (!(first == alone) || !(second == alone)) {
        std::fprintf(stderr, "runs at the same time differ from a run alone\n");
        return 1;
    }
    std::string error;
    if (!delmesh::WriteTriangulation(delmesh::TriangulateSweep(points).Mesh(), scratch + "/embedded.trn", &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!SignalsAsTheProcessHadThem()) {
        std::fprintf(stderr, "the core changed a signal handler\n");
        return 1;
    }
    std::printf("%d sweep and %d Vexa triangles, the same on two threads at once\n", alone.sweepTriangles,
                alone.vexaTriangles);
    return 0;
}
