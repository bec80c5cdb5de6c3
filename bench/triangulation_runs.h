#pragma once
// One triangulation as a measurement sees it, in three steps: Prepare hands
// it the input in the form its caller would hold (not measured), Run does
// exactly what the timing commands time, Release frees the result (not
// measured). The same runs serve the timing benchmarks and the memory probe.

#include <cstdint>
#include <memory>
#include <string>

#include "points/point_set.h"

enum class Algorithm {
    SWEEP,  // InitialiseSweep + TriangulateSweep, as "CPU_Sweep" times them
    VEXA,   // ShufflePoints + BuildVexa + TriangulateVexa, as "CPU_Vexa" times them
    CGAL,   // CGAL's Delaunay_triangulation_2 inserting the whole range
};

const char* AlgorithmName(Algorithm algorithm);
// false when name is none of the algorithms' names.
bool ParseAlgorithm(const std::string& name, Algorithm& algorithm);

class TriangulationRun {
public:
    virtual ~TriangulationRun() = default;
    // points must outlive the run.
    virtual void Prepare(const PointSet& points) = 0;
    virtual void Run() = 0;
    // Triangles of the result over the input points only (no super-triangle,
    // no infinite faces).
    virtual int64_t TriangleCount() const = 0;
    virtual void Release() = 0;
};

std::unique_ptr<TriangulationRun> MakeSweepRun();
std::unique_ptr<TriangulationRun> MakeVexaRun();
std::unique_ptr<TriangulationRun> MakeCgalRun();
std::unique_ptr<TriangulationRun> MakeRun(Algorithm algorithm);
