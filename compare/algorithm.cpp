/*
 * Turns algorithms into names and names back into algorithms, and tells which ones carry work
 * counters.
 */
#include <delmesh/compare/algorithm.h>

namespace delmesh {

const char* CompareAlgorithmName(CompareAlgorithm algorithm)
{
    switch (algorithm) {
    case CompareAlgorithm::Sweep:
        return "sweep";
    case CompareAlgorithm::Vexa:
        return "vexa";
    case CompareAlgorithm::Cgal:
        return "cgal";
    case CompareAlgorithm::CgalRandom:
        return "cgal-random";
    }
    return "?";
}

bool ParseCompareAlgorithm(const std::string& name, CompareAlgorithm& algorithm)
{
    // Compares with the names the function above returns, so a new algorithm parses once it has a
    // case there and a place in COMPARE_ALGORITHMS.
    for (CompareAlgorithm a : COMPARE_ALGORITHMS) {
        if (name == CompareAlgorithmName(a)) {
            algorithm = a;
            return true;
        }
    }
    return false;
}

bool HasWorkCounters(CompareAlgorithm algorithm)
{
    return algorithm == CompareAlgorithm::Sweep || algorithm == CompareAlgorithm::Vexa;
}

}  // namespace delmesh
