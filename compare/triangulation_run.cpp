#include <delmesh/compare/triangulation_run.h>

#include <delmesh/commands/triangulate.h>
#include <delmesh/compare/cgal_peer.h>

namespace delmesh {

namespace {

class SweepContender : public TriangulationRun {
public:
    void Prepare(const PointSet& p) override
    {
        points = &p;
        sweep = std::make_unique<SweepTriangulation>();
        sweep->progress = progress;
    }
    PhaseTimes Run() override
    {
        PhaseTimes times;
        mesh = RunSweep(*sweep, *points, &times);
        return times;
    }
    int32_t TriangleCount() const override { return mesh.triangleCount; }
    MeshView Mesh() override { return mesh; }
    void Release() override
    {
        sweep.reset();
        mesh = {};
    }

private:
    const PointSet* points = nullptr;
    std::unique_ptr<SweepTriangulation> sweep;
    MeshView mesh;
};

class VexaContender : public TriangulationRun {
public:
    explicit VexaContender(uint32_t seed) : seed(seed) {}
    // The shuffle reorders the points it is handed: every run starts from a
    // fresh copy and the same seed, so every run does the same work.
    void Prepare(const PointSet& p) override
    {
        vexa = std::make_unique<VexaTriangulation>();
        vexa->progress = progress;
        shuffled = p;
    }
    PhaseTimes Run() override
    {
        RunVexa(*vexa, shuffled, seed, result);
        return result.times;
    }
    int32_t TriangleCount() const override { return result.mesh.triangleCount; }
    MeshView Mesh() override { return result.mesh; }
    void Release() override
    {
        vexa.reset();
        result = {};
        ReleasePoints(shuffled);
    }

private:
    uint32_t seed;
    std::unique_ptr<VexaTriangulation> vexa;
    PointSet shuffled;
    VexaRun result;
};

}  // namespace

std::unique_ptr<TriangulationRun> MakeTriangulationRun(CompareAlgorithm algorithm, uint32_t seed)
{
    switch (algorithm) {
    case CompareAlgorithm::Sweep:
        return std::make_unique<SweepContender>();
    case CompareAlgorithm::Vexa:
        return std::make_unique<VexaContender>(seed);
    case CompareAlgorithm::Cgal:
        return MakeCgalRun(CgalInsertion::Bulk, seed);
    case CompareAlgorithm::CgalRandom:
        return MakeCgalRun(CgalInsertion::RandomOrder, seed);
    }
    return nullptr;
}

}  // namespace delmesh
