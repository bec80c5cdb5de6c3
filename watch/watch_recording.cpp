#include <delmesh/watch/watch_recording.h>

#include <algorithm>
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
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// Keeps every event in the run's own numbering; Finish turns points into
// input positions once the run's order is known.
class RecordingObserver : public WorkObserver {
public:
    explicit RecordingObserver(WatchRecording::Events& run) : run(run) {}

    void OnWorkEvent(const WorkEvent& event) override
    {
        // The shuffle is kept once, as the order points are named in; its
        // event stays, without the list.
        if (event.kind == WorkEventKind::PointsShuffled) order.assign(event.list, event.list + event.listCount);
        const int64_t index = static_cast<int64_t>(run.events.size());
        RecordedEvent r{event.kind,
                        static_cast<uint8_t>(event.writeCount),
                        event.point,
                        event.a,
                        event.b,
                        event.c,
                        event.d,
                        event.triangle,
                        static_cast<uint32_t>(run.writes.size()),
                        static_cast<uint32_t>(run.lists.size()),
                        0,
                        0};
        run.writes.insert(run.writes.end(), event.writes, event.writes + event.writeCount);
        switch (event.kind) {
        case WorkEventKind::GridBuilt:
            run.grid.present = true;
            run.grid.minX = event.values[0];
            run.grid.minY = event.values[1];
            run.grid.cellWidth = event.values[2];
            run.grid.cellHeight = event.values[3];
            run.grid.cellsX = event.a;
            run.grid.cellsY = event.b;
            run.grid.subCellsPerAxis = event.c;
            run.grid.splitCells.assign(event.list, event.list + event.listCount);
            run.gridEvent = index;
            break;
        case WorkEventKind::SuperTriangleMade:
            for (int32_t v = 0; v + 1 < event.valueCount; v += 2) {
                helperXs.push_back(event.values[v]);
                helperYs.push_back(event.values[v + 1]);
            }
            break;
        case WorkEventKind::NearestFound:
            r.listCount = event.listCount;
            r.cellCount = event.cellCount;
            run.lists.insert(run.lists.end(), event.list, event.list + event.listCount);
            run.lists.insert(run.lists.end(), event.cells, event.cells + event.cellCount);
            break;
        case WorkEventKind::PointTaken:
            run.insertions.push_back(index);
            break;
        default:
            break;
        }
        run.events.push_back(r);
    }

    // The run's point v as an input position: the sweep's sorted order or
    // the shuffle's, helper corners after the input points.
    void Finish(const MeshView& mesh)
    {
        const int32_t n = run.inputCount;
        std::vector<int32_t> input(static_cast<size_t>(n) + helperXs.size());
        for (int32_t v = 0; v < static_cast<int32_t>(input.size()); ++v)
            input[static_cast<size_t>(v)] = v < n && v < mesh.pointCount ? mesh.InputIndex(v) : v;
        if (!order.empty())
            for (int32_t v = 0; v < n; ++v) input[static_cast<size_t>(v)] = order[static_cast<size_t>(v)];
        auto map = [&](int32_t& v) {
            if (v >= 0 && v < static_cast<int32_t>(input.size())) v = input[static_cast<size_t>(v)];
        };
        for (RecordedEvent& r : run.events) {
            map(r.point);
            switch (r.kind) {
            case WorkEventKind::EdgeFlipped:
                map(r.a), map(r.b), map(r.c), map(r.d);
                break;
            case WorkEventKind::BasinFilled:
                map(r.a), map(r.b);
                break;
            case WorkEventKind::FrontNodeAdded:
            case WorkEventKind::CopyMerged:
                map(r.a);
                break;
            case WorkEventKind::NearestFound:
                map(r.a);
                for (int32_t t = 0; t < r.listCount; ++t) map(run.lists[r.firstList + static_cast<uint32_t>(t)]);
                break;
            default:
                break;
            }
        }
        for (WorkTriangle& w : run.writes) map(w.i), map(w.j), map(w.k);
        run.xs.insert(run.xs.end(), helperXs.begin(), helperXs.end());
        run.ys.insert(run.ys.end(), helperYs.begin(), helperYs.end());
    }

private:
    WatchRecording::Events& run;
    std::vector<int32_t> order;
    std::vector<double> helperXs, helperYs;
};

// Adds up the work of each point in the run's numbering; Finish turns it
// into input positions.
class CountingObserver : public WorkObserver {
public:
    explicit CountingObserver(int32_t count) : work(static_cast<size_t>(count), 0) {}

    void OnWorkEvent(const WorkEvent& event) override
    {
        switch (event.kind) {
        case WorkEventKind::PointsShuffled:
            order.assign(event.list, event.list + event.listCount);
            break;
        case WorkEventKind::PointTaken:
            current = event.point;
            break;
        case WorkEventKind::HullClosed:
            current = -1;
            break;
        case WorkEventKind::EdgeFlipped:
            if (current >= 0) ++work[static_cast<size_t>(current)];
            break;
        case WorkEventKind::NearestFound:
            if (event.point >= 0) work[static_cast<size_t>(event.point)] += event.c;
            break;
        default:
            break;
        }
    }

    std::vector<int64_t> Finish(const MeshView& mesh) const
    {
        std::vector<int64_t> byInput(work.size(), 0);
        for (int32_t v = 0; v < static_cast<int32_t>(work.size()); ++v) {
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

WatchRecording::WatchRecording() = default;
WatchRecording::~WatchRecording() = default;
WatchRecording::WatchRecording(WatchRecording&&) noexcept = default;
WatchRecording& WatchRecording::operator=(WatchRecording&&) noexcept = default;

WatchedAlgorithm WatchRecording::Algorithm() const { return events ? events->algorithm : WatchedAlgorithm::Sweep; }
int32_t WatchRecording::PointCount() const { return events ? static_cast<int32_t>(events->xs.size()) : 0; }
int32_t WatchRecording::InputPointCount() const { return events ? events->inputCount : 0; }
double WatchRecording::X(int32_t p) const { return events->xs[static_cast<size_t>(p)]; }
double WatchRecording::Y(int32_t p) const { return events->ys[static_cast<size_t>(p)]; }
int64_t WatchRecording::EventCount() const { return events ? static_cast<int64_t>(events->events.size()) : 0; }

int64_t WatchRecording::NextInsertion(int64_t e) const
{
    if (!events) return -1;
    auto next = std::upper_bound(events->insertions.begin(), events->insertions.end(), e);
    return next != events->insertions.end() ? *next : EventCount() - 1;
}

int64_t WatchRecording::PreviousInsertion(int64_t e) const
{
    if (!events) return 0;
    const std::vector<int64_t>& starts = events->insertions;
    // The insertion under way at e starts at the last start at or before e.
    auto current = std::upper_bound(starts.begin(), starts.end(), e);
    if (current == starts.begin() || current - 1 == starts.begin()) return 0;
    return *(current - 2);
}

const std::vector<int64_t>& WatchRecording::WorkPerPoint() const
{
    static const std::vector<int64_t> none;
    return events ? events->work : none;
}

WatchRecording RecordRun(WatchedAlgorithm algorithm, const PointArrays& points, std::optional<uint32_t> seed,
                         WorkProgress* progress)
{
    if (points.count > MAX_WATCHED_POINTS)
        throw WatchRefused("Watching records every step, so it takes at most " + WithThousands(MAX_WATCHED_POINTS) +
                           " points; these are " + WithThousands(points.count) + ".");
    WatchRecording recording;
    recording.events = std::make_unique<WatchRecording::Events>();
    WatchRecording::Events& run = *recording.events;
    run.algorithm = algorithm;
    run.inputCount = points.count;
    run.xs.assign(points.xs, points.xs + points.count);
    run.ys.assign(points.ys, points.ys + points.count);
    RecordingObserver recorder(run);
    CountingObserver counter(points.count);
    // Both hear every event: one observer that tells two.
    struct Both : WorkObserver {
        WorkObserver* first;
        WorkObserver* second;
        Both(WorkObserver* f, WorkObserver* s) : first(f), second(s) {}
        void OnWorkEvent(const WorkEvent& event) override
        {
            first->OnWorkEvent(event);
            second->OnWorkEvent(event);
        }
    } both(&recorder, &counter);
    RunObserved(algorithm, points, seed, progress, &both, [&](const MeshView& mesh) {
        recorder.Finish(mesh);
        run.work = counter.Finish(mesh);
    });
    run.BuildCheckpoints();
    return recording;
}

std::vector<int64_t> CountWorkPerPoint(WatchedAlgorithm algorithm, const PointArrays& points,
                                       std::optional<uint32_t> seed, WorkProgress* progress)
{
    CountingObserver counter(points.count);
    std::vector<int64_t> work;
    RunObserved(algorithm, points, seed, progress, &counter,
                [&](const MeshView& mesh) { work = counter.Finish(mesh); });
    return work;
}

}  // namespace delmesh
