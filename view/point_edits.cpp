/*
 * Names groups of point edits, builds their inverses and applies them to a point set, matching
 * points by exact coordinates. ApplyEdits checks the new positions and finds the rows before it
 * writes anything, so a refused group leaves the set untouched. It then makes the moves and marks
 * the removals, closes the gaps in one pass, appends the insertions and last refreshes the box.
 * Found rows therefore stay valid for as long as they are used. Undoing a removal appends the
 * point at the end, not in its old row.
 */
#include <delmesh/view/point_edits.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace delmesh {

std::string EditName(const EditGroup& group)
{
    if (group.empty()) return "Edit Points";
    const PointEdit::Kind kind = group.front().kind;
    for (const PointEdit& edit : group)
        if (edit.kind != kind) return "Edit Points";
    const char* verb = kind == PointEdit::Kind::Insert ? "Insert" : kind == PointEdit::Kind::Remove ? "Remove" : "Move";
    return group.size() == 1 ? std::string(verb) + " Point"
                             : std::string(verb) + " " + std::to_string(group.size()) + " Points";
}

PointEdit Inverse(const PointEdit& edit)
{
    // The copy keeps z, so the inverse of a removal inserts the point at its old height.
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

EditGroup Inverse(const EditGroup& group)
{
    EditGroup back;
    back.reserve(group.size());
    // The order turns round as well: "insert A, move B to C" becomes "move C to B, remove A".
    for (auto edit = group.rbegin(); edit != group.rend(); ++edit) back.push_back(Inverse(*edit));
    return back;
}

std::vector<int32_t> FindPoints(const PointSet& points, const std::vector<std::pair<double, double>>& places)
{
    // The indices at each place asked for, lowest first, and how many of
    // them are taken.
    std::map<std::pair<double, double>, std::pair<std::vector<int32_t>, size_t>> at;
    // Makes an empty entry for each distinct place, so that one pass over the points fills them
    // all and the map grows with the places, not with the points.
    for (const auto& place : places) at[place];
    for (int32_t i = 0; i < points.count; ++i) {
        auto found = at.find({points.xs[i], points.ys[i]});
        if (found != at.end()) found->second.first.push_back(i);
    }
    std::vector<int32_t> indices;
    indices.reserve(places.size());
    for (const auto& place : places) {
        // References into the map, so the count taken lasts from one place to the next. With
        // copies in rows 4 and 9, a place named three times gets 4, 9 and -1.
        auto& [there, taken] = at[place];
        indices.push_back(taken < there.size() ? there[taken++] : -1);
    }
    return indices;
}

bool ApplyEdits(PointSet& points, const EditGroup& group)
{
    std::vector<std::pair<double, double>> from;
    for (const PointEdit& edit : group) {
        if (edit.kind != PointEdit::Kind::Remove && CoordinateFault(edit.toX, edit.toY)) return false;
        if (edit.kind != PointEdit::Kind::Insert) from.emplace_back(edit.fromX, edit.fromY);
    }
    const std::vector<int32_t> found = FindPoints(points, from);
    if (std::find(found.begin(), found.end(), -1) != found.end()) return false;

    bool outside = false;
    auto place = [&](double x, double y) {
        outside = outside || x < points.minX || x > points.maxX || y < points.minY || y > points.maxY;
    };
    std::vector<uint8_t> removed;
    // Steps through the found rows, which hold no entry for insertions: in the group insert, move,
    // remove, the move reads found[0] and the removal found[1].
    size_t next = 0;
    for (const PointEdit& edit : group) {
        if (edit.kind == PointEdit::Kind::Insert) continue;
        const int32_t i = found[next++];
        if (edit.kind == PointEdit::Kind::Move) {
            points.xs[i] = edit.toX;
            points.ys[i] = edit.toY;
            place(edit.toX, edit.toY);
        } else {
            // Only marked here, since closing the gap at once would shift rows that later edits
            // still refer to. The marks stay empty when nothing is removed, and the pass below is
            // then skipped.
            if (removed.empty()) removed.assign(static_cast<size_t>(points.count), 0);
            removed[i] = 1;
        }
    }
    if (!removed.empty()) {
        // The arrays hold one element past the points, heights too.
        int32_t kept = 0;
        // The write position never passes the read position, so copying in place loses nothing.
        // With rows 1 and 3 of five removed, rows 0, 2 and 4 land in 0, 1 and 2, and the extra
        // element goes from 5 to 3.
        for (int32_t i = 0; i < points.count; ++i) {
            if (removed[i]) continue;
            points.xs[kept] = points.xs[i];
            points.ys[kept] = points.ys[i];
            if (!points.zs.empty()) points.zs[kept] = points.zs[i];
            ++kept;
        }
        points.xs[kept] = points.xs[points.count];
        points.ys[kept] = points.ys[points.count];
        if (!points.zs.empty()) points.zs[kept] = points.zs[points.count];
        points.count = kept;
        points.xs.resize(static_cast<size_t>(kept) + 1);
        points.ys.resize(static_cast<size_t>(kept) + 1);
        if (!points.zs.empty()) points.zs.resize(static_cast<size_t>(kept) + 1);
    }
    for (const PointEdit& edit : group) {
        if (edit.kind != PointEdit::Kind::Insert) continue;
        // Empty arrays lack the extra element; it is made first so that each insertion goes in
        // just before it.
        if (points.xs.empty()) points.xs.assign(1, 0.0), points.ys.assign(1, 0.0);
        points.xs.insert(points.xs.begin() + points.count, edit.toX);
        points.ys.insert(points.ys.begin() + points.count, edit.toY);
        if (!points.zs.empty()) points.zs.insert(points.zs.begin() + points.count, edit.z);
        ++points.count;
        place(edit.toX, edit.toY);
        // The first point of an empty set needs a box of its own, even if it lies within the old
        // limits.
        if (points.count == 1) outside = true;
    }
    if (outside) BoxAsLoaded(points);
    return true;
}

int32_t NearestPoint(const PointSet& points, double x, double y)
{
    int32_t nearest = -1;
    double best = INFINITY;
    for (int32_t i = 0; i < points.count; ++i) {
        const double dx = points.xs[i] - x, dy = points.ys[i] - y;
        const double d = dx * dx + dy * dy;
        // Squared distances order as distances do, without the root. Among equally near points the
        // lowest index stays.
        if (d < best) best = d, nearest = i;
    }
    return nearest;
}

}  // namespace delmesh
