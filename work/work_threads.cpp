#include <delmesh/work/work_threads.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace delmesh {

namespace {

std::atomic<int32_t> chosenThreads{0};

int32_t EnvironmentThreads()
{
    static const int32_t threads = [] {
        int32_t count = 0;
        const char* text = std::getenv("DELMESH_THREADS");
        return text && ParseThreadCount(text, count) ? count : 0;
    }();
    return threads;
}

// The CPUs this thread may run on, not the machine's: under taskset or a
// container's cpuset the machine's count starts threads that only take turns
// on the few cores given. Asked each time, as the affinity may change while
// the process runs (and a thread's is its own).
int32_t AffinityThreads()
{
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
        const int count = CPU_COUNT(&cpus);
        if (count > 0) return count;
    }
    // More CPUs than a cpu_set_t holds, or no answer: the machine's count.
    return std::max<int32_t>(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
}

}  // namespace

void SetWorkThreads(int32_t threads) { chosenThreads.store(threads > 0 ? threads : 0); }

int32_t WorkThreads()
{
    const int32_t chosen = chosenThreads.load();
    if (chosen > 0) return chosen;
    const int32_t environment = EnvironmentThreads();
    return environment > 0 ? environment : AffinityThreads();
}

int32_t WorkParts()
{
    const int32_t threads = WorkThreads();
    return threads == 1 ? 1 : 4 * threads;
}

int32_t PartsFor(int64_t items, int64_t smallest) { return items < smallest ? 1 : WorkParts(); }

bool ParseThreadCount(const std::string& text, int32_t& threads)
{
    if (text.empty() || text.size() > 4) return false;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 1024) return false;
    threads = value;
    return true;
}

void RunInParallel(int32_t parts, const std::function<void(int32_t part)>& work)
{
    if (parts <= 0) return;
    const int32_t threads = std::min(parts, WorkThreads());
    if (threads <= 1) {
        for (int32_t part = 0; part < parts; ++part) work(part);
        return;
    }
    // Parts are handed out in order as threads come free, so uneven parts
    // still keep every thread busy.
    std::atomic<int32_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto drain = [&] {
        for (int32_t part = next++; part < parts; part = next++) {
            try {
                work(part);
            } catch (...) {
                std::lock_guard<std::mutex> hold(failureLock);
                if (!failure) failure = std::current_exception();
                // A stop or a fault ends the work: no part is started after it.
                next.store(parts);
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<size_t>(threads - 1));
    for (int32_t t = 1; t < threads; ++t) {
        // Without a thread to be had the parts still all run, on fewer.
        try {
            helpers.emplace_back(drain);
        } catch (const std::system_error&) {
            break;
        }
    }
    drain();
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace delmesh
