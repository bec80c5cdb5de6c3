#pragma once
// A mesh's statistics as the command line prints them: a table for people,
// JSON for programs. Both carry every figure and both histograms.

#include <string>

#include <delmesh/mesh/mesh_statistics.h>

namespace delmesh {

std::string StatisticsTable(const MeshStatistics& statistics, const std::string& algorithm);
// Non-finite values (the ratio of a flat triangle) are null.
std::string StatisticsJson(const MeshStatistics& statistics, const std::string& algorithm);

// "0 - 10" for an angle bin, "1.5 - 2" or "1000 -" for a ratio bin: the
// labels the table and the pictures share.
std::string BinLabel(const QualityHistogram& histogram, size_t bin);

}  // namespace delmesh
