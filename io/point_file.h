#pragma once
// The point file formats: the system's own two, a count, then coordinate
// pairs (".pnt" with a comma between x and y, ".dat" with white space); and
// those people bring: point clouds with x y or x y z on each line (".xyz",
// ".txt", ".csv") and Triangle's ".node" files.

#include <cstdint>
#include <string>

#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

enum class PointFormat { Pnt, Dat, Xyz, Node };

// Picks the format by the file's extension: ".dat", ".xyz" (also ".txt" and
// ".csv") and ".node" by name, anything else as ".pnt".
PointFormat PointFormatForPath(const std::string& path);

// The format a name given on the command line stands for ("pnt", "dat",
// "xyz", "txt", "csv", "node"); false for any other name.
bool PointFormatNamed(const std::string& name, PointFormat& format);

// Reads a point file into the set and returns 1, or returns 0 and leaves the
// points, count and box exactly as they were. The box grows from whatever it
// holds (the caller resets it first) and gets the 1% margin. On failure
// *error (when given) holds one line naming the file and what is wrong.
// Heights come from the formats that carry them and are dropped otherwise.
// With progress, the points (or lines) read are reported and a stop throws
// WorkCancelled with the set as it was.
bool ReadPointFile(PointSet& points, const std::string& path, PointFormat format, std::string* error = nullptr,
                   WorkProgress* progress = nullptr);

// A point cloud: on each line two or three numbers, x y or x y z (z becomes
// the height), separated by commas, semicolons or white space. One header
// line of names may come first; '#' starts a comment; blank lines are
// skipped. Every point line holds as many numbers as the first. Read as it
// streams by. As ReadPointFile otherwise.
bool ReadPointCloud(PointSet& points, const std::string& path, std::string* error = nullptr,
                    WorkProgress* progress = nullptr);

// Triangle's ".node": a header "vertices 2 attributes markers" (the last
// three may be left out: 2, 0, 0), then per vertex its number (from 0 or 1,
// consecutive), x, y, the attributes and the marker. The first attribute,
// when there is one, becomes the height. '#' starts a comment. As
// ReadPointFile otherwise.
bool ReadNodeFile(PointSet& points, const std::string& path, std::string* error = nullptr,
                  WorkProgress* progress = nullptr);

// Writes count points as the ".pnt" writers do: "%d \n", then "%lf, %lf \n".
// Returns true, or false with *error set when the file cannot be written completely.
// The file appears under its name only when complete; a stop through
// progress throws WorkCancelled and leaves whatever had the name before.
bool WritePointFile(const std::string& path, int32_t count, const double* xs, const double* ys,
                    std::string* error = nullptr, WorkProgress* progress = nullptr);

}  // namespace delmesh
