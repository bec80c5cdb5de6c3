#pragma once
// The algorithms a run can be timed on, by the comparison, the benchmarks
// and the command line alike: both of ours and CGAL's Delaunay triangulation,
// by bulk insertion and by insertion in random order. Each has one name,
// used in every output and read back by ParseCompareAlgorithm.

#include <cstdint>
#include <string>

namespace delmesh {

enum class CompareAlgorithm { Sweep, Vexa, Cgal, CgalRandom };
constexpr int COMPARE_ALGORITHM_COUNT = 4;
// Every algorithm, in the order every output lists them.
constexpr CompareAlgorithm COMPARE_ALGORITHMS[COMPARE_ALGORITHM_COUNT] = {
    CompareAlgorithm::Sweep, CompareAlgorithm::Vexa, CompareAlgorithm::Cgal, CompareAlgorithm::CgalRandom};

// "sweep", "vexa", "cgal", "cgal-random".
const char* CompareAlgorithmName(CompareAlgorithm algorithm);
// false, leaving algorithm as it was, when name is none of the names.
bool ParseCompareAlgorithm(const std::string& name, CompareAlgorithm& algorithm);
// Whether the algorithm's mesh carries our work counters (CGAL counts
// nothing of ours).
bool HasWorkCounters(CompareAlgorithm algorithm);

}  // namespace delmesh
