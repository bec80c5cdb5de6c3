#include <delmesh/mesh/merged_copies.h>

#include <vector>

#include <delmesh/mesh/copy_sites.h>

namespace delmesh {

MergedCopies CountMergedCopies(const MeshView& mesh)
{
    const int32_t n = mesh.pointCount;
    MergedCopies out;
    if (mesh.triangleCount > 0) {
        std::vector<char> used(static_cast<size_t>(n), 0);
        mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
            for (int32_t v : {r.i, r.j, r.k})
                if (v >= 0 && v < n) used[v] = 1;
        });
        int32_t vertices = 0;
        for (int32_t p = 0; p < n; ++p) {
            vertices += used[p];
            out.merged += !used[p] && mesh.IsPlaced(p);
        }
        out.sites = vertices;
        return out;
    }
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p) {
        xs[p] = mesh.x[p];
        ys[p] = mesh.y[p];
    }
    std::vector<int32_t> sites = CopySites(xs.data(), ys.data(), n, mesh.copyTolerance);
    for (int32_t p = 0; p < n; ++p) out.sites += sites[p] == p;
    out.merged = n - out.sites;
    return out;
}

}  // namespace delmesh
