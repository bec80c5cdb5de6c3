#include "commands/load_points.h"

CommandError LoadPoints(PointSet& points, const std::string& path, PointFormat format)
{
    const double previousBox[] = {points.maxX, points.maxY, points.minX, points.minY};
    ResetBox(points);
    std::string error;
    if (ReadPointFile(points, path, format, &error)) return {};
    points.maxX = previousBox[0];
    points.maxY = previousBox[1];
    points.minX = previousBox[2];
    points.minY = previousBox[3];
    return CommandError::Failed(error);
}
