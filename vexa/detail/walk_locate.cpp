#include <delmesh/geometry/orientation_sign.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// The last resort when the start points run out: a point whose triangle has
// no vertex among its nearest few hundred inserted points (a point far
// outside the hull of what is inserted so far, beyond a dense cluster) would
// otherwise be lost. A straight walk through the mesh finds its triangle;
// should the walk go round in circles, every triangle is tried in turn.
void VexaTriangulation::WalkToPoint(int32_t start, int32_t& found, int32_t& neighbour)
{
    const double px = pointRecords[currentPoint].x;
    const double py = pointRecords[currentPoint].y;
    int32_t t = start;
    for (int32_t steps = 0; t >= 0 && steps < vexaTriangleCount; ++steps) {
        const GridTriangle& tri = triangles[t];
        const int32_t corners[4] = {tri.i, tri.j, tri.k, tri.i};
        const int32_t across[3] = {tri.ij, tri.jk, tri.ki};
        int32_t next = -1;
        for (int e = 0; e < 3 && next < 0; ++e) {
            const GridPoint& a = pointRecords[corners[e]];
            const GridPoint& b = pointRecords[corners[e + 1]];
            if (across[e] >= 0 && CertainOrientationSign(a.x, a.y, b.x, b.y, px, py) > 0) next = across[e];
        }
        if (next < 0) {
            if (LocatePoint(px, py, t, found, neighbour) != PointLocation::Outside) return;
            break;
        }
        t = next;
    }
    for (t = 0; t < vexaTriangleCount; ++t)
        if (LocatePoint(px, py, t, found, neighbour) != PointLocation::Outside) return;
}

}  // namespace delmesh
