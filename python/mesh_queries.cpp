#include <delmesh/python/mesh_queries.h>

namespace delmesh {

namespace {

CompactMesh CompactOf(const MeshArrays& arrays)
{
    std::vector<TriangleRecord> records;
    return Compact(MeshOfArrays(arrays, records));
}

}  // namespace

ArrayLocator::ArrayLocator(const MeshArrays& arrays) : mesh(CompactOf(arrays)), locator(mesh) {}

void ArrayLocator::Locate(int64_t count, const double* xy, int32_t* found)
{
    for (int64_t q = 0; q < count; ++q) found[q] = locator.Locate(xy[2 * q], xy[2 * q + 1]);
}

VoronoiRegions RegionsOf(const MeshArrays& arrays)
{
    const int32_t n = arrays.pointCount;
    const int32_t* s = arrays.simplices;
    const int32_t* nb = arrays.neighbors;
    // A triangle at each vertex and the vertex's corner in it.
    std::vector<int32_t> at(static_cast<size_t>(n), -1);
    for (int64_t c = 3 * static_cast<int64_t>(arrays.triangleCount); c-- > 0;) at[s[c]] = static_cast<int32_t>(c);
    auto cornerOf = [&](int32_t t, int32_t v) {
        for (int k = 0; k < 3; ++k)
            if (s[3 * t + k] == v) return k;
        return -1;
    };
    // Round v counter-clockwise from triangle t, where v is corner k: the
    // next triangle lies across the edge from v to the corner before it,
    // opposite corner k + 1; clockwise, across the edge opposite k + 2.
    auto turn = [&](int32_t t, int32_t v, int by) {
        const int k = cornerOf(t, v);
        return nb[3 * t + (k + by) % 3];
    };
    VoronoiRegions regions;
    regions.starts.reserve(static_cast<size_t>(n) + 1);
    regions.vertices.reserve(6 * static_cast<size_t>(n));
    regions.starts.push_back(0);
    for (int32_t v = 0; v < n; ++v) {
        if (at[v] >= 0) {
            const int32_t start = at[v] / 3;
            // Back clockwise to the hull, or round to where it began.
            // (The steps are bounded only against arrays that are no mesh.)
            int32_t first = start;
            int32_t steps = 0;
            for (int32_t t = turn(start, v, 2); t >= 0 && t != start && steps++ < arrays.triangleCount;
                 t = turn(t, v, 2))
                first = t;
            const bool open = turn(first, v, 2) < 0;
            if (open) regions.vertices.push_back(-1);
            int32_t t = first;
            steps = 0;
            do {
                regions.vertices.push_back(t);
                t = turn(t, v, 1);
            } while (t >= 0 && t != first && steps++ < arrays.triangleCount);
        }
        regions.starts.push_back(static_cast<int32_t>(regions.vertices.size()));
    }
    return regions;
}

}  // namespace delmesh
