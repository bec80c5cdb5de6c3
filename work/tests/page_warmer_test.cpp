#include <delmesh/work/page_warmer.h>

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include <delmesh/work/large_array.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {

constexpr size_t MIB = size_t(1) << 20;

// The pages of [from, to) of the block that are present.
size_t ResidentPages(const char* block, size_t from, size_t to)
{
    const size_t page = 4096;
    std::vector<unsigned char> present((to - from) / page);
    if (mincore(const_cast<char*>(block) + from, to - from, present.data()) != 0) return 0;
    size_t count = 0;
    for (unsigned char p : present) count += p & 1u;
    return count;
}

bool WaitForResident(const char* block, size_t from, size_t to)
{
    for (int n = 0; n < 2000; ++n) {
        if (ResidentPages(block, from, to) == (to - from) / 4096) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// With two threads the whole triangle block was faulted in up front, for a
// lattice of copies that needed a few thousand triangles as for a million
// points: the warmer now keeps a window ahead of what is used, no more.
TEST(PageWarmer, FaultsInOnlyAWindowAheadOfWhatIsUsed)
{
    SetWorkThreads(2);
    const size_t bytes = 3 * PageWarmer::AHEAD;
    LargeArray<char> block = NewLargeArray<char>(bytes);
    // Kernels without MADV_POPULATE_WRITE leave the pages to the writes.
    if (madvise(block.get(), 4096, MADV_POPULATE_WRITE) != 0) {
        SetWorkThreads(0);
        GTEST_SKIP() << "no MADV_POPULATE_WRITE";
    }
    {
        PageWarmer warmer;
        warmer.Start(block.get(), bytes);
        EXPECT_TRUE(WaitForResident(block.get(), 0, PageWarmer::AHEAD));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // A slice of slack for where the window's last slice ends.
        EXPECT_EQ(ResidentPages(block.get(), PageWarmer::AHEAD + 4 * MIB, bytes), 0u);
        warmer.Used(PageWarmer::AHEAD);
        EXPECT_TRUE(WaitForResident(block.get(), 0, 2 * PageWarmer::AHEAD));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_EQ(ResidentPages(block.get(), 2 * PageWarmer::AHEAD + 4 * MIB, bytes), 0u);
        // Finishing stops the warmer where it is, with pages still wanted.
        warmer.Finish();
    }
    SetWorkThreads(0);
}

}  // namespace

}  // namespace delmesh
