#include <cmath>

#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

void VexaTriangulation::BuildVexa(int32_t n, const double* xs, const double* ys, double minX, double minY, double maxX,
                                  double maxY)
{
    if (n < 0) n = 0;
    vexaSwapCount = 0;
    walkedPoints = 0;
    pointCount = n;
    recordCount = n + 3;
    // Unwritten records read as the super-triangle, which every reader skips.
    triangles.assign(2 * static_cast<size_t>(n) + 6, GridTriangle{n, n + 1, n + 2, -1, -1, -1, false});
    // Filling gigabytes of records takes seconds at ten million points: a
    // stop is looked at between the fills.
    StopIfAsked(progress);
    triangleLinks.clear();
    freeLinks = -1;

    pointRecords.assign(static_cast<size_t>(n) + 10, GridPoint{0.0, 0.0});
    for (int32_t r = 0; r < n; ++r) {
        pointRecords[r].x = xs[r];
        pointRecords[r].y = ys[r];
    }
    StopIfAsked(progress);
    IncidentSet empty{};
    empty.used = 0;
    empty.overflow = -1;
    incidentSets.assign(static_cast<size_t>(n), empty);
    StopIfAsked(progress);
    triedMarks.assign(static_cast<size_t>(n), 0);
    insertedFlags.assign(static_cast<size_t>(n), 1);

    StopIfAsked(progress);
    BuildGrid(minX, minY, maxX, maxY, n);
    if (observer && !cells.empty()) TellGrid();
    StopIfAsked(progress);

    // The super-triangle holds the square from -M to M: its edges pass about
    // 4.47 M from the origin. A box at the origin with no extent (one point
    // at 0, 0) would make it a single point; it then gets a unit square.
    double m = std::fmax(std::fmax(std::fabs(minX), std::fabs(maxX)), std::fmax(std::fabs(minY), std::fabs(maxY)));
    double t = 10.0 * m;
    if (!(t > 0.0) || !std::isfinite(t)) t = 10.0;
    pointRecords[n].x = t;
    pointRecords[n].y = 0.0;
    pointRecords[n + 1].x = -t;
    pointRecords[n + 1].y = -t;
    pointRecords[n + 2].x = 0.0;
    pointRecords[n + 2].y = t;

    vexaTriangleCount = 3;
}

}  // namespace delmesh
