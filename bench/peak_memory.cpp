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
#include <cstring>
#include <memory>
#include <string>

#include "geometry/point_kinds.h"
#include "bench/triangulation_runs.h"

namespace {

// A field of /proc/self/status in bytes, -1 when it cannot be read.
long long StatusBytes(const char* field)
{
    std::FILE* file = std::fopen("/proc/self/status", "r");
    if (!file) return -1;
    char line[256];
    long long kilobytes = -1;
    size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kilobytes = std::atoll(line + length + 1);
            break;
        }
    }
    std::fclose(file);
    return kilobytes < 0 ? -1 : kilobytes * 1024;
}

// Linux lowers the high-water mark to the current resident size when "5" is
// written to clear_refs.
bool ResetHighWaterMark()
{
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file) return false;
    bool ok = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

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

    if (!ResetHighWaterMark()) {
        std::fprintf(stderr, "%s: cannot reset the resident high-water mark (/proc/self/clear_refs)\n", argv[0]);
        return 1;
    }
    long long before = StatusBytes("VmRSS");
    run->Run();
    long long peak = StatusBytes("VmHWM");
    if (before < 0 || peak < 0) {
        std::fprintf(stderr, "%s: cannot read /proc/self/status\n", argv[0]);
        return 1;
    }
    std::printf("%s %s %d %lld %lld\n", AlgorithmName(algorithm), InputKindName(kind), points.count,
                static_cast<long long>(run->TriangleCount()), peak - before);
    run->Release();
    return 0;
}
