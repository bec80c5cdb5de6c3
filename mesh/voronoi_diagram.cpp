#include "mesh/voronoi_diagram.h"

#include "geometry/circumcentre.h"

VoronoiDiagram BuildVoronoiDiagram(const TriangleArrays& mesh)
{
    VoronoiDiagram diagram;
    const size_t count = static_cast<size_t>(mesh.triangleCount);
    diagram.xs.resize(count);
    diagram.ys.resize(count);
    // Each inner edge is seen from both sides; three per triangle is the
    // most there can be.
    diagram.edges.reserve(3 * count);
    for (size_t t = 0; t < count; ++t) {
        const int32_t* c = mesh.corners + 3 * t;
        CircleCentre centre =
            Circumcentre(mesh.xs[c[0]], mesh.ys[c[0]], mesh.xs[c[1]], mesh.ys[c[1]], mesh.xs[c[2]], mesh.ys[c[2]]);
        diagram.xs[t] = centre.x;
        diagram.ys[t] = centre.y;
    }
    for (size_t t = 0; t < count; ++t) {
        const int32_t* c = mesh.corners + 3 * t;
        const int32_t* n = mesh.neighbours + 3 * t;
        for (int e = 0; e < 3; ++e) {
            if (n[e] >= 0) {
                if (static_cast<size_t>(n[e]) > t) diagram.edges.insert(diagram.edges.end(), {static_cast<int32_t>(t), n[e]});
                continue;
            }
            // The corners turn clockwise, so the mesh lies to the right of
            // a -> b and the left normal points away from it.
            const int32_t a = c[e], b = c[(e + 1) % 3];
            diagram.rayTriangles.push_back(static_cast<int32_t>(t));
            diagram.rayDx.push_back(-(mesh.ys[b] - mesh.ys[a]));
            diagram.rayDy.push_back(mesh.xs[b] - mesh.xs[a]);
        }
    }
    return diagram;
}
