#pragma once
// The small result files (reports, the stress run's records) are written
// whole: the file appears complete or, on failure, not at all.

#include <string>

// Creates or replaces the file with the text. Returns 1, or 0 with *error
// naming the file and what went wrong.
int WriteTextFile(const std::string& path, const std::string& text, std::string* error = nullptr);
