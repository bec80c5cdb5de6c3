#include <delmesh/mesh/voronoi_diagram.h>

#include <delmesh/geometry/circumcentre.h>

namespace delmesh {

VoronoiDiagram BuildVoronoiDiagram(const CompactMesh& mesh)
{
    VoronoiDiagram diagram;
    const size_t count = mesh.triangles.size();
    diagram.xs.resize(count);
    diagram.ys.resize(count);
    // Each inner edge is seen from both sides; three per triangle is the
    // most there can be.
    diagram.edges.reserve(3 * count);
    for (size_t t = 0; t < count; ++t) {
        const TriangleRecord& r = mesh.triangles[t];
        CircleCentre centre =
            Circumcentre(mesh.xs[r.i], mesh.ys[r.i], mesh.xs[r.j], mesh.ys[r.j], mesh.xs[r.k], mesh.ys[r.k]);
        diagram.xs[t] = centre.x;
        diagram.ys[t] = centre.y;
    }
    for (size_t t = 0; t < count; ++t) {
        const TriangleRecord& r = mesh.triangles[t];
        for (int e = 0; e < 3; ++e) {
            const int32_t n = Across(r, e);
            if (n >= 0) {
                if (static_cast<size_t>(n) > t) diagram.edges.insert(diagram.edges.end(), {static_cast<int32_t>(t), n});
                continue;
            }
            // The corners turn clockwise, so the mesh lies to the right of
            // a -> b and the left normal points away from it.
            const int32_t a = Corner(r, e), b = Corner(r, (e + 1) % 3);
            diagram.rayTriangles.push_back(static_cast<int32_t>(t));
            diagram.rayDx.push_back(-(mesh.ys[b] - mesh.ys[a]));
            diagram.rayDy.push_back(mesh.xs[b] - mesh.xs[a]);
        }
    }
    return diagram;
}

}  // namespace delmesh
