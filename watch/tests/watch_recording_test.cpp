// A recorded run must hold every step: replayed to its end it is the
// algorithm's own mesh, triangle for triangle, whatever checkpoint a frame
// starts from.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <delmesh/io/point_file.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>
#include <delmesh/watch/watch_recording.h>

namespace delmesh {

namespace {

using Triple = std::array<int32_t, 3>;

// Turned so that the smallest corner leads: the winding stays.
Triple Normalised(Triple t)
{
    // {5, 2, 9} becomes {2, 9, 5}, while its mirror image {5, 9, 2} becomes {2, 5, 9}. Sorting
    // would make the two equal and hide a triangle wound the wrong way.
    std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
    return t;
}

// The expected answer, from running the algorithm directly. Corners are translated to input
// indices, as the mesh may hold its points in another order. A multiset, so that a triangle
// present twice does not pass for one.
std::multiset<Triple> AlgorithmTriangles(WatchedAlgorithm algorithm, const PointArrays& points, uint32_t seed,
                                         MeshCounters& counters)
{
    std::multiset<Triple> triangles;
    auto collect = [&](const MeshView& mesh) {
        counters = mesh.counters;
        mesh.ForEachTriangle([&](int32_t, const TriangleRecord& t) {
            triangles.insert(Normalised({mesh.InputIndex(t.i), mesh.InputIndex(t.j), mesh.InputIndex(t.k)}));
        });
    };
    // The result is a temporary that lasts until this statement ends, so collect must copy what it
    // needs out of the view and not keep the view itself.
    if (algorithm == WatchedAlgorithm::Sweep)
        collect(TriangulateSweep(points).Mesh());
    else {
        VexaOptions options;
        // The seed the recording also gets, so that both runs take the points in the same order
        // and their counters can be compared.
        options.seed = seed;
        collect(TriangulateVexa(points, options).Mesh());
    }
    return triangles;
}

// Drops triangles on helper corners, whose indices start at inputCount, since the algorithm's own
// mesh is compared without them.
std::multiset<Triple> FrameTriangles(const WatchFrame& frame, int32_t inputCount)
{
    std::multiset<Triple> triangles;
    for (const auto& t : frame.triangles)
        if (t[0] < inputCount && t[1] < inputCount && t[2] < inputCount) triangles.insert(Normalised(t));
    return triangles;
}

// A missing name fails the test but does not end it; the -1 returned then shows up in the caller's
// comparison too.
int64_t Counter(const WatchFrame& frame, const std::string& name)
{
    for (const WatchCounter& counter : frame.counters)
        if (counter.first == name) return counter.second;
    ADD_FAILURE() << "no counter " << name;
    return -1;
}

// A failed read is reported with the reader's message, and the test goes on with whatever was
// loaded.
PointSet Read(const std::string& path)
{
    PointSet points;
    std::string error;
    EXPECT_TRUE(ReadPointFile(points, path, PointFormatForPath(path), &error)) << error;
    return points;
}

// Turns a file name into a plain function that Case can point to. A string literal cannot be a
// template argument, which is why the names are arrays at namespace scope.
template <const char* file> PointSet SweepData() { return Read(std::string(DELMESH_SWEEP_DATA) + "/" + file); }

// The sweep's three special starts, each made by steps of its own.
constexpr char BOTTOM_RUN[] = "coincident_bottom_run.pnt";
constexpr char VERTICAL_RUN[] = "coincident_vertical_run.pnt";
constexpr char SLANTED_START[] = "decimal_slanted_start.pnt";

// Points into the set without copying, so the set must outlive the result and must not be resized
// meanwhile.
PointArrays Arrays(const PointSet& set) { return {set.xs.data(), set.ys.data(), nullptr, set.count}; }

struct Case {
    const char* name;
    // A function, not a ready set, so that an input is made only when a test asks for it. The
    // lambdas below convert to this pointer because they capture nothing.
    PointSet (*make)();
};

const Case CASES[] = {
    {"sample", [] { return Read(DELMESH_SAMPLE); }},
    {"horizontal start", SweepData<BOTTOM_RUN>},
    {"vertical start", SweepData<VERTICAL_RUN>},
    {"slanted start", SweepData<SLANTED_START>},
    // 20,000 draws on 201 x 201 sites: thousands of copies.
    {"lattice with copies", [] { return MakeInput(InputKind::LATTICE, 20000); }},
    {"10k uniform", [] { return MakeInput(InputKind::UNIFORM, 10000); }},
    // Too few for a triangle: nothing to replay, and nothing may break.
    {"two points",
     [] {
         PointSet two;
         // The arrays hold one entry more than count, as they do where the view builds a PointSet.
         two.count = 2;
         two.xs = {0.0, 1.0, 0.0};
         two.ys = {0.0, 0.0, 0.0};
         return two;
     }},
};

const WatchedAlgorithm ALGORITHMS[] = {WatchedAlgorithm::Sweep, WatchedAlgorithm::Vexa};

const char* Name(WatchedAlgorithm algorithm) { return algorithm == WatchedAlgorithm::Sweep ? "sweep" : "vexa"; }

}  // namespace

TEST(WatchRecording, ReplayedToTheEndIsTheAlgorithmsMesh)
{
    const uint32_t seed = 7;
    for (const Case& c : CASES) {
        const PointSet set = c.make();
        const PointArrays points = Arrays(set);
        for (WatchedAlgorithm algorithm : ALGORITHMS) {
            SCOPED_TRACE(std::string(c.name) + ", " + Name(algorithm));
            MeshCounters counters;
            const std::multiset<Triple> expected = AlgorithmTriangles(algorithm, points, seed, counters);
            const WatchRecording run = RecordRun(algorithm, points, seed);
            ASSERT_EQ(run.InputPointCount(), set.count);
            // The Vexa run adds the three corners of its super-triangle after the input; the sweep
            // adds no points.
            EXPECT_EQ(run.PointCount(), set.count + (algorithm == WatchedAlgorithm::Vexa ? 3 : 0));
            // Should a run have no events, this asks for event -1, the state before the first one,
            // which is required below to have no triangles.
            const WatchFrame last = run.FrameAt(run.EventCount() - 1);
            EXPECT_EQ(FrameTriangles(last, set.count), expected);
            EXPECT_EQ(Counter(last, "triangles"), static_cast<int64_t>(expected.size()));
            EXPECT_EQ(Counter(last, "flips"), counters.swaps);
            EXPECT_TRUE(run.FrameAt(-1).triangles.empty());

            // The work of every point adds up to the run's own counters.
            const std::vector<int64_t>& work = run.WorkPerPoint();
            ASSERT_EQ(work.size(), static_cast<size_t>(set.count));
            // The type of the starting value is the type of the sum; a plain 0 would add up in
            // int.
            const int64_t total = std::accumulate(work.begin(), work.end(), int64_t{0});
            if (algorithm == WatchedAlgorithm::Vexa) {
                EXPECT_EQ(Counter(last, "points tested"), counters.testedPoints);
                EXPECT_EQ(Counter(last, "searches"), counters.nextClosestSearches);
                EXPECT_EQ(Counter(last, "given up"), counters.givenUp);
                EXPECT_EQ(total, counters.testedPoints + counters.swaps);
            } else {
                // Flips while the hull closes belong to no point.
                EXPECT_LE(total, counters.swaps);
                // The front must be there exactly when triangles are, so inputs too small for a
                // triangle are covered as well.
                EXPECT_EQ(last.front.empty(), expected.empty());
            }
            // Counting without a recording must agree point by point, which is stricter than the
            // totals checked above.
            EXPECT_EQ(CountWorkPerPoint(algorithm, points, seed), work);
        }
    }
}

TEST(WatchRecording, EveryFrameDiffersFromTheOneBeforeOnlyWhereItsEventWrote)
{
    const PointSet set = MakeInput(InputKind::UNIFORM, 2000);
    for (WatchedAlgorithm algorithm : ALGORITHMS) {
        SCOPED_TRACE(Name(algorithm));
        const WatchRecording run = RecordRun(algorithm, Arrays(set), 3);
        // The state before any event, so that event 0 is checked like the rest.
        WatchFrame before = run.FrameAt(-1);
        int64_t flips = 0;
        for (int64_t e = 0; e < run.EventCount(); ++e) {
            WatchFrame frame = run.FrameAt(e);
            ASSERT_EQ(frame.event, e);
            std::set<int32_t> written(frame.newTriangles.begin(), frame.newTriangles.end());
            // Slots are only added or rewritten. The loop below relies on this to compare the two
            // frames slot by slot.
            ASSERT_GE(frame.triangles.size(), before.triangles.size());
            for (size_t t = 0; t < frame.triangles.size(); ++t) {
                // A slot past the end of the previous frame counts as changed, so the event must
                // list it among its new triangles.
                const bool same = t < before.triangles.size() && frame.triangles[t] == before.triangles[t];
                ASSERT_TRUE(same || written.count(static_cast<int32_t>(t))) << "event " << e << ", slot " << t;
            }
            // The first end is negative when the event flipped nothing. Flips are tallied here to
            // check the frame's running counter against them at the end.
            if (frame.flippedAway[0] >= 0) {
                ++flips;
                EXPECT_NE(frame.text.find("legalising edge"), std::string::npos) << frame.text;
            }
            ASSERT_FALSE(frame.text.empty());
            // Moving is enough, as each pass makes its own frame; after the loop this holds the
            // last one.
            before = std::move(frame);
        }
        EXPECT_EQ(Counter(before, "flips"), flips);
    }
}

TEST(WatchRecording, FramesDoNotDependOnTheOrderTheyAreAskedFor)
{
    const PointSet set = MakeInput(InputKind::UNIFORM, 10000);
    for (WatchedAlgorithm algorithm : ALGORITHMS) {
        SCOPED_TRACE(Name(algorithm));
        const WatchRecording run = RecordRun(algorithm, Arrays(set), 11);
        const int64_t n = run.EventCount();
        // Checkpoints are 4096 events apart by default, so 4095, 4096 and 4097 lie on both sides
        // of one, where replaying from the wrong start would show.
        const std::vector<int64_t> events{0, 1, 4095, 4096, 4097, n / 3, n / 2, n - 2, n - 1};
        std::vector<WatchFrame> forward, backward;
        for (int64_t e : events) forward.push_back(run.FrameAt(e));
        // Asked for from last to first, but inserted at the front, so that backward[k] and
        // forward[k] are the same event.
        for (auto e = events.rbegin(); e != events.rend(); ++e) backward.insert(backward.begin(), run.FrameAt(*e));
        for (size_t k = 0; k < events.size(); ++k) {
            EXPECT_EQ(forward[k].triangles, backward[k].triangles) << "event " << events[k];
            EXPECT_EQ(forward[k].front, backward[k].front);
            EXPECT_EQ(forward[k].lowerChain, backward[k].lowerChain);
            EXPECT_EQ(forward[k].counters, backward[k].counters);
            EXPECT_EQ(forward[k].text, backward[k].text);
        }
        // Insertions step forwards and back in whole points.
        const int64_t next = run.NextInsertion(n / 2);
        EXPECT_GT(next, n / 2);
        EXPECT_NE(run.FrameAt(next).text.find(algorithm == WatchedAlgorithm::Sweep ? "taking point" : "inserting"),
                  std::string::npos);
        EXPECT_LT(run.PreviousInsertion(next), next);
        // Neighbouring insertions differ by exactly one inserted point, so stepping back skips
        // none.
        EXPECT_EQ(run.FrameAt(run.PreviousInsertion(next)).insertedCount + 1, run.FrameAt(next).insertedCount);
    }
}

TEST(WatchRecording, RefusesMoreThanItsBound)
{
    // One point past the bound, the smallest input that must be refused.
    std::vector<double> xs(MAX_WATCHED_POINTS + 1), ys(MAX_WATCHED_POINTS + 1);
    std::iota(xs.begin(), xs.end(), 0.0);
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too, down to
    // its thousands separators.
    try {
        RecordRun(WatchedAlgorithm::Vexa, {xs.data(), ys.data(), nullptr, MAX_WATCHED_POINTS + 1}, 1);
        FAIL() << "recorded beyond the bound";
    } catch (const WatchRefused& refused) {
        EXPECT_EQ(std::string(refused.what()),
                  "Watching records every step, so it takes at most 200,000 points; these are 200,001.");
    }
}

TEST(WatchRecording, StopsWhenAsked)
{
    const PointSet set = MakeInput(InputKind::UNIFORM, 5000);
    for (WatchedAlgorithm algorithm : ALGORITHMS) {
        WorkProgress progress;
        // Set before the run starts, so the test needs no second thread and no timing: each call
        // has to notice the request by itself.
        progress.cancelRequested = true;
        EXPECT_THROW(RecordRun(algorithm, Arrays(set), 1, &progress), WorkCancelled) << Name(algorithm);
        EXPECT_THROW(CountWorkPerPoint(algorithm, Arrays(set), 1, &progress), WorkCancelled) << Name(algorithm);
    }
}

}  // namespace delmesh
