#pragma once
// Faults in the pages of a large block on another thread a little ahead of
// the caller's writes into it. A page's first touch costs clearing it; a run
// that writes its records one by one would pay that on its own thread, in
// the middle of its work. The warmer stays a window ahead of what the caller
// says it has used, so a run that needs only the start of its block (a
// lattice with millions of copies needs a few thousand triangles) touches
// no more than that, on either core. The pages are made present without
// reading or writing the block, so the caller may use it at the same time.
// Nothing happens with one work thread.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

namespace delmesh {

class PageWarmer {
public:
    // How far ahead of the used bytes the pages are made present.
    static constexpr size_t AHEAD = size_t{32} << 20;

    PageWarmer() = default;
    ~PageWarmer() { Finish(); }
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;

    // Starts on a block of at least a few megabytes (smaller ones are not
    // worth a thread) with its first AHEAD bytes; waits for any earlier
    // block first.
    void Start(const void* block, size_t bytes);
    // The caller has written the block's first bytes: the pages up to
    // AHEAD beyond them are wanted. Cheap to call once every few megabytes.
    void Used(size_t bytes);
    // Stops and waits for the thread; call before the block is freed.
    void Finish();

private:
    // Populates [first, end) of the block that starts at base.
    void Warm(uintptr_t base, uintptr_t first, uintptr_t end);

    std::thread thread;
    std::mutex lock;
    std::condition_variable wanted;
    size_t used = 0;
    bool stopping = false;
};

}  // namespace delmesh
