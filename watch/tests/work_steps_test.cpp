// What the algorithms tell an observer: each step's named fields say what
// the triangles it wrote show, so that a watcher drawing the flipped edge,
// a basin or a split draws what happened. An observer hears only the steps
// it overrides.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <delmesh/points/point_kinds.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

namespace {

bool Holds(const WorkTriangle& t, int32_t v) { return t.i == v || t.j == v || t.k == v; }

// The corner of t that is neither u nor v.
int32_t Third(const WorkTriangle& t, int32_t u, int32_t v)
{
    // With corners 4, 7, 9 and the edge 4-9 this returns 7. The corners are tried in the order i,
    // j, k, so a triangle that lacks u or v yields the first corner that differs from both.
    for (int32_t c : {t.i, t.j, t.k})
        if (c != u && c != v) return c;
    return -1;
}

// Checks a flip at the moment it is reported and counts it, so that the total can be held against
// the algorithm's own swap counter.
class FlipWatcher : public WorkObserver {
public:
    void OnEdgeFlipped(const EdgeFlipped& step) override
    {
        ++flips;
        // The size comes first because triangles 0 and 1 are read below. A failed ASSERT leaves
        // just this callback: the run goes on, and the flip is already counted.
        ASSERT_EQ(step.triangles.size, 2);
        for (const WorkTriangle& t : step.triangles)
            ASSERT_TRUE(Holds(t, step.newA) && Holds(t, step.newB)) << "flip " << flips;
        // If edge 3-8 gave way to 5-6, the triangles are 5-6-3 and 6-5-8 and the corners off the
        // new edge are 3 and 8, the old edge. A set makes the order of the two triangles
        // irrelevant, and it shrinks to one element if both lie on the same corner.
        const std::set<int32_t> away{Third(step.triangles[0], step.newA, step.newB),
                                     Third(step.triangles[1], step.newA, step.newB)};
        EXPECT_EQ(away, (std::set<int32_t>{step.oldA, step.oldB})) << "flip " << flips;
    }
    int64_t flips = 0;
};

struct Case {
    const char* name;
    PointSet points;
};

std::vector<Case> Cases()
{
    return {{"uniform", MakeInput(InputKind::UNIFORM, 3000)},
            // Copies and cocircular quadruples everywhere.
            {"lattice with copies", MakeInput(InputKind::LATTICE, 3000)},
            {"clusters", MakeInput(InputKind::CLUSTERS, 3000)}};
}

// The arrays point into the set's own storage, so the set must outlive their use.
PointArrays Arrays(const PointSet& set) { return {set.xs.data(), set.ys.data(), nullptr, set.count}; }

}  // namespace

TEST(WorkSteps, AFlipNamesTheEdgeItsTrianglesNowShareAndTheOneThatGaveWay)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        FlipWatcher sweepFlips, vexaFlips;
        SweepOptions sweep;
        sweep.observer = &sweepFlips;
        EXPECT_EQ(TriangulateSweep(Arrays(c.points), sweep).Mesh().counters.swaps, sweepFlips.flips);
        VexaOptions vexa;
        vexa.observer = &vexaFlips;
        EXPECT_EQ(TriangulateVexa(Arrays(c.points), vexa).Mesh().counters.swaps, vexaFlips.flips);
        // Without a flip the checks in the watcher would never run and the test would pass empty.
        EXPECT_GT(sweepFlips.flips, 0);
        EXPECT_GT(vexaFlips.flips, 0);
    }
}

TEST(WorkSteps, AVexaSplitRewritesTheTriangleLocatedAroundItsPoint)
{
    // Remembers the latest location step and compares the next split with it, which works only if
    // a point is located before it is split in.
    class SplitWatcher : public WorkObserver {
    public:
        void OnTriangleLocated(const TriangleLocated& step) override { located = step; }
        void OnTriangleSplit(const TriangleSplit& step) override
        {
            ++splits;
            ASSERT_EQ(step.triangles.size, 3);
            Check(step.point, step.triangles);
            // No edge neighbour means the point was not located on a shared edge, which is the
            // case that yields three triangles instead of four.
            EXPECT_EQ(located.edgeNeighbour, -1);
        }
        void OnEdgeSplit(const EdgeSplit& step) override
        {
            ++splits;
            ASSERT_EQ(step.triangles.size, 4);
            Check(step.point, step.triangles);
            // An edge split rewrites both triangles beside the edge: slot 0 of the step is the
            // located one, slot 1 its neighbour across the edge.
            EXPECT_EQ(step.triangles[1].slot, located.edgeNeighbour);
        }
        void OnNearestFound(const NearestFound& step) override { tested += step.tested; }

        int64_t splits = 0, tested = 0;

    private:
        void Check(int32_t point, ConstSpan<WorkTriangle> triangles) const
        {
            EXPECT_EQ(point, located.point);
            EXPECT_EQ(triangles[0].slot, located.triangle);
            for (const WorkTriangle& t : triangles) EXPECT_TRUE(Holds(t, point)) << "point " << point;
        }
        // Starts at -1 so that a split reported before any location fails the comparison in Check.
        TriangleLocated located{-1, -1, -1};
    };
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        SplitWatcher watcher;
        VexaOptions options;
        options.observer = &watcher;
        const MeshCounters counters = TriangulateVexa(Arrays(c.points), options).Mesh().counters;
        EXPECT_GT(watcher.splits, 0);
        EXPECT_EQ(watcher.tested, counters.testedPoints);
    }
}

TEST(WorkSteps, TheSweepNamesFrontNeighboursAndBasinEndsFromLeftToRight)
{
    // Points in the run's order, to be read once the run has ended.
    class OrderWatcher : public WorkObserver {
    public:
        void OnFrontNodeAdded(const FrontNodeAdded& step) override
        {
            // A negative left means there is no left neighbour, so there is no pair to compare.
            if (step.left >= 0) pairs.push_back({step.left, step.point});
        }
        void OnBasinFilled(const BasinFilled& step) override
        {
            pairs.push_back({step.leftEnd, step.rightEnd});
            ++basins;
        }
        std::vector<std::pair<int32_t, int32_t>> pairs;
        int64_t basins = 0;
    };
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        OrderWatcher watcher;
        SweepOptions options;
        options.observer = &watcher;
        const SweepResult result = TriangulateSweep(Arrays(c.points), options);
        const MeshView mesh = result.Mesh();
        for (const auto& [left, right] : watcher.pairs) {
            // The bounds are asserted before the coordinates are read through these indices.
            ASSERT_TRUE(left >= 0 && right >= 0 && left < mesh.pointCount && right < mesh.pointCount);
            // Equal x passes, since points in one lattice column share it.
            EXPECT_LE(mesh.x[left], mesh.x[right]) << left << " left of " << right;
        }
        EXPECT_GT(watcher.basins, 0);
    }
}

}  // namespace delmesh
