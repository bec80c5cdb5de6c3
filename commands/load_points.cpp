/*
 * Reads a point file into the set around a saved copy of its bounding box, which comes back on a
 * refusal or a stop.
 */
#include <delmesh/commands/load_points.h>

namespace delmesh {

CommandError LoadPoints(PointSet& points, const std::string& path, PointFormat format, WorkProgress* progress)
{
    const double previousBox[] = {points.maxX, points.maxY, points.minX, points.minY};
    // Only the box is put back; for the coordinates this relies on the reader.
    auto restoreBox = [&] {
        points.maxX = previousBox[0];
        points.maxY = previousBox[1];
        points.minX = previousBox[2];
        points.minY = previousBox[3];
    };
    ResetBox(points);
    std::string error;
    try {
        if (ReadPointFile(points, path, format, &error, progress)) return {};
    } catch (const WorkCancelled&) {
        restoreBox();
        throw;
    }
    restoreBox();
    return CommandError::Failed(error);
}

}  // namespace delmesh
