/*
 * Orders a view's points along a Hilbert curve, so that points close in the order lie close in the
 * plane. The finite points' bounding box is cut into a square grid, each point is keyed by its
 * cell's distance along the curve, and a counting sort on the keys gives the permutation. Small or
 * degenerate sets keep the view's order.
 */
#include <delmesh/dynamic/hilbert_order.h>

#include <algorithm>
#include <cmath>

namespace delmesh {

namespace {

// The distance along the curve of cell (x, y) of a side x side grid, side a
// power of two.
uint64_t CurveDistance(uint32_t side, uint32_t x, uint32_t y)
{
    uint64_t d = 0;
    for (uint32_t s = side / 2; s > 0; s /= 2) {
        const uint32_t rx = (x & s) ? 1 : 0, ry = (y & s) ? 1 : 0;
        // Quadrants (rx, ry) are visited in the order (0,0), (0,1), (1,1), (1,0): the factor is 0,
        // 1, 2, 3.
        d += static_cast<uint64_t>(s) * s * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                x = side - 1 - x;
                y = side - 1 - y;
            }
            std::swap(x, y);
        }
    }
    return d;
}

}  // namespace

std::vector<int32_t> HilbertOrder(const MeshView& mesh)
{
    const int32_t n = mesh.pointCount;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int32_t p = 0; p < n; ++p) {
        if (!std::isfinite(mesh.x[p]) || !std::isfinite(mesh.y[p])) continue;
        minX = std::min(minX, mesh.x[p]);
        maxX = std::max(maxX, mesh.x[p]);
        minY = std::min(minY, mesh.y[p]);
        maxY = std::max(maxY, mesh.y[p]);
    }
    std::vector<int32_t> order(static_cast<size_t>(n));
    // About four points to a cell.
    uint32_t side = 1;
    while (static_cast<double>(side) * side * 4.0 < n) side *= 2;
    if (side == 1 || !(maxX > minX) || !(maxY > minY)) {
        for (int32_t p = 0; p < n; ++p) order[p] = p;
        return order;
    }
    const double scaleX = side / (maxX - minX), scaleY = side / (maxY - minY);
    auto cellOf = [&](double t, double origin, double scale) {
        const double c = (t - origin) * scale;
        // Written negated so that NaN lands in cell 0; the maximum coordinate gives c == side and
        // is clamped into the last cell.
        if (!(c > 0)) return 0u;
        return c >= side ? side - 1 : static_cast<uint32_t>(c);
    };
    std::vector<uint32_t> key(static_cast<size_t>(n));
    std::vector<int32_t> start(static_cast<size_t>(side) * side + 1, 0);
    for (int32_t p = 0; p < n; ++p) {
        key[p] = static_cast<uint32_t>(
            CurveDistance(side, cellOf(mesh.x[p], minX, scaleX), cellOf(mesh.y[p], minY, scaleY)));
        ++start[key[p] + 1];
    }
    for (size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
    // start[k] is now cell k's next free position; points sharing a cell keep their view order.
    for (int32_t p = 0; p < n; ++p) order[start[key[p]]++] = p;
    return order;
}

}  // namespace delmesh
