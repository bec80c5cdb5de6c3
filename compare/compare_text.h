#pragma once
// The comparison as text: an aligned table for a terminal or a dialog, CSV
// (one row per input and algorithm) for a spreadsheet, JSON for programs.
// Every front end prints the figures through these, so they read alike.

#include <string>
#include <vector>

#include "compare/compare.h"

std::string CompareTable(const std::vector<InputComparison>& inputs);
std::string CompareCsv(const std::vector<InputComparison>& inputs);
// One object: {"inputs": [{"name", "points", "agree", ..., "results": [...]}]}.
std::string CompareJson(const std::vector<InputComparison>& inputs);
