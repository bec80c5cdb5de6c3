#include <delmesh/mesh/merged_copies.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace delmesh {

namespace {

// Without triangles: the points kept as sites, in x then y order, each point
// a copy only of a site it lies within the tolerance of. Within the
// tolerance is no equivalence: points each within it of the one before
// chain across any distance, and a chain is no one point (two rows of
// points 1e-15 apart once read as "all 2000 points merged as copies of
// one"). Kept sites are sorted by x then y, so each run of one x within
// reach is searched by y.
int32_t CountSites(const std::vector<double>& xs, const std::vector<double>& ys, double tolerance)
{
    const int32_t n = static_cast<int32_t>(xs.size());
    std::vector<int32_t> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return xs[a] != xs[b] ? xs[a] < xs[b] : ys[a] != ys[b] ? ys[a] < ys[b] : a < b;
    });
    std::vector<int32_t> kept;
    auto copiesSite = [&](int32_t p) {
        auto at = std::lower_bound(kept.begin(), kept.end(), xs[p] - tolerance,
                                   [&](int32_t k, double x) { return xs[k] < x; });
        while (at != kept.end()) {
            const double x = xs[*at];
            auto first = std::lower_bound(at, kept.end(), ys[p] - tolerance,
                                          [&](int32_t k, double y) { return xs[k] != x ? xs[k] < x : ys[k] < y; });
            if (first != kept.end() && xs[*first] == x && ys[*first] <= ys[p] + tolerance) return true;
            at = std::upper_bound(at, kept.end(), x, [&](double v, int32_t k) { return v < xs[k]; });
        }
        return false;
    };
    for (int32_t p : order)
        if (!copiesSite(p)) kept.push_back(p);
    return static_cast<int32_t>(kept.size());
}

// Whether one of the points lies within the tolerance of every other.
bool OneSiteHoldsAll(const std::vector<double>& xs, const std::vector<double>& ys, double tolerance)
{
    const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
    const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
    for (size_t p = 0; p < xs.size(); ++p)
        if (xs[p] - *minX <= tolerance && *maxX - xs[p] <= tolerance && ys[p] - *minY <= tolerance &&
            *maxY - ys[p] <= tolerance)
            return true;
    return false;
}

}  // namespace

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
    if (n == 0) return out;
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    for (int32_t p = 0; p < n; ++p) {
        xs[p] = mesh.x[p];
        ys[p] = mesh.y[p];
    }
    out.sites = OneSiteHoldsAll(xs, ys, mesh.copyTolerance) ? 1 : CountSites(xs, ys, mesh.copyTolerance);
    out.merged = n - out.sites;
    return out;
}

}  // namespace delmesh
