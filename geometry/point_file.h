#pragma once
// The two point file formats: a count, then coordinate pairs, ".pnt" with a
// comma between x and y, ".dat" with white space.

#include <cstdint>
#include <string>

#include "geometry/point_set.h"

enum class PointFormat { Pnt, Dat };

// Picks the format by the file's extension (".dat" reads as white-space
// pairs, anything else as ".pnt").
PointFormat PointFormatForPath(const std::string& path);

// Reads a point file into the set and returns 1, or returns 0 and leaves the
// points, count and box exactly as they were. The box grows from whatever it
// holds (the caller resets it first) and gets the 1% margin. On failure
// *error (when given) holds one line naming the file and what is wrong.
int ReadPointFile(PointSet& points, const std::string& path, PointFormat format, std::string* error = nullptr);

// Writes count points as the ".pnt" writers do: "%d \n", then "%lf, %lf \n".
// Returns 1, or 0 with *error set when the file cannot be written completely.
// The file appears under its name only when complete.
int WritePointFile(const std::string& path, int32_t count, const double* xs, const double* ys,
                   std::string* error = nullptr);
