// Measures the peak memory of one triangulation in a process of its own: the
// growth of the resident set's high-water mark from just before the run to
// its end. The input, in the form the algorithm is handed, is resident before
// the mark is reset and so is not counted.
//
//   delmesh_peak_memory ALGORITHM INPUT COUNT
//
// prints "ALGORITHM INPUT POINTS TRIANGLES PEAK_BYTES".

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "points/point_kinds.h"
#include "bench/triangulation_runs.h"
#include "measure/resident_peak.h"

int main(int argc, char** argv)
{
    Algorithm algorithm;
    InputKind kind;
    if (argc != 4 || !ParseAlgorithm(argv[1], algorithm) || !ParseInputKind(argv[2], kind) || std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "usage: %s sweep|vexa|cgal uniform|lattice|clusters|grid COUNT\n", argv[0]);
        return 2;
    }
    PointSet points = MakeInput(kind, std::atoi(argv[3]));
    std::unique_ptr<TriangulationRun> run = MakeRun(algorithm);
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
    std::printf("%s %s %d %lld %lld\n", AlgorithmName(algorithm), InputKindName(kind), points.count,
                static_cast<long long>(run->TriangleCount()), growth);
    run->Release();
    return 0;
}
