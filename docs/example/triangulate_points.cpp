// Triangulates a few points with both algorithms and prints the triangles,
// counter-clockwise in input numbers, and the hull.
#include <cstdio>

#include <delmesh/mesh/flat_mesh.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

int main()
{
    const double xs[] = {0, 4, 2, 1, 3.2, 2};
    const double ys[] = {0, 0, 3, 1, 1.1, 1.6};
    const delmesh::PointArrays points{xs, ys, nullptr, 6};
    delmesh::SweepResult sweep = delmesh::TriangulateSweep(points);
    delmesh::VexaResult vexa = delmesh::TriangulateVexa(points);  // options.seed: a fixed default
    for (const delmesh::MeshView& mesh : {sweep.Mesh(), vexa.Mesh()}) {
        const delmesh::FlatMesh flat = delmesh::FlattenMesh(mesh);
        std::printf("%d triangles:", flat.TriangleCount());
        for (int32_t t = 0; t < flat.TriangleCount(); ++t)
            std::printf(" (%d %d %d)", flat.triangles[3 * t], flat.triangles[3 * t + 1], flat.triangles[3 * t + 2]);
        std::printf("; hull:");
        for (int32_t v : flat.hull) std::printf(" %d", v);
        std::printf("\n");
    }
}
