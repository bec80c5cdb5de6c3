#include <delmesh/mesh/triangle_locator.h>

#include <algorithm>
#include <cmath>

#include <delmesh/geometry/exact_orientation.h>

namespace delmesh {

namespace {
// About this many triangles per cell: a walk from the cell's triangle
// crosses a handful of triangles, and the grid costs a fraction of the mesh.
constexpr double TRIANGLES_PER_CELL = 8.0;
}  // namespace

TriangleLocator::TriangleLocator(const CompactMesh& mesh) : mesh(mesh)
{
    const int32_t triangleCount = mesh.TriangleCount();
    if (triangleCount == 0) return;
    double maxX = -INFINITY, maxY = -INFINITY;
    minX = INFINITY;
    minY = INFINITY;
    for (const TriangleRecord& r : mesh.triangles) {
        for (const int32_t v : {r.i, r.j, r.k}) {
            minX = std::min(minX, mesh.xs[v]);
            maxX = std::max(maxX, mesh.xs[v]);
            minY = std::min(minY, mesh.ys[v]);
            maxY = std::max(maxY, mesh.ys[v]);
        }
    }
    const double side = std::max(1.0, std::floor(std::sqrt(triangleCount / TRIANGLES_PER_CELL)));
    columns = rows = static_cast<int32_t>(side);
    cellWidth = (maxX - minX) / columns;
    cellHeight = (maxY - minY) / rows;
    if (!(cellWidth > 0.0)) cellWidth = 1.0;
    if (!(cellHeight > 0.0)) cellHeight = 1.0;
    cellTriangle.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), -1);
    for (int32_t t = 0; t < triangleCount; ++t) {
        const TriangleRecord& r = mesh.triangles[t];
        const double cx = (mesh.xs[r.i] + mesh.xs[r.j] + mesh.xs[r.k]) / 3.0;
        const double cy = (mesh.ys[r.i] + mesh.ys[r.j] + mesh.ys[r.k]) / 3.0;
        const int32_t column = std::clamp(static_cast<int32_t>((cx - minX) / cellWidth), 0, columns - 1);
        const int32_t row = std::clamp(static_cast<int32_t>((cy - minY) / cellHeight), 0, rows - 1);
        cellTriangle[static_cast<size_t>(row) * columns + column] = t;
    }
}

bool TriangleLocator::Holds(int32_t t, double x, double y) const
{
    const TriangleRecord& r = mesh.triangles[t];
    for (int e = 0; e < 3; ++e) {
        const int32_t a = Corner(r, e), b = Corner(r, (e + 1) % 3);
        if (ExactOrientationSign(mesh.xs[a], mesh.ys[a], mesh.xs[b], mesh.ys[b], x, y) > 0) return false;
    }
    return true;
}

int32_t TriangleLocator::StartNear(double x, double y) const
{
    const double u = (x - minX) / cellWidth, v = (y - minY) / cellHeight;
    if (u >= 0 && v >= 0 && u < columns && v < rows) {
        const int32_t t = cellTriangle[static_cast<size_t>(v) * columns + static_cast<size_t>(u)];
        if (t >= 0) return t;
    }
    return last >= 0 ? last : 0;
}

int32_t TriangleLocator::Locate(double x, double y)
{
    if (mesh.triangles.empty() || !std::isfinite(x) || !std::isfinite(y)) return -1;
    if (last >= 0 && Holds(last, x, y)) return last;
    int32_t t = StartNear(x, y);
    // Each step leaves the triangle across an edge the point lies beyond;
    // trying the edges from a different one each step keeps a walk on a
    // mesh that is not Delaunay from going round for ever.
    for (int32_t step = 0; step <= mesh.TriangleCount(); ++step) {
        const TriangleRecord& r = mesh.triangles[t];
        int32_t next = t;
        for (int f = 0; f < 3 && next == t; ++f) {
            const int e = (f + step) % 3;
            const int32_t a = Corner(r, e), b = Corner(r, (e + 1) % 3);
            if (ExactOrientationSign(mesh.xs[a], mesh.ys[a], mesh.xs[b], mesh.ys[b], x, y) > 0) next = Across(r, e);
        }
        if (next == t) return last = t;
        // Beyond a hull edge of a convex mesh is outside it.
        if (next < 0) return -1;
        t = next;
    }
    const int32_t found = Scan(x, y);
    if (found >= 0) last = found;
    return found;
}

int32_t TriangleLocator::Scan(double x, double y) const
{
    for (int32_t t = 0; t < mesh.TriangleCount(); ++t)
        if (Holds(t, x, y)) return t;
    return -1;
}

}  // namespace delmesh
