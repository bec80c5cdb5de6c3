#pragma once
// Edits of the loaded points by hand, and their history. An edit names its
// points by coordinates, not by index: a Vexa run hands the points back in
// its shuffled order, and an undo after it must still find them.

#include <cstdint>
#include <vector>

#include "points/point_set.h"

struct PointEdit {
    enum class Kind : uint8_t { Insert, Remove, Move };
    Kind kind = Kind::Insert;
    // Insert: the new point in (toX, toY); Remove: the point in (fromX,
    // fromY), with its height; Move: from one to the other.
    double fromX = 0.0, fromY = 0.0;
    double toX = 0.0, toY = 0.0;
    double z = 0.0;
};

// The edit that takes the points back.
PointEdit Inverse(const PointEdit& edit);

// Applies the edit; false, with the points unchanged, when a removed or
// moved point is not among them or a new position cannot be triangulated.
// The box widens (as a load widens it) only when a point leaves it, so the
// view does not shift under the pointer.
bool ApplyEdit(PointSet& points, const PointEdit& edit);

// The index of the point nearest to (x, y), or -1 without points.
int32_t NearestPoint(const PointSet& points, double x, double y);

// The edits done and undone, newest last.
struct EditHistory {
    std::vector<PointEdit> done;
    std::vector<PointEdit> undone;

    void Did(const PointEdit& edit)
    {
        done.push_back(edit);
        undone.clear();
    }
    void Clear()
    {
        done.clear();
        undone.clear();
    }
};
