#pragma once

namespace delmesh {

// Clusters of a point set: the triangles of its triangulation whose three
// edges are all shorter than a distance threshold. Groups of nearby points
// come out as patches of such triangles; the long triangles bridging the gaps
// between groups are left out.

// The threshold the view uses: five per cent of the width of the box.
inline double ClusterThreshold(double minX, double maxX) { return (maxX - minX) * 0.05; }

// 1 when every edge of the triangle a, b, c is strictly shorter than the
// threshold whose square is given; an edge exactly that long counts as long.
// Squared lengths are compared, so no root is taken.
inline int IsShortTriangle(double ax, double ay, double bx, double by, double cx, double cy, double squaredThreshold)
{
    if (!((bx - ax) * (bx - ax) + (by - ay) * (by - ay) < squaredThreshold)) return 0;
    if (!((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay) < squaredThreshold)) return 0;
    if (!((bx - cx) * (bx - cx) + (by - cy) * (by - cy) < squaredThreshold)) return 0;
    return 1;
}

}  // namespace delmesh
