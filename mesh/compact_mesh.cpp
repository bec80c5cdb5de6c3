/*
 * Compact copies an algorithm's mesh view into arrays of its own, dropping records outside the
 * mesh and renumbering the rest without gaps. ViewOf goes the other way and lends those arrays out
 * as a view without copying them. An optional array that is absent in the view stays empty in the
 * copy, and becomes absent again in the view over it.
 */
#include <delmesh/mesh/compact_mesh.h>

namespace delmesh {

CompactMesh Compact(const MeshView& mesh)
{
    CompactMesh out;
    const size_t points = static_cast<size_t>(mesh.pointCount);
    out.xs.resize(points);
    out.ys.resize(points);
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        out.xs[p] = mesh.x[p];
        out.ys[p] = mesh.y[p];
    }
    if (mesh.inputIndex) {
        out.inputIndex.resize(points);
        for (int32_t p = 0; p < mesh.pointCount; ++p) out.inputIndex[p] = mesh.inputIndex[p];
    }
    // Reads pointCount heights, so the source array must hold at least that many.
    if (mesh.heights) out.heights.assign(mesh.heights, mesh.heights + points);
    if (mesh.inserted) {
        out.placed.resize(points);
        for (int32_t p = 0; p < mesh.pointCount; ++p) out.placed[p] = mesh.IsPlaced(p) ? 1 : 0;
    }
    // Records outside the mesh (the Vexa triangulation's around its
    // super-triangle) take no number, so neighbours are renumbered.
    std::vector<int32_t> number(static_cast<size_t>(mesh.recordCount), -1);
    int32_t next = 0;
    // Numbering needs a pass of its own, because a triangle may name a neighbour that comes later
    // in record order.
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord&) { number[t] = next++; });
    // If record 1 of four lies outside the mesh, the numbers are 0, -1, 1, 2: neighbour 3 becomes
    // 2 and neighbour 1 becomes -1.
    auto renumber = [&](int32_t n) { return mesh.MeshNeighbour(n) < 0 ? -1 : number[n]; };
    out.triangles.reserve(static_cast<size_t>(next));
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        TriangleRecord kept{r.i, r.j, r.k, renumber(r.ij), renumber(r.ki), renumber(r.jk), false};
        // The flag is worked out afresh, since an edge that led to a dropped record is now on the
        // hull.
        kept.BTF = kept.ij < 0 || kept.jk < 0 || kept.ki < 0;
        out.triangles.push_back(kept);
    });
    out.counters = mesh.counters;
    out.copyTolerance = mesh.copyTolerance;
    return out;
}

MeshView ViewOf(const CompactMesh& mesh)
{
    MeshView view;
    view.pointCount = mesh.PointCount();
    // The view points straight into the vectors, so resizing or destroying the mesh leaves it
    // dangling.
    view.x = FieldArray<double>(mesh.xs.data(), sizeof(double));
    view.y = FieldArray<double>(mesh.ys.data(), sizeof(double));
    if (!mesh.inputIndex.empty()) view.inputIndex = FieldArray<int32_t>(mesh.inputIndex.data(), sizeof(int32_t));
    if (!mesh.placed.empty()) view.inserted = FieldArray<uint8_t>(mesh.placed.data(), sizeof(uint8_t));
    if (!mesh.heights.empty()) view.heights = mesh.heights.data();
    view.records = mesh.triangles.data();
    view.recordCount = mesh.TriangleCount();
    view.triangleCount = mesh.TriangleCount();
    view.copyTolerance = mesh.copyTolerance;
    view.counters = mesh.counters;
    return view;
}

}  // namespace delmesh
