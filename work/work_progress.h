#pragma once
// How far a long piece of work has come, and whether whoever waits for it
// wants it to stop. The work writes it, another thread reads it: every field
// is atomic, and none of them decides anything the work computes, so a run
// that is watched gives the same result as one that is not.
//
// The loops that take time (reading, generating and writing points, sorting
// and sweeping, inserting) look at it every WORK_CHECK_INTERVAL items only,
// through a pointer that is null when nobody watches; a stop then unwinds
// with WorkCancelled from that check, before anything is committed.

#include <atomic>
#include <cstdint>
#include <functional>

namespace delmesh {

enum class WorkPhase : int32_t {
    Idle,
    Reading,
    Generating,
    Writing,
    Sorting,
    Sweeping,
    Shuffling,
    Building,
    Inserting,
    StressPasses,
};

struct WorkProgress {
    std::atomic<WorkPhase> phase{WorkPhase::Idle};
    std::atomic<int64_t> done{0};
    // 0 while the size of the phase is unknown.
    std::atomic<int64_t> total{0};
    std::atomic<bool> cancelRequested{false};
    // Whose phases these are when the work runs several pieces in turn
    // (the comparison: "Comparing cgal", run 2 of 3), for whoever shows the
    // progress; null and 0 otherwise. The text outlives the work (a literal).
    std::atomic<const char*> subject{nullptr};
    std::atomic<int32_t> round{0};
    std::atomic<int32_t> rounds{0};
    // Called on the working thread at every report, once done is noted and
    // before the stop is looked at. Empty but in the tests, which hold the
    // work there, at a step they know, while they look at the window: set
    // only while no work runs, and kept by Reset.
    std::function<void(const WorkProgress&)> reported;

    void Reset()
    {
        phase = WorkPhase::Idle;
        done = 0;
        total = 0;
        cancelRequested = false;
        subject = nullptr;
        round = 0;
        rounds = 0;
    }
};

// Thrown from a check once a stop was asked for.
struct WorkCancelled {};

// A power of two, so that the test is a mask: a few thousand points cost
// microseconds in every loop that checks, and the check itself disappears
// among them.
constexpr int64_t WORK_CHECK_INTERVAL = 4096;

inline bool WorkCheckDue(int64_t item) { return (item & (WORK_CHECK_INTERVAL - 1)) == 0; }

// Starts a phase of total items (0 when not known in advance).
inline void BeginWorkPhase(WorkProgress* progress, WorkPhase phase, int64_t total)
{
    if (!progress) return;
    progress->done.store(0, std::memory_order_relaxed);
    progress->total.store(total, std::memory_order_relaxed);
    progress->phase.store(phase, std::memory_order_relaxed);
    if (progress->cancelRequested.load(std::memory_order_relaxed)) throw WorkCancelled{};
}

// Stops the work when asked to, between steps that count nothing.
inline void StopIfAsked(const WorkProgress* progress)
{
    if (progress && progress->cancelRequested.load(std::memory_order_relaxed)) throw WorkCancelled{};
}

// Notes that done items are finished and stops the work when asked to.
inline void ReportWork(WorkProgress* progress, int64_t done)
{
    if (!progress) return;
    progress->done.store(done, std::memory_order_relaxed);
    if (progress->reported) progress->reported(*progress);
    if (progress->cancelRequested.load(std::memory_order_relaxed)) throw WorkCancelled{};
}

}  // namespace delmesh
