// Triangulates a few points with both algorithms and prints the triangles.
#include <cstdio>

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
        std::printf("%d triangles:", mesh.triangleCount);
        mesh.ForEachTriangle([&](int32_t, const delmesh::TriangleRecord& t) {
            std::printf(" (%d %d %d)", mesh.InputIndex(t.i), mesh.InputIndex(t.j), mesh.InputIndex(t.k));
        });
        std::printf("\n");
    }
}
