/*
 * Wraps the run's own arrays in a view without copying them, so the view is usable only until the
 * run is released or rebuilt. With no points, the counters are filled in but no arrays.
 */
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

MeshView VexaTriangulation::Mesh(const int32_t* inputIndex) const
{
    MeshView mesh;
    mesh.counters.swaps = vexaSwapCount;
    mesh.counters.pointInTriangleTests = pointInTriangleTests;
    mesh.counters.nextClosestSearches = nextClosestSearches;
    mesh.counters.testedPoints = testedPoints;
    mesh.counters.walked = walkedPoints;
    mesh.copyTolerance = 0.0;
    if (pointRecords.empty() || pointCount == 0) return mesh;
    mesh.counters.givenUp = CountGivenUpPoints();
    mesh.pointCount = pointCount;
    // The stride is a whole record: x of point i lies i * sizeof(GridPoint) bytes on.
    mesh.x = FieldArray<double>(&pointRecords[0].x, sizeof(GridPoint));
    mesh.y = FieldArray<double>(&pointRecords[0].y, sizeof(GridPoint));
    mesh.inserted = FieldArray<uint8_t>(insertedFlags.data(), sizeof(uint8_t));
    if (inputIndex) mesh.inputIndex = FieldArray<int32_t>(inputIndex, sizeof(int32_t));
    mesh.records = triangles.data();
    mesh.recordCount = vexaTriangleCount;
    mesh.triangleCount = CountMeshTriangles(mesh);
    return mesh;
}

}  // namespace delmesh
