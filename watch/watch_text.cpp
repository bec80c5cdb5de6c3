#include <string>

#include <delmesh/watch/detail/recorded_events.h>

namespace delmesh {

// The line under a frame: which point is under way, then what the event
// did, every point named by its input index.

namespace {

std::string Edge(int32_t u, int32_t v) { return std::to_string(u) + "-" + std::to_string(v); }

std::string Corners(const WorkTriangle& t) { return std::to_string(t.i) + "-" + Edge(t.j, t.k); }

std::string Plural(int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string WatchRecording::Events::Text(const ReplayState& state, int64_t e) const
{
    if (e < 0) return "before the first step";
    const RecordedEvent& r = events[static_cast<size_t>(e)];
    const bool sweep = algorithm == WatchedAlgorithm::Sweep;
    std::string what;
    switch (r.kind) {
    case WorkEventKind::PointTaken:
        what = sweep ? "taking point " + std::to_string(r.point) + " from the sorted order"
                     : "inserting point " + std::to_string(r.point);
        break;
    case WorkEventKind::TriangleMade:
        what = r.writeCount == 2 ? "splitting the flat triangle below into " + Corners(writes[r.firstWrite]) + " and " +
                                       Corners(writes[r.firstWrite + 1])
               : r.writeCount == 1 ? "triangle " + Corners(writes[r.firstWrite]) + " made"
                                   : Plural(r.writeCount, "first triangle", "first triangles") + " made";
        break;
    case WorkEventKind::EdgeFlipped:
        what = "legalising edge " + Edge(r.a, r.b) + ", flip " + std::to_string(state.flipsOfPoint) + " (now " +
               Edge(r.c, r.d) + ")";
        break;
    case WorkEventKind::CopyMerged:
        what = "point " + std::to_string(r.point) + " is a copy of a placed point and is left out";
        break;
    case WorkEventKind::SeedMade:
        what = "the first triangles hold the lowest " + Plural(r.a, "point", "points");
        break;
    case WorkEventKind::BasinFilled:
        what = "filling the basin between " + std::to_string(r.a) + " and " + std::to_string(r.b);
        break;
    case WorkEventKind::FrontNodeAdded:
        what = std::to_string(r.point) + " joins the front";
        break;
    case WorkEventKind::FrontNodeRemoved:
        what = std::to_string(r.point) + " leaves the front";
        break;
    case WorkEventKind::FrontCleared:
        what = "the front starts";
        break;
    case WorkEventKind::ChainChanged:
        what = r.a == CHAIN_CLEARED ? "the lower chain starts"
               : r.a == CHAIN_PUSHED_FRONT || r.a == CHAIN_PUSHED_BACK
                   ? std::to_string(r.point) + " joins the lower chain"
                   : std::to_string(r.point) + " leaves the lower chain";
        break;
    case WorkEventKind::HullClosed:
        what = "the upper hull is closed";
        break;
    case WorkEventKind::GridBuilt:
        what = "grid of " + std::to_string(r.a) + " x " + std::to_string(r.b) + " cells built, " +
               std::to_string(grid.splitCells.size()) + " of them with a second level";
        break;
    case WorkEventKind::PointsShuffled:
        what = Plural(inputCount, "point", "points") + " shuffled";
        break;
    case WorkEventKind::SuperTriangleMade:
        what = "the super-triangle split around point " + std::to_string(r.point);
        break;
    case WorkEventKind::NearestFound: {
        const std::string search = r.b == 1 ? "next-nearest" : "nearest";
        if (r.cellCount == 0 && r.listCount == 0)
            what = search + " inserted point " + std::to_string(r.a) + " by a plain scan";
        else
            what = search + " inserted point " + (r.a >= 0 ? std::to_string(r.a) : std::string("none")) + ", " +
                   Plural(r.c, "point", "points") + " tested in " + Plural(r.cellCount, "cell", "cells");
        break;
    }
    case WorkEventKind::TriangleLocated: {
        const WatchTriangle& t = state.triangles[static_cast<size_t>(r.triangle)];
        what = std::string(r.a >= 0 ? "located on an edge of triangle " : "located in triangle ") +
               std::to_string(t[0]) + "-" + Edge(t[1], t[2]);
    } break;
    case WorkEventKind::TriangleSplit:
        what = "its triangle split in three";
        break;
    case WorkEventKind::EdgeSplit:
        what = "its edge split, two triangles become four";
        break;
    case WorkEventKind::GivenUp:
        what = "point " + std::to_string(r.point) + " given up";
        break;
    }
    if (state.currentPoint < 0) return what;
    return "point " + std::to_string(state.insertedCount) + " of " + std::to_string(inputCount) + ": " + what;
}

}  // namespace delmesh
