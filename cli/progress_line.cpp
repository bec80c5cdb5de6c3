/*
 * A background thread paints the running command's phase and count on one stderr line.
 * ProgressLine starts and joins that thread, CommandProgress hands out the record it reads, and
 * EndProgressLine stops the painting. They share one LineState, whose ending flag is never reset,
 * so a line once ended does not come back in the same process.
 */
#include <delmesh/cli/progress_line.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace delmesh {

namespace {

const char* PhaseName(WorkPhase phase)
{
    switch (phase) {
    case WorkPhase::Reading:
        return "reading";
    case WorkPhase::Generating:
        return "generating";
    case WorkPhase::Writing:
        return "writing";
    case WorkPhase::Sorting:
        return "sorting";
    case WorkPhase::Sweeping:
        return "sweeping";
    case WorkPhase::Shuffling:
        return "shuffling";
    case WorkPhase::Building:
        return "building";
    case WorkPhase::Inserting:
        return "inserting";
    case WorkPhase::StressPasses:
        return "passes";
    case WorkPhase::Idle:
        break;
    }
    return nullptr;
}

// The mutex guards ending and drawn; the figures in work are atomics, read without any ordering
// between them.
struct LineState {
    std::mutex mutex;
    std::condition_variable wake;
    bool active = false;
    bool ending = false;
    bool drawn = false;
    WorkProgress work;
    std::thread drawer;
};

// Never destroyed: a thread object still joinable at exit would end the
// process.
LineState& State()
{
    static LineState& state = *new LineState;
    return state;
}

// The caller holds the mutex. The drawn test also keeps the escape sequence out of a redirected
// stderr, where nothing is painted.
void Clear(LineState& state)
{
    if (!state.drawn) return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    state.drawn = false;
}

void Draw(LineState& state)
{
    std::unique_lock<std::mutex> lock(state.mutex);
    // Work done within a second is not worth a line.
    if (state.wake.wait_for(lock, std::chrono::seconds(1), [&] { return state.ending; })) return;
    // The lock is released only while waiting, never during a paint, so EndProgressLine cannot cut
    // into a half-written line, and nothing is painted after it returns.
    while (!state.ending) {
        const char* name = PhaseName(state.work.phase.load(std::memory_order_relaxed));
        const long long done = state.work.done.load(std::memory_order_relaxed);
        const long long total = state.work.total.load(std::memory_order_relaxed);
        if (name) {
            // With a total, 50 of 200 shows as 25%; without one the bare count is shown, which
            // also avoids dividing by zero.
            if (total > 0)
                std::fprintf(stderr, "\r\033[K%s: %lld%%", name, done * 100 / total);
            else
                std::fprintf(stderr, "\r\033[K%s: %lld", name, done);
            std::fflush(stderr);
            state.drawn = true;
        }
        state.wake.wait_for(lock, std::chrono::milliseconds(200), [&] { return state.ending; });
    }
}

}  // namespace

ProgressLine::ProgressLine()
{
    LineState& state = State();
    if (::isatty(2) != 1) return;
    state.active = true;
    state.drawer = std::thread(Draw, std::ref(state));
}

ProgressLine::~ProgressLine()
{
    // Has to precede the join: the drawer leaves its loop only once ending is set.
    EndProgressLine();
    LineState& state = State();
    if (state.drawer.joinable()) state.drawer.join();
    state.active = false;
}

WorkProgress* CommandProgress()
{
    LineState& state = State();
    return state.active ? &state.work : nullptr;
}

void EndProgressLine()
{
    LineState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.ending = true;
    Clear(state);
    state.wake.notify_all();
}

}  // namespace delmesh
