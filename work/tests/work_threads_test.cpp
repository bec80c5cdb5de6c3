#include <delmesh/work/work_threads.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace delmesh {

namespace {

struct ThreadCountGuard {
    explicit ThreadCountGuard(int32_t threads) { SetWorkThreads(threads); }
    ~ThreadCountGuard() { SetWorkThreads(0); }
};

TEST(WorkThreads, ParsesOnlyWholeCountsInRange)
{
    const struct {
        const char* text;
        bool ok;
        int32_t threads;
    } cases[] = {{"1", true, 1},   {"2", true, 2},    {"1024", true, 1024}, {"0", false, 0},  {"1025", false, 0},
                 {"", false, 0},   {"-1", false, 0},  {"2x", false, 0},     {" 2", false, 0}, {"99999", false, 0},
                 {"+3", false, 0}, {"3.0", false, 0}, {"01", true, 1}};
    for (const auto& c : cases) {
        int32_t threads = -7;
        EXPECT_EQ(ParseThreadCount(c.text, threads), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(threads, c.ok ? c.threads : -7) << '"' << c.text << '"';
    }
}

TEST(WorkThreads, EveryPartRunsOnceWhateverTheCount)
{
    for (int32_t threads : {1, 2, 5}) {
        ThreadCountGuard guard(threads);
        EXPECT_EQ(WorkThreads(), threads);
        std::vector<std::atomic<int32_t>> calls(37);
        RunInParallel(37, [&](int32_t part) { ++calls[static_cast<size_t>(part)]; });
        for (auto& c : calls) EXPECT_EQ(c.load(), 1) << threads << " threads";
    }
}

// A stop in one part is the caller's, once the parts already started are
// done; the parts not yet started are not.
TEST(WorkThreads, AFailingPartEndsTheWorkAndIsThrownToTheCaller)
{
    for (int32_t threads : {1, 3}) {
        ThreadCountGuard guard(threads);
        std::atomic<int32_t> running{0}, started{0};
        EXPECT_THROW(RunInParallel(1000,
                                   [&](int32_t part) {
                                       ++started;
                                       ++running;
                                       if (part == 4) {
                                           --running;
                                           throw std::runtime_error("part 4");
                                       }
                                       std::this_thread::sleep_for(std::chrono::microseconds(200));
                                       --running;
                                   }),
                     std::runtime_error);
        EXPECT_EQ(running.load(), 0) << "a part was still running when the stop came back";
        EXPECT_LT(started.load(), 100) << "the parts went on after the stop";
    }
}

// Under taskset the machine's count started a thread a core it could not
// have: the default follows the CPUs the caller may run on, and a count
// asked for still wins.
TEST(WorkThreads, TheDefaultFollowsTheCpusTheThreadMayRunOn)
{
    if (std::getenv("DELMESH_THREADS")) GTEST_SKIP() << "DELMESH_THREADS sets the default here";
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    ASSERT_FALSE(cpus.empty());
    EXPECT_EQ(WorkThreads(), static_cast<int32_t>(cpus.size()));
    for (size_t count : {size_t{1}, size_t{2}}) {
        if (count > cpus.size()) continue;
        int32_t seen = 0, chosenSeen = 0;
        // The mask is set on a thread of its own so the test's threads keep
        // theirs.
        std::thread pinned([&] {
            cpu_set_t few;
            CPU_ZERO(&few);
            for (size_t i = 0; i < count; ++i) CPU_SET(cpus[i], &few);
            if (sched_setaffinity(0, sizeof few, &few) != 0) return;
            seen = WorkThreads();
            ThreadCountGuard guard(5);
            chosenSeen = WorkThreads();
        });
        pinned.join();
        EXPECT_EQ(seen, static_cast<int32_t>(count));
        EXPECT_EQ(chosenSeen, 5);
    }
}

}  // namespace

}  // namespace delmesh
