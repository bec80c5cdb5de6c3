#pragma once
// The workbench's comparison, as one function of its inputs so that it can
// run wherever long commands run: on the loaded points, or on a size series
// made of their first 1,000, 10,000, ... points and all of them.

#include <functional>
#include <string>
#include <vector>

#include <delmesh/compare/compare.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

struct ComparisonRequest {
    std::string name;     // of the loaded points, for the table
    bool series = false;  // a size series instead of the points alone
    int runs = 3;
    // Asked between runs; true ends the comparison with what it has.
    std::function<bool()> stopRequested;
    // Watched while it works: the algorithm and run at work, and a stop that
    // ends even a run under way (CompareOptions::work).
    WorkProgress* work = nullptr;
};

// The sizes of the series on count points: the powers of ten from 1,000
// below count, then count.
std::vector<int32_t> SeriesSizes(int32_t count);

// Fails only without points. The points are left as they are.
CommandError RunComparison(const PointSet& points, const ComparisonRequest& request,
                           std::vector<InputComparison>& comparisons);

}  // namespace delmesh
