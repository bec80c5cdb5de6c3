#pragma once
// The one set of input points the whole system works on, held by the view.

#include <cstdint>
#include <vector>

namespace delmesh {

// The empty box: 1.7e308 exactly as written, not the largest double, so that
// the first point read becomes both minimum and maximum.
constexpr double EMPTY_BOX_MIN = 1.7e308;   // 0x7FEE42D130773B76
constexpr double EMPTY_BOX_MAX = -1.7e308;  // 0xFFEE42D130773B76
// Largest coordinate a point file may hold. The exact in-circle test forms
// fourth powers of coordinate differences, which overflow a double from about
// 1e76 on; beyond that both triangulations gave wrong meshes and called them
// done.
constexpr double MAX_COORDINATE = 1e60;

struct PointSet {
    double maxX = 0.0;
    double maxY = 0.0;
    double minX = 0.0;
    double minY = 0.0;
    int32_t count = 0;
    // count + 1 elements each when present; empty stands for an absent array.
    std::vector<double> xs;
    std::vector<double> ys;
    // Heights, when the file gave a third number per point: count + 1
    // elements in step with xs and ys, empty when the points have none. They
    // ride along to the written mesh; no triangulation reads them.
    std::vector<double> zs;
};

void ResetBox(PointSet& points);
// Releases the coordinate arrays and the heights.
void ReleasePoints(PointSet& points);

// Widens a data box by 1% of its extent on each side, as a load does.
void WidenBox(PointSet& points);
struct PointBox {
    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
};
// The box a load gives count points: their extent, widened as WidenBox does.
PointBox LoadedBox(const double* xs, const double* ys, int32_t count);
// The same for the first count points of the set, kept in the set.
void BoxAsLoaded(PointSet& points);

// Why a point read from a file cannot be triangulated, or nullptr when it
// can. Every point reader refuses the same coordinates.
const char* CoordinateFault(double x, double y);

}  // namespace delmesh
