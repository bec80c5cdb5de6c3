/*
 * Turns one recorded event into a sentence for the viewer. Text picks the wording by the event's
 * kind and builds it from the event's own fields, whose meaning changes with the kind: r.a is a
 * count for the seed, a point for a search and a ChainChange for the chain. Where the event alone
 * is not enough, it reads the replayed state, which must already include event e. The helpers
 * above it write edges, triangles and counted nouns the same way throughout.
 */
#include <string>

#include <delmesh/watch/detail/recorded_events.h>

namespace delmesh {

// The line under a frame: which point is under way, then what the event
// did, every point named by its input index.

namespace {

std::string Edge(int32_t u, int32_t v) { return std::to_string(u) + "-" + std::to_string(v); }

// Corners 3, 7 and 9 read "3-7-9".
std::string Corners(const WorkTriangle& t) { return std::to_string(t.i) + "-" + Edge(t.j, t.k); }

// Zero takes the plural form too: "0 points".
std::string Plural(int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string WatchRecording::Events::Text(const ReplayState& state, int64_t e) const
{
    // FrameAt passes -1 for the state before any event, which has no record to look up.
    if (e < 0) return "before the first step";
    const RecordedEvent& r = events[static_cast<size_t>(e)];
    const bool sweep = algorithm == WatchedAlgorithm::Sweep;
    std::string what;
    switch (r.kind) {
    case StepKind::PointTaken:
        what = sweep ? "taking point " + std::to_string(r.point) + " from the sorted order"
                     : "inserting point " + std::to_string(r.point);
        break;
    case StepKind::TriangleMade:
        // The number of writes tells the cases apart: two are the halves of a split, one is a
        // single new triangle, and any other number is reported as a count. Corners come from the
        // writes, so they are what this event stored.
        what = r.writeCount == 2 ? "splitting the flat triangle below into " + Corners(writes[r.firstWrite]) + " and " +
                                       Corners(writes[r.firstWrite + 1])
               : r.writeCount == 1 ? "triangle " + Corners(writes[r.firstWrite]) + " made"
                                   : Plural(r.writeCount, "first triangle", "first triangles") + " made";
        break;
    case StepKind::EdgeFlipped:
        // Apply has already counted this flip, so the first one after a point is taken reads "flip
        // 1".
        what = "legalising edge " + Edge(r.a, r.b) + ", flip " + std::to_string(state.flipsOfPoint) + " (now " +
               Edge(r.c, r.d) + ")";
        break;
    case StepKind::CopyMerged:
        what = "point " + std::to_string(r.point) + " is a copy of a placed point and is left out";
        break;
    case StepKind::SeedMade:
        what = "the first triangles hold the lowest " + Plural(r.a, "point", "points");
        break;
    case StepKind::BasinFilled:
        what = "filling the basin between " + std::to_string(r.a) + " and " + std::to_string(r.b);
        break;
    case StepKind::FrontNodeAdded:
        what = std::to_string(r.point) + " joins the front";
        break;
    case StepKind::FrontNodeRemoved:
        what = std::to_string(r.point) + " leaves the front";
        break;
    case StepKind::FrontCleared:
        what = "the front starts";
        break;
    case StepKind::ChainChanged:
        // Which end of the chain changed matters to the replay but not to the wording, so both
        // ends share a text.
        switch (static_cast<ChainChange>(r.a)) {
        case ChainChange::Cleared:
            what = "the lower chain starts";
            break;
        case ChainChange::PushedFront:
        case ChainChange::PushedBack:
            what = std::to_string(r.point) + " joins the lower chain";
            break;
        case ChainChange::PoppedFront:
        case ChainChange::PoppedBack:
            what = std::to_string(r.point) + " leaves the lower chain";
            break;
        }
        break;
    case StepKind::HullClosed:
        what = "the upper hull is closed";
        break;
    case StepKind::GridBuilt:
        what = "grid of " + std::to_string(r.a) + " x " + std::to_string(r.b) + " cells built, " +
               std::to_string(grid.splitCells.size()) + " of them with a second level";
        break;
    case StepKind::PointsShuffled:
        what = Plural(inputCount, "point", "points") + " shuffled";
        break;
    case StepKind::SuperTriangleMade:
        what = "the super-triangle split around point " + std::to_string(r.point);
        break;
    case StepKind::NearestFound: {
        const std::string search = r.b == 1 ? "next-nearest" : "nearest";
        // A search with neither cells nor tested points listed is worded as a plain scan.
        // Otherwise the text reads like "nearest inserted point 12, 9 points tested in 4 cells",
        // with "none" for a negative r.a.
        if (r.cellCount == 0 && r.listCount == 0)
            what = search + " inserted point " + std::to_string(r.a) + " by a plain scan";
        else
            what = search + " inserted point " + (r.a >= 0 ? std::to_string(r.a) : std::string("none")) + ", " +
                   Plural(r.c, "point", "points") + " tested in " + Plural(r.cellCount, "cell", "cells");
        break;
    }
    case StepKind::TriangleLocated: {
        // The event holds just the slot; its corners are those in the state, before the split that
        // follows rewrites them.
        const WatchTriangle& t = state.triangles[static_cast<size_t>(r.triangle)];
        what = std::string(r.a >= 0 ? "located on an edge of triangle " : "located in triangle ") +
               std::to_string(t[0]) + "-" + Edge(t[1], t[2]);
    } break;
    case StepKind::TriangleSplit:
        what = "its triangle split in three";
        break;
    case StepKind::EdgeSplit:
        what = "its edge split, two triangles become four";
        break;
    case StepKind::GivenUp:
        what = "point " + std::to_string(r.point) + " given up";
        break;
    }
    // HullClosed sets currentPoint to -1, so its text stands without a point prefix.
    if (state.currentPoint < 0) return what;
    // insertedCount is the point's place in the run, not its input index. After a seed of 3
    // points, the next one taken out of 10 reads "point 4 of 10".
    return "point " + std::to_string(state.insertedCount) + " of " + std::to_string(inputCount) + ": " + what;
}

}  // namespace delmesh
