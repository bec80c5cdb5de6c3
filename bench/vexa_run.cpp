#include <vector>

#include "bench/triangulation_runs.h"
#include "points/random15.h"
#include "vexa/detail/vexa_triangulation.h"

namespace {

// The shuffle reorders its arrays in place, so every run starts from a fresh
// copy and a generator seeded the same way: each repetition inserts the
// points in the same order and does the same work.
constexpr uint32_t SHUFFLE_SEED = 4242;

class VexaRun : public TriangulationRun {
public:
    void Prepare(const PointSet& p) override
    {
        points = &p;
        xs = p.xs;
        ys = p.ys;
        random.Seed(SHUFFLE_SEED);
    }
    void Run() override
    {
        VexaTriangulation::ShufflePoints(points->count, xs.data(), ys.data(), random);
        vexa.BuildVexa(points->count, xs.data(), ys.data(), points->minX, points->minY, points->maxX, points->maxY);
        vexa.TriangulateVexa();
    }
    int64_t TriangleCount() const override { return vexa.Mesh().triangleCount; }
    void Release() override
    {
        vexa.ReleaseVexa();
        std::vector<double>().swap(xs);
        std::vector<double>().swap(ys);
    }

private:
    const PointSet* points = nullptr;
    std::vector<double> xs;
    std::vector<double> ys;
    Random15 random;
    VexaTriangulation vexa;
};

}  // namespace

std::unique_ptr<TriangulationRun> MakeVexaRun() { return std::make_unique<VexaRun>(); }
