#include <delmesh/work/page_warmer.h>

#include <sys/mman.h>

#include <algorithm>
#include <system_error>

#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {

constexpr size_t SMALLEST_WARMED = size_t{8} << 20;
constexpr uintptr_t SLICE = uintptr_t{4} << 20;

}  // namespace

void PageWarmer::Start(const void* block, size_t bytes)
{
    Finish();
#ifdef MADV_POPULATE_WRITE
    if (!block || bytes < SMALLEST_WARMED || WorkThreads() < 2) return;
    // madvise wants a page-aligned start; the partial page before it is the
    // block's own first touch.
    const size_t page = 4096;
    const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + page - 1) / page * page;
    const uintptr_t end = reinterpret_cast<uintptr_t>(block) + bytes;
    if (end <= first) return;
    used = 0;
    stopping = false;
    try {
        thread = std::thread([this, block, first, end] { Warm(reinterpret_cast<uintptr_t>(block), first, end); });
    } catch (const std::system_error&) {
    }
#else
    (void)block;
    (void)bytes;
#endif
}

void PageWarmer::Warm(uintptr_t base, uintptr_t first, uintptr_t end)
{
#ifdef MADV_POPULATE_WRITE
    for (uintptr_t slice = first; slice < end; slice += SLICE) {
        {
            std::unique_lock<std::mutex> hold(lock);
            // Pages beyond what the run has come near to stay untouched.
            wanted.wait(hold, [&] { return stopping || slice < base + used + AHEAD; });
            if (stopping) return;
        }
        // A slice at a time: the kernel holds the process's memory map while
        // it populates, and the caller's threads and allocations wait for it
        // between slices only. A kernel without the advice refuses it, and
        // the pages then come as the records are written.
        void* at = reinterpret_cast<void*>(slice);
        if (madvise(at, std::min<uintptr_t>(SLICE, end - slice), MADV_POPULATE_WRITE) != 0) return;
    }
#else
    (void)base;
    (void)first;
    (void)end;
#endif
}

void PageWarmer::Used(size_t bytes)
{
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> hold(lock);
        if (bytes <= used) return;
        used = bytes;
    }
    wanted.notify_one();
}

void PageWarmer::Finish()
{
    if (!thread.joinable()) return;
    {
        std::lock_guard<std::mutex> hold(lock);
        stopping = true;
    }
    wanted.notify_one();
    thread.join();
}

}  // namespace delmesh
