/*
 * Checks triangle tables before use and then lays them out as the core's records. MeshOfArrays
 * subscripts without looking, so MeshArraysFault is asked first. The view it returns points into
 * the caller's arrays and records.
 */
#include <delmesh/python/array_mesh.h>

namespace delmesh {

std::string MeshArraysFault(const MeshArrays& arrays)
{
    // Counted in 64 bits, as three times a large triangle count overflows 32. Corner c belongs to
    // triangle c / 3, so c = 7 is reported as triangle 2.
    for (int64_t c = 0; c < 3 * static_cast<int64_t>(arrays.triangleCount); ++c) {
        const int32_t v = arrays.simplices[c], n = arrays.neighbors[c];
        const std::string where = "triangle " + std::to_string(c / 3) + ": ";
        if (v < 0 || v >= arrays.pointCount) return where + "vertex " + std::to_string(v) + " is not a point";
        // -1 passes, as it stands for no neighbour.
        if (n < -1 || n >= arrays.triangleCount) return where + "neighbour " + std::to_string(n) + " is not a triangle";
    }
    return "";
}

MeshView MeshOfArrays(const MeshArrays& arrays, std::vector<TriangleRecord>& records)
{
    records.resize(static_cast<size_t>(arrays.triangleCount));
    for (size_t t = 0; t < records.size(); ++t) {
        const int32_t* s = arrays.simplices + 3 * t;
        const int32_t* n = arrays.neighbors + 3 * t;
        // Corner 0 stays i; the others swap back, each neighbour with the
        // edge opposite its corner.
        records[t] = {s[0], s[2], s[1], n[1], n[2], n[0], n[0] < 0 || n[1] < 0 || n[2] < 0};
    }
    MeshView mesh;
    mesh.pointCount = arrays.pointCount;
    mesh.x = FieldArray<double>(arrays.xs, sizeof(double));
    mesh.y = FieldArray<double>(arrays.ys, sizeof(double));
    mesh.heights = arrays.heights;
    mesh.records = records.data();
    mesh.recordCount = arrays.triangleCount;
    mesh.triangleCount = arrays.triangleCount;
    return mesh;
}

}  // namespace delmesh
