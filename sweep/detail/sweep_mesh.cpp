#include <delmesh/geometry/tolerance.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

MeshView SweepTriangulation::Mesh() const
{
    MeshView mesh;
    mesh.counters.swaps = swapCount;
    mesh.copyTolerance = EPS;
    // After a release the arrays are gone but the counters remain; readers
    // must then see an empty triangulation, not a count without records.
    if (!sweepPoints || sweepPointCount == 0) return mesh;
    mesh.pointCount = sweepPointCount;
    mesh.x = FieldArray<double>(&sweepPoints[0].x, sizeof(SweepPoint));
    mesh.y = FieldArray<double>(&sweepPoints[0].y, sizeof(SweepPoint));
    mesh.inputIndex = FieldArray<int32_t>(&sweepPoints[0].index, sizeof(SweepPoint));
    if (!sweepTriangles) return mesh;
    mesh.records = sweepTriangles.get();
    mesh.recordCount = triangleCount;
    // Every corner is a sorted point, so every record is a mesh triangle.
    mesh.triangleCount = triangleCount;
    return mesh;
}

}  // namespace delmesh
