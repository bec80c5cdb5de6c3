#include <delmesh/work/work_threads.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace delmesh {

namespace {

std::atomic<int32_t> chosenThreads{0};

int32_t MachineThreads()
{
    static const int32_t threads = [] {
        int32_t count = 0;
        const char* text = std::getenv("DELMESH_THREADS");
        if (text && ParseThreadCount(text, count)) return count;
        return std::max<int32_t>(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
    }();
    return threads;
}

}  // namespace

void SetWorkThreads(int32_t threads) { chosenThreads.store(threads > 0 ? threads : 0); }

int32_t WorkThreads()
{
    const int32_t chosen = chosenThreads.load();
    return chosen > 0 ? chosen : MachineThreads();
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
