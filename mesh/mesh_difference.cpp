/*
 * Compares two triangulations of one input as sets of triangles, whatever their record order,
 * point order or corner order. Each triangle is named by its sorted input positions, both lists
 * are sorted by that name, and a single merge pass splits them into shared and one-sided
 * triangles.
 */
#include <delmesh/mesh/mesh_difference.h>

#include <algorithm>
#include <array>

namespace delmesh {

namespace {

struct Named {
    std::array<int32_t, 3> corners;  // input positions, sorted
    int32_t record;
    // The record number stays out of the order, so triangles with the same corners in both meshes
    // compare as equal.
    bool operator<(const Named& other) const { return corners < other.corners; }
};

std::vector<Named> NamedTriangles(const MeshView& mesh)
{
    std::vector<Named> named;
    named.reserve(static_cast<size_t>(mesh.recordCount));
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) {
        std::array<int32_t, 3> c = {mesh.InputIndex(r.i), mesh.InputIndex(r.j), mesh.InputIndex(r.k)};
        std::sort(c.begin(), c.end());
        named.push_back({c, t});
    });
    std::sort(named.begin(), named.end());
    return named;
}

}  // namespace

MeshDifference DifferMeshes(const MeshView& first, const MeshView& second)
{
    const std::vector<Named> a = NamedTriangles(first), b = NamedTriangles(second);
    MeshDifference d;
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // The end tests come first so that an exhausted list is never indexed.
        if (j == b.size() || (i < a.size() && a[i] < b[j])) {
            d.onlyInFirst.push_back(a[i++].record);
        } else if (i == a.size() || b[j] < a[i]) {
            d.onlyInSecond.push_back(b[j++].record);
        } else {
            // Neither name is smaller, so they match; both sides advance, and repeated names pair
            // off one to one.
            ++d.shared;
            ++i;
            ++j;
        }
    }
    // The merge left these in corner order; sorting returns them to record order.
    std::sort(d.onlyInFirst.begin(), d.onlyInFirst.end());
    std::sort(d.onlyInSecond.begin(), d.onlyInSecond.end());
    return d;
}

}  // namespace delmesh
