#include "view/point_edits.h"

#include <cmath>
#include <utility>

PointEdit Inverse(const PointEdit& edit)
{
    PointEdit back = edit;
    switch (edit.kind) {
    case PointEdit::Kind::Insert:
        back.kind = PointEdit::Kind::Remove;
        back.fromX = edit.toX;
        back.fromY = edit.toY;
        break;
    case PointEdit::Kind::Remove:
        back.kind = PointEdit::Kind::Insert;
        back.toX = edit.fromX;
        back.toY = edit.fromY;
        break;
    case PointEdit::Kind::Move:
        std::swap(back.fromX, back.toX);
        std::swap(back.fromY, back.toY);
        break;
    }
    return back;
}

namespace {

int32_t FindPoint(const PointSet& points, double x, double y)
{
    for (int32_t i = 0; i < points.count; ++i)
        if (points.xs[i] == x && points.ys[i] == y) return i;
    return -1;
}

void Include(PointSet& points, double x, double y)
{
    if (points.count == 1 || x < points.minX || x > points.maxX || y < points.minY || y > points.maxY)
        BoxAsLoaded(points);
}

}  // namespace

bool ApplyEdit(PointSet& points, const PointEdit& edit)
{
    const bool placing = edit.kind != PointEdit::Kind::Remove;
    if (placing && CoordinateFault(edit.toX, edit.toY)) return false;
    switch (edit.kind) {
    case PointEdit::Kind::Insert: {
        // The arrays hold one element past the points.
        if (points.xs.empty()) points.xs.assign(1, 0.0), points.ys.assign(1, 0.0);
        points.xs.insert(points.xs.begin() + points.count, edit.toX);
        points.ys.insert(points.ys.begin() + points.count, edit.toY);
        if (!points.zs.empty()) points.zs.insert(points.zs.begin() + points.count, edit.z);
        ++points.count;
        Include(points, edit.toX, edit.toY);
        return true;
    }
    case PointEdit::Kind::Remove: {
        const int32_t i = FindPoint(points, edit.fromX, edit.fromY);
        if (i < 0) return false;
        points.xs.erase(points.xs.begin() + i);
        points.ys.erase(points.ys.begin() + i);
        if (!points.zs.empty()) points.zs.erase(points.zs.begin() + i);
        --points.count;
        return true;
    }
    case PointEdit::Kind::Move: {
        const int32_t i = FindPoint(points, edit.fromX, edit.fromY);
        if (i < 0) return false;
        points.xs[i] = edit.toX;
        points.ys[i] = edit.toY;
        Include(points, edit.toX, edit.toY);
        return true;
    }
    }
    return false;
}

int32_t NearestPoint(const PointSet& points, double x, double y)
{
    int32_t nearest = -1;
    double best = INFINITY;
    for (int32_t i = 0; i < points.count; ++i) {
        const double dx = points.xs[i] - x, dy = points.ys[i] - y;
        const double d = dx * dx + dy * dy;
        if (d < best) best = d, nearest = i;
    }
    return nearest;
}
