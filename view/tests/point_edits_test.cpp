#include <delmesh/view/point_edits.h>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace delmesh {

namespace {
PointSet Points(const std::vector<std::pair<double, double>>& corners, bool heights)
{
    PointSet points;
    points.count = static_cast<int32_t>(corners.size());
    for (const auto& [x, y] : corners) points.xs.push_back(x), points.ys.push_back(y);
    points.xs.push_back(0.0), points.ys.push_back(0.0);
    if (heights) points.zs.assign(corners.size() + 1, 7.0);
    BoxAsLoaded(points);
    return points;
}

std::multiset<std::pair<double, double>> Corners(const PointSet& points)
{
    std::multiset<std::pair<double, double>> corners;
    for (int32_t i = 0; i < points.count; ++i) corners.insert({points.xs[i], points.ys[i]});
    return corners;
}

PointEdit Edit(PointEdit::Kind kind, double fromX, double fromY, double toX, double toY)
{
    PointEdit edit;
    edit.kind = kind;
    edit.fromX = fromX, edit.fromY = fromY, edit.toX = toX, edit.toY = toY;
    return edit;
}
}  // namespace

// Each edit changes the set as it says, keeps the arrays one past the points
// (heights too) and the box around them, and its inverse gives the set back,
// also after the points were reordered as a Vexa run leaves them.
TEST(PointEditsTest, EachEditAndItsInverseRestoreTheSet)
{
    using K = PointEdit::Kind;
    const struct {
        PointEdit edit;
        int32_t count;
    } cases[] = {
        {Edit(K::Insert, 0, 0, 5, 5), 5},   {Edit(K::Insert, 0, 0, 40, -3), 5},  // outside: the box widens
        {Edit(K::Move, 10, 0, 12, 1), 4},   {Edit(K::Move, 0, 0, 0, 10), 4},     // onto another point: a copy
        {Edit(K::Remove, 10, 10, 0, 0), 3},
    };
    for (bool heights : {false, true}) {
        for (const auto& c : cases) {
            PointSet points = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, heights);
            const auto before = Corners(points);
            ASSERT_TRUE(ApplyEdit(points, c.edit));
            EXPECT_EQ(points.count, c.count);
            EXPECT_EQ(points.xs.size(), static_cast<size_t>(c.count + 1));
            if (heights) {
                EXPECT_EQ(points.zs.size(), static_cast<size_t>(c.count + 1));
            }
            for (int32_t i = 0; i < points.count; ++i) {
                EXPECT_TRUE(points.minX < points.xs[i] && points.xs[i] < points.maxX);
                EXPECT_TRUE(points.minY < points.ys[i] && points.ys[i] < points.maxY);
            }
            std::swap(points.xs[0], points.xs[points.count - 1]);
            std::swap(points.ys[0], points.ys[points.count - 1]);
            ASSERT_TRUE(ApplyEdit(points, Inverse(c.edit)));
            EXPECT_EQ(Corners(points), before);
        }
    }
}

// What cannot be done changes nothing: a point that is not there, a place
// no triangulation can take.
TEST(PointEditsTest, ImpossibleEditsChangeNothing)
{
    using K = PointEdit::Kind;
    for (const PointEdit& edit : {Edit(K::Remove, 3, 3, 0, 0), Edit(K::Move, 3, 3, 1, 1),
                                  Edit(K::Insert, 0, 0, INFINITY, 0), Edit(K::Move, 0, 0, 1e70, 0)}) {
        PointSet points = Points({{0, 0}, {10, 0}, {10, 10}}, false);
        const auto before = Corners(points);
        EXPECT_FALSE(ApplyEdit(points, edit));
        EXPECT_EQ(Corners(points), before);
        EXPECT_EQ(points.xs.size(), 4u);
    }
}

// A gesture's edits are one: a row shifted by its own spacing moves each
// point once (not the first one three times), copies removed together go
// both and come back with their heights, and one missing point refuses the
// whole group.
TEST(PointEditsTest, AGroupIsAppliedAsOneAndItsInverseRestoresTheSet)
{
    using K = PointEdit::Kind;
    PointSet points = Points({{0, 0}, {10, 0}, {20, 0}, {0, 10}, {5, 5}, {5, 5}}, true);
    points.zs = {1, 2, 3, 4, 5, 6, 0};
    const auto before = Corners(points);
    const struct {
        EditGroup group;
        std::multiset<std::pair<double, double>> after;
    } cases[] = {
        {{Edit(K::Move, 0, 0, 10, 0), Edit(K::Move, 10, 0, 20, 0), Edit(K::Move, 20, 0, 30, 0)},
         {{10, 0}, {20, 0}, {30, 0}, {0, 10}, {5, 5}, {5, 5}}},
        {{Edit(K::Remove, 5, 5, 0, 0), Edit(K::Remove, 5, 5, 0, 0), Edit(K::Remove, 0, 10, 0, 0)},
         {{0, 0}, {10, 0}, {20, 0}}},
    };
    for (const auto& c : cases) {
        PointSet edited = points;
        EditGroup group = c.group;
        for (PointEdit& edit : group)
            if (edit.kind == K::Remove) edit.z = edit.fromX == 5 ? 5 : 4;
        ASSERT_TRUE(ApplyEdits(edited, group));
        EXPECT_EQ(Corners(edited), c.after);
        EXPECT_EQ(edited.xs.size(), static_cast<size_t>(edited.count + 1));
        EXPECT_EQ(edited.zs.size(), static_cast<size_t>(edited.count + 1));
        ASSERT_TRUE(ApplyEdits(edited, Inverse(group)));
        EXPECT_EQ(Corners(edited), before);
    }
    PointSet edited = points;
    EXPECT_FALSE(ApplyEdits(edited, {Edit(K::Remove, 0, 0, 0, 0), Edit(K::Remove, 3, 3, 0, 0)}));
    EXPECT_EQ(Corners(edited), before);
    EXPECT_FALSE(
        ApplyEdits(edited, {Edit(K::Remove, 5, 5, 0, 0), Edit(K::Remove, 5, 5, 0, 0), Edit(K::Remove, 5, 5, 0, 0)}))
        << "a third copy that is not there";
    EXPECT_EQ(Corners(edited), before);
}

TEST(PointEditsTest, AGroupIsNamedForTheUndoItem)
{
    using Kind = PointEdit::Kind;
    const struct {
        EditGroup group;
        const char* name;
    } cases[] = {
        {{{Kind::Insert}}, "Insert Point"},
        {{{Kind::Move}, {Kind::Move}, {Kind::Move}}, "Move 3 Points"},
        {{{Kind::Remove}, {Kind::Remove}}, "Remove 2 Points"},
        {{{Kind::Remove}, {Kind::Insert}}, "Edit Points"},
    };
    for (const auto& c : cases) EXPECT_EQ(EditName(c.group), c.name);
}

}  // namespace delmesh
