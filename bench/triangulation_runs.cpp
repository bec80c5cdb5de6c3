/*
 * Ties each algorithm to its printed name and its run; parsing compares against those same names,
 * so they cannot disagree.
 */
#include "bench/triangulation_runs.h"

const char* AlgorithmName(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::SWEEP:
        return "sweep";
    case Algorithm::VEXA:
        return "vexa";
    case Algorithm::CGAL:
        return "cgal";
    }
    return "?";
}

// Matching is exact and case-sensitive; on failure algorithm keeps its old value.
bool ParseAlgorithm(const std::string& name, Algorithm& algorithm)
{
    // An algorithm left out of this list would never parse.
    for (Algorithm a : {Algorithm::SWEEP, Algorithm::VEXA, Algorithm::CGAL}) {
        if (name == AlgorithmName(a)) {
            algorithm = a;
            return true;
        }
    }
    return false;
}

std::unique_ptr<TriangulationRun> MakeRun(Algorithm algorithm)
{
    switch (algorithm) {
    case Algorithm::SWEEP:
        return MakeSweepRun();
    case Algorithm::VEXA:
        return MakeVexaRun();
    case Algorithm::CGAL:
        return MakeCgalRun();
    }
    return nullptr;
}
