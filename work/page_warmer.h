#pragma once
// Faults in the pages of a large block on another thread while the caller
// does other work (a sort before the block's records are written). A page's
// first touch costs clearing it; a run that writes its records one by one
// would pay that on its own thread, in the middle of its work. The pages are
// made present without reading or writing the block, so the caller may use
// it at the same time. Nothing happens with one work thread.

#include <cstddef>
#include <thread>

namespace delmesh {

class PageWarmer {
public:
    PageWarmer() = default;
    ~PageWarmer() { Finish(); }
    PageWarmer(const PageWarmer&) = delete;
    PageWarmer& operator=(const PageWarmer&) = delete;

    // Starts on a block of at least a few megabytes (smaller ones are not
    // worth a thread); waits for any earlier block first.
    void Start(const void* block, size_t bytes);
    // Waits until the pages are in; call before the block is freed.
    void Finish();

private:
    std::thread thread;
};

}  // namespace delmesh
