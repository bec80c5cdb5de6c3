// Prints a fingerprint of everything both triangulations leave behind on a
// set of inputs, run as the benchmarks time them: the sorted points, every
// field of every triangle record and every counter. Speed work must leave
// these lines unchanged, so the output of a build before a change is
// compared with the output after it.
//
//   delmesh_fingerprint [COUNT]      (default 200000 points per input)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <delmesh/bench/bench_seed.h>
#include <delmesh/compare/triangulation_run.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

namespace {

// FNV-1a over the bytes of each field (never over padding).
class Hash {
public:
    template <class T> void Add(const T& value)
    {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) state = (state ^ b) * 0x100000001B3ull;
    }
    uint64_t Value() const { return state; }

private:
    uint64_t state = 0xCBF29CE484222325ull;
};

// Every record the run wrote, mesh triangle or not.
uint64_t RecordsHash(const MeshView& mesh)
{
    Hash hash;
    for (int32_t t = 0; t < mesh.recordCount; ++t) {
        const TriangleRecord& r = mesh.records[t];
        for (int32_t field : {r.i, r.j, r.k, r.ij, r.ki, r.jk}) hash.Add(field);
        hash.Add(static_cast<int32_t>(r.BTF));
    }
    return hash.Value();
}

void Sweep(const char* name, const PointSet& points)
{
    std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(CompareAlgorithm::Sweep, BENCH_SEED);
    run->Prepare(points);
    run->Run();
    MeshView mesh = run->Mesh();
    Hash pointsHash;
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        pointsHash.Add(mesh.InputIndex(p));
        pointsHash.Add(mesh.x[p]);
        pointsHash.Add(mesh.y[p]);
    }
    uint64_t trianglesHash = RecordsHash(mesh);
    std::printf("sweep %-9s points %d triangles %d swaps %lld order %016llx mesh %016llx\n", name, points.count,
                mesh.recordCount, static_cast<long long>(mesh.counters.swaps),
                static_cast<unsigned long long>(pointsHash.Value()), static_cast<unsigned long long>(trianglesHash));
    run->Release();
}

void Vexa(const char* name, const PointSet& points)
{
    std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(CompareAlgorithm::Vexa, BENCH_SEED);
    run->Prepare(points);
    run->Run();
    MeshView mesh = run->Mesh();
    const MeshCounters& c = mesh.counters;
    std::printf(
        "vexa  %-9s points %d triangles %d swaps %lld tests %lld searches %lld tested %lld given-up %d mesh %016llx\n",
        name, points.count, mesh.recordCount, static_cast<long long>(c.swaps),
        static_cast<long long>(c.pointInTriangleTests), static_cast<long long>(c.nextClosestSearches),
        static_cast<long long>(c.testedPoints), c.givenUp, static_cast<unsigned long long>(RecordsHash(mesh)));
    run->Release();
}

}  // namespace

}  // namespace delmesh

using namespace delmesh;

int main(int argc, char** argv)
{
    int32_t count = argc > 1 ? std::atoi(argv[1]) : 200000;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s [COUNT]\n", argv[0]);
        return 2;
    }
    for (InputKind kind : {InputKind::UNIFORM, InputKind::LATTICE, InputKind::CLUSTERS, InputKind::REGULAR_GRID}) {
        for (int32_t n : {7, 1000, count}) {
            PointSet points = MakeInput(kind, n);
            Sweep(InputKindName(kind), points);
            Vexa(InputKindName(kind), points);
        }
    }
    return 0;
}
