#pragma once
// Edits of the loaded points by hand, and their history. An edit names its
// points by coordinates, not by index: a Vexa run hands the points back in
// its shuffled order, and an undo after it must still find them.

#include <cstdint>
#include <utility>
#include <vector>

#include <string>

#include <delmesh/points/point_set.h>

namespace delmesh {

struct PointEdit {
    enum class Kind : uint8_t { Insert, Remove, Move };
    Kind kind = Kind::Insert;
    // Insert: the new point in (toX, toY); Remove: the point in (fromX,
    // fromY), with its height; Move: from one to the other.
    double fromX = 0.0, fromY = 0.0;
    double toX = 0.0, toY = 0.0;
    double z = 0.0;
};

// The edits of one gesture (the points of a rubber band removed, a selection
// dragged): done, undone and redone as one.
using EditGroup = std::vector<PointEdit>;

// The edit that takes the points back.
PointEdit Inverse(const PointEdit& edit);
EditGroup Inverse(const EditGroup& group);

// What the gesture did, for the Undo and Redo items: "Insert Point",
// "Move 3 Points", "Remove 2 Points", or "Edit Points" for a mixed group.
std::string EditName(const EditGroup& group);

// Applies the edits as one: every removed or moved point is looked for among
// the points as they were before any of them (a point moving to where
// another of the group was is not taken for it). False, with the points
// unchanged, when one of them is not there or a new position cannot be
// triangulated. The box widens (as a load widens it) only when a point
// leaves it, so the view does not shift under the pointer.
bool ApplyEdits(PointSet& points, const EditGroup& group);
inline bool ApplyEdit(PointSet& points, const PointEdit& edit) { return ApplyEdits(points, {edit}); }

// For each place, the index of a point there, or -1; a point answers for one
// place only, so a place named twice takes two copies.
std::vector<int32_t> FindPoints(const PointSet& points, const std::vector<std::pair<double, double>>& places);

// The index of the point nearest to (x, y), or -1 without points.
int32_t NearestPoint(const PointSet& points, double x, double y);

// The edits done and undone, newest last.
struct EditHistory {
    std::vector<EditGroup> done;
    std::vector<EditGroup> undone;

    void Did(const EditGroup& group)
    {
        done.push_back(group);
        undone.clear();
    }
    void Clear()
    {
        done.clear();
        undone.clear();
    }
};

}  // namespace delmesh
