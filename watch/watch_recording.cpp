/*
 * Runs a triangulation with observers attached and turns what they hear into a playable event log,
 * a tally of work per point, or both. During the run, steps are stored in the algorithm's own
 * point numbering, because the way back to input order comes from the finished mesh or the
 * announced shuffle. The Finish methods translate afterwards, while the mesh is still at hand.
 * RecordRun feeds both observers from a single run through a forwarding observer and then builds
 * the checkpoints; CountWorkPerPoint keeps just the tally. The playback accessors answer from the
 * stored log.
 */
#include <delmesh/watch/watch_recording.h>

#include <algorithm>
#include <iterator>
#include <string>

#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>
#include <delmesh/watch/detail/recorded_events.h>

namespace delmesh {

namespace {

// "1,000,000"
std::string WithThousands(int64_t n)
{
    std::string digits = std::to_string(n);
    // Commas go in from the right, so the positions still to come do not shift: 1000000 becomes
    // 1000,000 at i = 4 and 1,000,000 at i = 1. Three digits or fewer start at i <= 0 and stay as
    // they are.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// Keeps every step in the run's own numbering; Finish turns points into
// input positions once the run's order is known.
class RecordingObserver : public WorkObserver {
public:
    // Holds a reference: the events must outlive the observer.
    explicit RecordingObserver(WatchRecording::Events& run) : run(run) {}

    void OnPointTaken(const PointTaken& step) override
    {
        // Taken before Keep appends, so this is the index of the PointTaken event itself. The list
        // therefore ascends, which the binary searches in NextInsertion and PreviousInsertion rely
        // on.
        run.insertions.push_back(static_cast<int64_t>(run.events.size()));
        Keep(StepKind::PointTaken, step.point);
    }
    void OnTriangleMade(const TriangleMade& step) override { Keep(StepKind::TriangleMade, -1, step.triangles); }
    void OnEdgeFlipped(const EdgeFlipped& step) override
    {
        RecordedEvent& r = Keep(StepKind::EdgeFlipped, -1, step.triangles);
        // The meaning of a to d depends on the kind. Here all four are points, and the switch in
        // Finish has to translate them; a new kind that stores points needs its own case there.
        r.a = step.oldA, r.b = step.oldB, r.c = step.newA, r.d = step.newB;
    }
    void OnCopyMerged(const CopyMerged& step) override { Keep(StepKind::CopyMerged, step.point).a = step.copyOf; }

    // The field a is a count of points here, not a point, so Finish leaves it alone.
    void OnSeedMade(const SeedMade& step) override { Keep(StepKind::SeedMade, -1).a = step.pointsTaken; }
    void OnBasinFilled(const BasinFilled& step) override
    {
        RecordedEvent& r = Keep(StepKind::BasinFilled, step.point);
        r.a = step.leftEnd, r.b = step.rightEnd;
    }
    void OnFrontNodeAdded(const FrontNodeAdded& step) override
    {
        Keep(StepKind::FrontNodeAdded, step.point).a = step.left;
    }
    void OnFrontNodeRemoved(const FrontNodeRemoved& step) override { Keep(StepKind::FrontNodeRemoved, step.point); }
    void OnFrontCleared(const FrontCleared&) override { Keep(StepKind::FrontCleared, -1); }
    void OnChainChanged(const ChainChanged& step) override
    {
        Keep(StepKind::ChainChanged, step.point).a = static_cast<int32_t>(step.change);
    }
    void OnHullClosed(const HullClosed&) override { Keep(StepKind::HullClosed, -1); }

    void OnGridBuilt(const GridBuilt& step) override
    {
        run.grid.present = true;
        run.grid.minX = step.minX;
        run.grid.minY = step.minY;
        run.grid.cellWidth = step.cellWidth;
        run.grid.cellHeight = step.cellHeight;
        run.grid.cellsX = step.cellsX;
        run.grid.cellsY = step.cellsY;
        run.grid.subCellsPerAxis = step.subCellsPerAxis;
        run.grid.splitCells.assign(step.splitCells.begin(), step.splitCells.end());
        // Like an insertion start, this is the index of the event appended just below.
        run.gridEvent = static_cast<int64_t>(run.events.size());
        RecordedEvent& r = Keep(StepKind::GridBuilt, -1);
        r.a = step.cellsX, r.b = step.cellsY, r.c = step.subCellsPerAxis;
    }
    // The shuffle is kept once, as the order points are named in.
    void OnPointsShuffled(const PointsShuffled& step) override
    {
        order.assign(step.inputIndex.begin(), step.inputIndex.end());
        Keep(StepKind::PointsShuffled, -1);
    }
    void OnSuperTriangleMade(const SuperTriangleMade& step) override
    {
        // Held aside until Finish, which needs their number to size its translation table and then
        // appends them behind the input points.
        helperXs.insert(helperXs.end(), std::begin(step.cornerXs), std::end(step.cornerXs));
        helperYs.insert(helperYs.end(), std::begin(step.cornerYs), std::end(step.cornerYs));
        Keep(StepKind::SuperTriangleMade, step.point, step.triangles);
    }
    void OnNearestFound(const NearestFound& step) override
    {
        RecordedEvent& r = Keep(StepKind::NearestFound, step.query);
        r.a = step.nearest, r.b = step.nextNearest ? 1 : 0, r.c = step.tested;
        // The two counts are what tells the lists apart later: both go into one shared array,
        // tested points first and searched cells right after, starting at the firstList that Keep
        // noted before they were appended.
        r.listCount = step.testedPoints.size;
        r.cellCount = step.searchedCells.size;
        run.lists.insert(run.lists.end(), step.testedPoints.begin(), step.testedPoints.end());
        run.lists.insert(run.lists.end(), step.searchedCells.begin(), step.searchedCells.end());
    }
    void OnTriangleLocated(const TriangleLocated& step) override
    {
        RecordedEvent& r = Keep(StepKind::TriangleLocated, step.point);
        // The triangle and the edge neighbour are triangle slots, not points, so Finish must not
        // translate them.
        r.triangle = step.triangle;
        r.a = step.edgeNeighbour;
    }
    void OnTriangleSplit(const TriangleSplit& step) override
    {
        Keep(StepKind::TriangleSplit, step.point, step.triangles);
    }
    void OnEdgeSplit(const EdgeSplit& step) override { Keep(StepKind::EdgeSplit, step.point, step.triangles); }
    void OnGivenUp(const GivenUp& step) override { Keep(StepKind::GivenUp, step.point); }

    // The run's point v as an input position: the sweep's sorted order or
    // the shuffle's, helper corners after the input points.
    void Finish(const MeshView& mesh)
    {
        const int32_t n = run.inputCount;
        std::vector<int32_t> input(static_cast<size_t>(n) + helperXs.size());
        // Positions the mesh does not cover map to themselves, and so do helper corners: with 2000
        // input points the first helper keeps the number 2000, which is where its coordinates land
        // below.
        for (int32_t v = 0; v < static_cast<int32_t>(input.size()); ++v)
            input[static_cast<size_t>(v)] = v < n && v < mesh.pointCount ? mesh.InputIndex(v) : v;
        // An announced shuffle replaces the mesh's order for the input points; helper entries past
        // n are untouched.
        if (!order.empty())
            for (int32_t v = 0; v < n; ++v) input[static_cast<size_t>(v)] = order[static_cast<size_t>(v)];
        // Negative values pass through, so the -1 that stands for no point survives translation.
        auto map = [&](int32_t& v) {
            if (v >= 0 && v < static_cast<int32_t>(input.size())) v = input[static_cast<size_t>(v)];
        };
        for (RecordedEvent& r : run.events) {
            map(r.point);
            switch (r.kind) {
            case StepKind::EdgeFlipped:
                map(r.a), map(r.b), map(r.c), map(r.d);
                break;
            case StepKind::BasinFilled:
                map(r.a), map(r.b);
                break;
            case StepKind::FrontNodeAdded:
            case StepKind::CopyMerged:
                map(r.a);
                break;
            case StepKind::NearestFound:
                map(r.a);
                // Only the first listCount entries are points. The searched cells that follow them
                // are grid cell numbers and keep their values.
                for (int32_t t = 0; t < r.listCount; ++t) map(run.lists[r.firstList + static_cast<uint32_t>(t)]);
                break;
            // The remaining kinds hold counts, grid sizes, triangle slots or a change code in
            // these fields, none of which is a point.
            default:
                break;
            }
        }
        // Triangles are translated in one pass over the shared array rather than per event, so
        // each corner is mapped once.
        for (WorkTriangle& w : run.writes) map(w.i), map(w.j), map(w.k);
        run.xs.insert(run.xs.end(), helperXs.begin(), helperXs.end());
        run.ys.insert(run.ys.end(), helperYs.begin(), helperYs.end());
    }

private:
    // Appends a step of the kind with its triangles written and no other
    // field yet; the caller fills the fields its kind has.
    RecordedEvent& Keep(StepKind kind, int32_t point, ConstSpan<WorkTriangle> written = {})
    {
        // The current ends of the writes and lists arrays become the event's start offsets, so
        // this has to come before anything is appended to either. The list counts start at 0 for
        // the caller to fill in.
        run.events.push_back(RecordedEvent{kind, static_cast<uint8_t>(written.size), point, -1, -1, -1, -1, -1,
                                           static_cast<uint32_t>(run.writes.size()),
                                           static_cast<uint32_t>(run.lists.size()), 0, 0});
        run.writes.insert(run.writes.end(), written.begin(), written.end());
        // The reference points into a growing vector and is good only until the next Keep; callers
        // fill their fields at once.
        return run.events.back();
    }

    WatchRecording::Events& run;
    std::vector<int32_t> order;
    std::vector<double> helperXs, helperYs;
};

// Adds up the work of each point in the run's numbering; Finish turns it
// into input positions.
class CountingObserver : public WorkObserver {
public:
    explicit CountingObserver(int32_t count) : work(static_cast<size_t>(count), 0) {}

    void OnPointsShuffled(const PointsShuffled& step) override
    {
        order.assign(step.inputIndex.begin(), step.inputIndex.end());
    }
    void OnPointTaken(const PointTaken& step) override { current = step.point; }
    // Flips reported after the hull is closed belong to no point and are not charged.
    void OnHullClosed(const HullClosed&) override { current = -1; }
    void OnEdgeFlipped(const EdgeFlipped&) override
    {
        // A flip carries no point of its own, so it is charged to the point taken last.
        if (current >= 0) ++work[static_cast<size_t>(current)];
    }
    void OnNearestFound(const NearestFound& step) override
    {
        // A search names the point it was made for, so its cost goes there and not to the current
        // point.
        if (step.query >= 0) work[static_cast<size_t>(step.query)] += step.tested;
    }

    std::vector<int64_t> Finish(const MeshView& mesh) const
    {
        std::vector<int64_t> byInput(work.size(), 0);
        for (int32_t v = 0; v < static_cast<int32_t>(work.size()); ++v) {
            // Uses the same order of choice as the recorder's Finish: the shuffle if one was
            // announced, then the mesh's order, then the position itself. Both must agree, or the
            // work would be shown at the wrong points of a recording.
            const int32_t input = !order.empty()        ? order[static_cast<size_t>(v)]
                                  : v < mesh.pointCount ? mesh.InputIndex(v)
                                                        : v;
            byInput[static_cast<size_t>(input)] += work[static_cast<size_t>(v)];
        }
        return byInput;
    }

private:
    std::vector<int64_t> work;
    std::vector<int32_t> order;
    int32_t current = -1;
};

// One observer that tells two every step, in order.
class BothObservers : public WorkObserver {
public:
    BothObservers(WorkObserver& first, WorkObserver& second) : first(first), second(second) {}

    void OnPointTaken(const PointTaken& s) override { first.OnPointTaken(s), second.OnPointTaken(s); }
    void OnTriangleMade(const TriangleMade& s) override { first.OnTriangleMade(s), second.OnTriangleMade(s); }
    void OnEdgeFlipped(const EdgeFlipped& s) override { first.OnEdgeFlipped(s), second.OnEdgeFlipped(s); }
    void OnCopyMerged(const CopyMerged& s) override { first.OnCopyMerged(s), second.OnCopyMerged(s); }
    void OnSeedMade(const SeedMade& s) override { first.OnSeedMade(s), second.OnSeedMade(s); }
    void OnBasinFilled(const BasinFilled& s) override { first.OnBasinFilled(s), second.OnBasinFilled(s); }
    void OnFrontNodeAdded(const FrontNodeAdded& s) override { first.OnFrontNodeAdded(s), second.OnFrontNodeAdded(s); }
    void OnFrontNodeRemoved(const FrontNodeRemoved& s) override
    {
        first.OnFrontNodeRemoved(s), second.OnFrontNodeRemoved(s);
    }
    void OnFrontCleared(const FrontCleared& s) override { first.OnFrontCleared(s), second.OnFrontCleared(s); }
    void OnChainChanged(const ChainChanged& s) override { first.OnChainChanged(s), second.OnChainChanged(s); }
    void OnHullClosed(const HullClosed& s) override { first.OnHullClosed(s), second.OnHullClosed(s); }
    void OnGridBuilt(const GridBuilt& s) override { first.OnGridBuilt(s), second.OnGridBuilt(s); }
    void OnPointsShuffled(const PointsShuffled& s) override { first.OnPointsShuffled(s), second.OnPointsShuffled(s); }
    void OnSuperTriangleMade(const SuperTriangleMade& s) override
    {
        first.OnSuperTriangleMade(s), second.OnSuperTriangleMade(s);
    }
    void OnNearestFound(const NearestFound& s) override { first.OnNearestFound(s), second.OnNearestFound(s); }
    void OnTriangleLocated(const TriangleLocated& s) override
    {
        first.OnTriangleLocated(s), second.OnTriangleLocated(s);
    }
    void OnTriangleSplit(const TriangleSplit& s) override { first.OnTriangleSplit(s), second.OnTriangleSplit(s); }
    void OnEdgeSplit(const EdgeSplit& s) override { first.OnEdgeSplit(s), second.OnEdgeSplit(s); }
    void OnGivenUp(const GivenUp& s) override { first.OnGivenUp(s), second.OnGivenUp(s); }

private:
    WorkObserver& first;
    WorkObserver& second;
};

// Runs the algorithm with the observer; fn gets the finished mesh.
template <class F>
void RunObserved(WatchedAlgorithm algorithm, const PointArrays& points, std::optional<uint32_t> seed,
                 WorkProgress* progress, WorkObserver* observer, F&& finish)
{
    if (algorithm == WatchedAlgorithm::Sweep) {
        SweepOptions options;
        options.progress = progress;
        options.observer = observer;
        SweepResult result = TriangulateSweep(points, options);
        // Called while the result is still in scope, so finish must take what it needs from the
        // mesh and not keep the view. If the run throws, finish is not called.
        finish(result.Mesh());
    } else {
        VexaOptions options;
        options.progress = progress;
        options.observer = observer;
        options.seed = seed;
        VexaResult result = TriangulateVexa(points, options);
        finish(result.Mesh());
    }
}

}  // namespace

// Defined here rather than in the header, where Events is only declared: destroying the unique_ptr
// needs the complete type.
WatchRecording::WatchRecording() = default;
WatchRecording::~WatchRecording() = default;
WatchRecording::WatchRecording(WatchRecording&&) noexcept = default;
WatchRecording& WatchRecording::operator=(WatchRecording&&) noexcept = default;

// A recording that is default-constructed or moved from has no events; it reports the sweep and
// zero counts.
WatchedAlgorithm WatchRecording::Algorithm() const { return events ? events->algorithm : WatchedAlgorithm::Sweep; }
int32_t WatchRecording::PointCount() const { return events ? static_cast<int32_t>(events->xs.size()) : 0; }
int32_t WatchRecording::InputPointCount() const { return events ? events->inputCount : 0; }
// Unlike the counts, the coordinates need a recorded run and an index from 0 to PointCount() - 1.
double WatchRecording::X(int32_t p) const { return events->xs[static_cast<size_t>(p)]; }
double WatchRecording::Y(int32_t p) const { return events->ys[static_cast<size_t>(p)]; }
int64_t WatchRecording::EventCount() const { return events ? static_cast<int64_t>(events->events.size()) : 0; }

int64_t WatchRecording::NextInsertion(int64_t e) const
{
    if (!events) return -1;
    // Strictly after e: with starts at 4, 9 and 15, e = 9 gives 15, and e = 15 gives the last
    // event. Any e before the first start, -1 included, gives 4.
    auto next = std::upper_bound(events->insertions.begin(), events->insertions.end(), e);
    return next != events->insertions.end() ? *next : EventCount() - 1;
}

int64_t WatchRecording::PreviousInsertion(int64_t e) const
{
    if (!events) return 0;
    const std::vector<int64_t>& starts = events->insertions;
    // The insertion under way at e starts at the last start at or before e.
    auto current = std::upper_bound(starts.begin(), starts.end(), e);
    // With starts at 4, 9 and 15, e = 10 lies in the insertion from 9; upper_bound points at 15,
    // and two back is 4. Before the first start or within the first insertion there are not two
    // entries to step back over, so the answer is event 0.
    if (current == starts.begin() || current - 1 == starts.begin()) return 0;
    return *(current - 2);
}

const std::vector<int64_t>& WatchRecording::WorkPerPoint() const
{
    // Static, so that the reference returned for an empty recording stays valid.
    static const std::vector<int64_t> none;
    return events ? events->work : none;
}

WatchRecording RecordRun(WatchedAlgorithm algorithm, const PointArrays& points, std::optional<uint32_t> seed,
                         WorkProgress* progress)
{
    // Refused before any copy is made or the algorithm starts. Exactly MAX_WATCHED_POINTS is still
    // accepted.
    if (points.count > MAX_WATCHED_POINTS)
        throw WatchRefused("Watching records every step, so it takes at most " + WithThousands(MAX_WATCHED_POINTS) +
                           " points; these are " + WithThousands(points.count) + ".");
    WatchRecording recording;
    recording.events = std::make_unique<WatchRecording::Events>();
    WatchRecording::Events& run = *recording.events;
    run.algorithm = algorithm;
    run.inputCount = points.count;
    // The recording keeps its own coordinates, so playback does not depend on the caller's arrays.
    run.xs.assign(points.xs, points.xs + points.count);
    run.ys.assign(points.ys, points.ys + points.count);
    RecordingObserver recorder(run);
    CountingObserver counter(points.count);
    BothObservers both(recorder, counter);
    // Both translations need the finished mesh, so they run inside the callback. The log and the
    // tally come from the same run and so describe the same steps.
    RunObserved(algorithm, points, seed, progress, &both, [&](const MeshView& mesh) {
        recorder.Finish(mesh);
        run.work = counter.Finish(mesh);
    });
    // Comes after Finish, so the checkpoints are built from events already in input numbering with
    // the helper corners in place.
    run.BuildCheckpoints();
    return recording;
}

std::vector<int64_t> CountWorkPerPoint(WatchedAlgorithm algorithm, const PointArrays& points,
                                       std::optional<uint32_t> seed, WorkProgress* progress)
{
    // Memory grows with the number of points and not with the steps, which is why no size limit is
    // checked here.
    CountingObserver counter(points.count);
    std::vector<int64_t> work;
    RunObserved(algorithm, points, seed, progress, &counter,
                [&](const MeshView& mesh) { work = counter.Finish(mesh); });
    return work;
}

}  // namespace delmesh
