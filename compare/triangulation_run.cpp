/*
 * Puts the sweep, Vexa and the CGAL runs behind one interface, so that a caller can time them
 * without knowing which it holds. For the first two, Prepare keeps a pointer to the points, Run
 * replaces the held result and hands back its phase times, and the counts and views are read from
 * that result until Release empties it.
 */
#include <delmesh/compare/triangulation_run.h>

#include <delmesh/commands/triangulate.h>
#include <delmesh/compare/cgal_peer.h>

namespace delmesh {

namespace {

class SweepContender : public TriangulationRun {
public:
    // Run follows this pointer unchecked, so Prepare has to come first.
    void Prepare(const PointSet& p) override { points = &p; }
    PhaseTimes Run() override
    {
        // Made afresh on each run, so a progress set or cleared between two runs takes effect at
        // the next.
        SweepOptions options;
        options.progress = progress;
        result = RunSweep(*points, options);
        return result.times;
    }
    int32_t TriangleCount() const override { return result.Mesh().triangleCount; }
    MeshView Mesh() override { return result.Mesh(); }
    void Release() override { result = {}; }

private:
    const PointSet* points = nullptr;
    SweepResult result;
};

class VexaContender : public TriangulationRun {
public:
    explicit VexaContender(uint32_t seed) : seed(seed) {}
    void Prepare(const PointSet& p) override { points = &p; }
    // Every run shuffles its own copy with the same seed, so every run does
    // the same work.
    PhaseTimes Run() override
    {
        VexaOptions options;
        options.progress = progress;
        options.seed = seed;
        result = RunVexa(*points, options);
        return result.times;
    }
    int32_t TriangleCount() const override { return result.Mesh().triangleCount; }
    MeshView Mesh() override { return result.Mesh(); }
    void Release() override { result = {}; }

private:
    uint32_t seed;
    const PointSet* points = nullptr;
    VexaResult result;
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
    // Reached only by a value that no case names; the caller then gets a null pointer.
    return nullptr;
}

}  // namespace delmesh
