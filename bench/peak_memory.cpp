// Measures the peak memory of one triangulation in a process of its own: the
// growth of the resident set's high-water mark from just before the run to
// its end. The run is the comparison's (compare/triangulation_run.h): the
// input as prepared for it (Vexa's copy of the points) is resident before the
// mark is reset and so is not counted; what its first phase makes of the
// points (CGAL's points) is.
//
//   delmesh_peak_memory sweep|vexa|cgal|cgal-random INPUT COUNT
//
// prints "ALGORITHM INPUT POINTS TRIANGLES PEAK_BYTES".

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/compare/triangulation_run.h>
#include <delmesh/measure/resident_peak.h>
#include <delmesh/points/point_kinds.h>

using namespace delmesh;

int main(int argc, char** argv)
{
    CompareAlgorithm algorithm = CompareAlgorithm::Sweep;
    InputKind kind;
    if (argc != 4 || !ParseCompareAlgorithm(argv[1], algorithm) || !ParseInputKind(argv[2], kind) ||
        std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: %s sweep|vexa|cgal|cgal-random uniform|lattice|clusters|grid COUNT\n", argv[0]);
        return 2;
    }
    PointSet points = MakeInput(kind, std::atoi(argv[3]));
    std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(algorithm, BENCH_SEED);
    run->Prepare(points);

    ResidentPeak peak;
    if (!peak.Start()) {
        std::fprintf(stderr, "%s: cannot reset or read the resident high-water mark (/proc/self)\n", argv[0]);
        return 1;
    }
    run->Run();
    const long long growth = peak.Growth();
    if (growth < 0) {
        std::fprintf(stderr, "%s: cannot read /proc/self/status\n", argv[0]);
        return 1;
    }
    std::printf("%s %s %d %lld %lld\n", CompareAlgorithmName(algorithm), InputKindName(kind), points.count,
                static_cast<long long>(run->TriangleCount()), growth);
    run->Release();
    return 0;
}
