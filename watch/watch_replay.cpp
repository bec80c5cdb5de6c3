/*
 * Rebuilds the state of a recorded run after a chosen event and turns it into a frame to show.
 * BuildCheckpoints goes through the events once and stores copies of the state at a fixed spacing;
 * StateAt picks one of them and steps it forward. Both use Apply for each step, so a replayed
 * state matches the one first built. FrameAt adds what the event itself recorded and fills
 * different fields for the sweep than for other algorithms. BuildCheckpoints has to run before
 * StateAt, which divides by its spacing and indexes its list.
 */
#include <algorithm>

#include <delmesh/watch/detail/recorded_events.h>

namespace delmesh {

// Frames come from replaying the events onto the nearest checkpoint before
// them, so that a frame anywhere in the run costs at most one checkpoint
// interval of events, forwards or backwards.

namespace {

// A negative first corner marks an empty slot. Corners at or beyond inputCount are not input
// points: with 10 inputs, {2, 5, 11} stays in its slot but is not counted.
bool IsMeshTriangle(const WatchTriangle& t, int32_t inputCount)
{
    return t[0] >= 0 && t[0] < inputCount && t[1] < inputCount && t[2] < inputCount;
}

std::vector<int32_t> FrontInOrder(const ReplayState& state)
{
    std::vector<int32_t> front;
    for (int32_t p = state.frontHead; p >= 0; p = state.frontNext[static_cast<size_t>(p)]) front.push_back(p);
    return front;
}

}  // namespace

// Events must be applied in order and without gaps, since counters, links and chain change
// relative to what the previous event left.
void WatchRecording::Events::Apply(ReplayState& state, int64_t e) const
{
    const RecordedEvent& r = events[static_cast<size_t>(e)];
    state.event = e;
    for (uint32_t w = r.firstWrite; w < r.firstWrite + r.writeCount; ++w) {
        const WorkTriangle& write = writes[w];
        const size_t slot = static_cast<size_t>(write.slot);
        // Slots skipped by the growth start as -1 and so count as no triangle.
        if (slot >= state.triangles.size()) state.triangles.resize(slot + 1, WatchTriangle{-1, -1, -1});
        // The slot's old content leaves the count before the new one enters, so meshTriangles
        // stays right under overwriting without a pass over all slots.
        if (IsMeshTriangle(state.triangles[slot], inputCount)) --state.meshTriangles;
        state.triangles[slot] = WatchTriangle{write.i, write.j, write.k};
        if (IsMeshTriangle(state.triangles[slot], inputCount)) ++state.meshTriangles;
    }
    switch (r.kind) {
    case StepKind::PointTaken:
        state.currentPoint = r.point;
        ++state.insertedCount;
        // Per-point values restart here, so a frame does not show the previous point's search or
        // triangle.
        state.flipsOfPoint = 0;
        state.lastSearch = -1;
        state.located = -1;
        break;
    case StepKind::SeedMade:
        state.insertedCount = r.a;
        break;
    case StepKind::EdgeFlipped:
        ++state.flips;
        ++state.flipsOfPoint;
        break;
    case StepKind::FrontNodeAdded: {
        const int32_t p = r.point, left = r.a;
        // right is read before left's link is overwritten. Adding 5 after 4 in the front 4, 7
        // gives right = 7 and links 4, 5, 7; a negative left puts the point at the head.
        const int32_t right = left < 0 ? state.frontHead : state.frontNext[static_cast<size_t>(left)];
        state.frontPrev[static_cast<size_t>(p)] = left;
        state.frontNext[static_cast<size_t>(p)] = right;
        if (right >= 0) state.frontPrev[static_cast<size_t>(right)] = p;
        if (left >= 0)
            state.frontNext[static_cast<size_t>(left)] = p;
        else
            state.frontHead = p;
        break;
    }
    case StepKind::FrontNodeRemoved: {
        const int32_t p = r.point;
        // The removed node keeps its own links; they do no harm because adding it again rewrites
        // both.
        const int32_t left = state.frontPrev[static_cast<size_t>(p)], right = state.frontNext[static_cast<size_t>(p)];
        if (right >= 0) state.frontPrev[static_cast<size_t>(right)] = left;
        if (left >= 0)
            state.frontNext[static_cast<size_t>(left)] = right;
        else
            state.frontHead = right;
        break;
    }
    case StepKind::FrontCleared:
        // Dropping the head is enough: the old links can no longer be reached from it.
        state.frontHead = -1;
        break;
    case StepKind::ChainChanged:
        switch (static_cast<ChainChange>(r.a)) {
        case ChainChange::PushedFront:
            state.chain.push_front(r.point);
            break;
        case ChainChange::PushedBack:
            state.chain.push_back(r.point);
            break;
        case ChainChange::PoppedFront:
            if (!state.chain.empty()) state.chain.pop_front();
            break;
        case ChainChange::PoppedBack:
            if (!state.chain.empty()) state.chain.pop_back();
            break;
        case ChainChange::Cleared:
            state.chain.clear();
            break;
        }
        break;
    case StepKind::HullClosed:
        state.currentPoint = -1;
        break;
    case StepKind::NearestFound:
        state.tested += r.c;
        if (r.b == 1) ++state.searches;
        // Kept as an event index, so that FrameAt can fetch the search's lists from the recording
        // and the state need not carry them.
        state.lastSearch = e;
        break;
    case StepKind::TriangleLocated:
        state.located = r.triangle;
        break;
    case StepKind::TriangleSplit:
    case StepKind::EdgeSplit:
        state.located = -1;
        break;
    case StepKind::GivenUp:
        ++state.givenUp;
        break;
    default:
        break;
    }
}

void WatchRecording::Events::BuildCheckpoints()
{
    // About 32 checkpoints whatever the length: their triangles are what a
    // recording holds most of besides its events.
    const int64_t count = static_cast<int64_t>(events.size());
    // The division rounds up: 1,000,000 events give a spacing of 31250, while 10,000 fall back to
    // 4096, with checkpoints at 0, 4096 and 8192.
    checkpointEvery = std::max<int64_t>(4096, (count + 31) / 32);
    const size_t points = xs.size();
    ReplayState state;
    state.frontNext.assign(points, -1);
    state.frontPrev.assign(points, -1);
    checkpoints.clear();
    for (int64_t e = 0; e <= count; ++e) {
        // Taken before event e is applied, so checkpoint k holds the effect of the events below k
        // * checkpointEvery.
        if (e % checkpointEvery == 0) {
            ReplayCheckpoint checkpoint;
            checkpoint.front = FrontInOrder(state);
            checkpoint.state = state;
            // The link arrays have an entry for every point, while the ordered front lists just
            // the linked ones and is enough to rebuild them. clear alone would keep the capacity.
            checkpoint.state.frontNext.clear();
            checkpoint.state.frontPrev.clear();
            checkpoint.state.frontNext.shrink_to_fit();
            checkpoint.state.frontPrev.shrink_to_fit();
            checkpoints.push_back(std::move(checkpoint));
        }
        if (e < count) Apply(state, e);
    }
}

ReplayState WatchRecording::Events::StateAt(int64_t e) const
{
    // e + 1 events are wanted. With a spacing of 4096, e = 4095 takes checkpoint 1 and replays
    // nothing, e = 5000 replays 4096 to 5000, and e = -1 takes checkpoint 0.
    const size_t k = std::min(static_cast<size_t>((e + 1) / checkpointEvery), checkpoints.size() - 1);
    const ReplayCheckpoint& checkpoint = checkpoints[k];
    ReplayState state = checkpoint.state;
    state.frontNext.assign(xs.size(), -1);
    state.frontPrev.assign(xs.size(), -1);
    // Relinks the front from its ordered list; Apply needs both directions to add and remove
    // nodes.
    int32_t before = -1;
    for (int32_t p : checkpoint.front) {
        state.frontPrev[static_cast<size_t>(p)] = before;
        if (before >= 0)
            state.frontNext[static_cast<size_t>(before)] = p;
        else
            state.frontHead = p;
        before = p;
    }
    for (int64_t f = state.event + 1; f <= e; ++f) Apply(state, f);
    return state;
}

WatchFrame WatchRecording::FrameAt(int64_t e) const
{
    WatchFrame frame;
    if (!events) return frame;
    const Events& run = *events;
    const int64_t count = static_cast<int64_t>(run.events.size());
    e = std::clamp<int64_t>(e, -1, count - 1);
    ReplayState state = run.StateAt(e);
    frame.event = e;
    frame.eventCount = count;
    // Must come before the triangles are moved out, because Text reads the located triangle's
    // corners from the state.
    frame.text = run.Text(state, e);
    frame.triangles = std::move(state.triangles);
    frame.currentPoint = state.currentPoint;
    frame.insertedCount = state.insertedCount;
    if (e >= 0) {
        const RecordedEvent& r = run.events[static_cast<size_t>(e)];
        for (uint32_t w = r.firstWrite; w < r.firstWrite + r.writeCount; ++w)
            frame.newTriangles.push_back(run.writes[w].slot);
        if (r.kind == StepKind::EdgeFlipped) {
            frame.flippedAway = {r.a, r.b};
            frame.flippedIn = {r.c, r.d};
        }
    }
    if (run.algorithm == WatchedAlgorithm::Sweep) {
        frame.front = FrontInOrder(state);
        frame.lowerChain.assign(state.chain.begin(), state.chain.end());
        frame.counters = {{"points", state.insertedCount}, {"triangles", state.meshTriangles}, {"flips", state.flips}};
    } else {
        if (run.gridEvent >= 0 && e >= run.gridEvent) frame.grid = run.grid;
        if (state.lastSearch >= 0) {
            const RecordedEvent& s = run.events[static_cast<size_t>(state.lastSearch)];
            // A search's tested points and cells lie back to back: with firstList 40, listCount 3
            // and cellCount 2, the points are entries 40 to 42 and the cells 43 and 44.
            const int32_t* list = run.lists.data() + s.firstList;
            frame.testedPoints.assign(list, list + s.listCount);
            frame.searchedCells.assign(list + s.listCount, list + s.listCount + s.cellCount);
            frame.nearestPoint = s.a;
        }
        frame.locatedTriangle = state.located;
        frame.counters = {{"points", state.insertedCount}, {"triangles", state.meshTriangles},
                          {"flips", state.flips},          {"points tested", state.tested},
                          {"searches", state.searches},    {"given up", state.givenUp}};
    }
    return frame;
}

}  // namespace delmesh
