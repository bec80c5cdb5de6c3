#pragma once
// The triangulation file layout ("Output.trn", written by WriteTriangulation
// in io/triangulation_file_writer.h): the point count, one line per
// point with its input index and coordinates, the triangle count, one line per
// triangle with its three vertex positions (positions in the point section).
//
//   N \n
//   index, x, y \n        N lines, "%d, %lf, %lf \n"
//   T \n
//   i, j, k \n            T lines, "%d, %d, %d \n"

#include <cstdint>
#include <string>
#include <vector>

namespace delmesh {

// A triangulation file as read back.
struct TriangulationFile {
    std::vector<int32_t> pointIndex;  // input index of each point line
    std::vector<double> xs, ys;       // coordinates as written (rounded to 1e-6)
    std::vector<int32_t> corners;     // 3 per triangle: positions in the point section
    // The line each point and each triangle starts on, for messages about
    // them (the layout puts one on each line, but a file edited by hand
    // need not).
    std::vector<int64_t> pointLines, triangleLines;
};

// Reads the layout; returns true, or false with *error naming the file and the line
// at fault. Positions out of range are refused here, so callers can index.
bool ReadTriangulationFile(const std::string& path, TriangulationFile& file, std::string* error);

}  // namespace delmesh
