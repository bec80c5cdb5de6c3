#pragma once
// The triangulation file layout ("Output.trn"): the point count, one line per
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

#include "geometry/fixed_format.h"
#include "geometry/text_file_writer.h"

// Writes the layout through accessors, so each triangulation can hand over its
// own records without copying them:
//   pointAt(p, index, x, y)     fills the p-th point line
//   triangleAt(t, i, j, k)      fills the t-th triangle line
// Returns 1, or 0 with *error set when the file cannot be written; a failed
// write leaves no partial file under the name.
template <class PointAt, class TriangleAt>
int WriteTriangulationText(const std::string& path, int32_t pointCount, PointAt pointAt, int32_t triangleCount,
                           TriangleAt triangleAt, std::string* error = nullptr)
{
    return WriteFileWith(path, error, [&](TextFileWriter& writer) {
        std::string& out = writer.Buffer();
        AppendInt(out, pointCount);
        out += " \n";
        for (int32_t p = 0; p < pointCount; ++p) {
            int32_t index;
            double x, y;
            pointAt(p, index, x, y);
            AppendInt(out, index);
            out += ", ";
            AppendFixed6(out, x);
            out += ", ";
            AppendFixed6(out, y);
            out += " \n";
            if (!writer.FlushIfLarge()) return false;
        }
        AppendInt(out, triangleCount);
        out += " \n";
        for (int32_t t = 0; t < triangleCount; ++t) {
            int32_t i, j, k;
            triangleAt(t, i, j, k);
            AppendInt(out, i);
            out += ", ";
            AppendInt(out, j);
            out += ", ";
            AppendInt(out, k);
            out += " \n";
            if (!writer.FlushIfLarge()) return false;
        }
        return true;
    });
}

// A triangulation file as read back.
struct TriangulationFile {
    std::vector<int32_t> pointIndex;  // input index of each point line
    std::vector<double> xs, ys;       // coordinates as written (rounded to 1e-6)
    std::vector<int32_t> corners;     // 3 per triangle: positions in the point section
};

// Reads the layout; returns 1, or 0 with *error naming the file and the line
// at fault. Positions out of range are refused here, so callers can index.
int ReadTriangulationFile(const std::string& path, TriangulationFile& file, std::string* error);
