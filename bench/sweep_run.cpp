/*
 * Adapts the sweep to the three benchmark steps: Prepare only keeps a pointer, Run builds the
 * result, and TriangleCount must read it before Release frees it.
 */
#include "bench/triangulation_runs.h"
#include "sweep/detail/sweep_triangulation.h"

namespace {

class SweepRun : public TriangulationRun {
public:
    void Prepare(const PointSet& p) override { points = &p; }
    void Run() override
    {
        // The coordinates are passed as const, so repeated runs need no fresh copy.
        int32_t firstPending = sweep.InitialiseSweep(points->count, points->xs.data(), points->ys.data());
        sweep.TriangulateSweep(firstPending);
    }
    int64_t TriangleCount() const override { return sweep.GetTriangleCount(); }
    void Release() override { sweep.ReleaseSweep(); }

private:
    const PointSet* points = nullptr;
    SweepTriangulation sweep;
};

}  // namespace

std::unique_ptr<TriangulationRun> MakeSweepRun() { return std::make_unique<SweepRun>(); }
