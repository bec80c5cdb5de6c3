#pragma once
// The comparison as text: an aligned table for a terminal or a dialog, CSV
// (one row per input and algorithm) for a spreadsheet, JSON for programs.
// Every front end prints the figures through these, so they read alike.

#include <string>
#include <vector>

#include <delmesh/compare/compare.h>

namespace delmesh {

// The table, then for each input its verdict and, when the machine was busy
// with other work during its runs, BusyMachineNote.
std::string CompareTable(const std::vector<InputComparison>& inputs);
std::string CompareCsv(const std::vector<InputComparison>& inputs);
// One object: {"inputs": [{"name", "points", "agree", ..., "results": [...]}]}.
std::string CompareJson(const std::vector<InputComparison>& inputs);

// A line saying that the machine was busy while the input's runs were
// timed: their elapsed time (the medians' sum over the algorithms) at least
// 0.05 s and over 1.5 times their CPU time, so that the CPU times compare
// better than the elapsed ones. Empty otherwise, and when CPU time could
// not be read.
std::string BusyMachineNote(const InputComparison& input);

}  // namespace delmesh
