#include <delmesh/python/interruptible.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include <pybind11/pybind11.h>

namespace delmesh {

namespace py = pybind11;

namespace {

// Short enough that Ctrl-C feels immediate, long enough that the polling
// costs nothing beside the work.
constexpr std::chrono::milliseconds SIGNAL_POLL{50};

}  // namespace

void RunInterruptible(WorkProgress& progress, const std::function<void()>& work)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool interrupted = false;
    std::exception_ptr failure;
    {
        py::gil_scoped_release release;
        std::thread worker([&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
            finished.notify_one();
        });
        std::unique_lock<std::mutex> lock(mutex);
        while (!finished.wait_for(lock, SIGNAL_POLL, [&] { return done; })) {
            if (interrupted) continue;
            lock.unlock();
            {
                py::gil_scoped_acquire acquire;
                // The handler's exception stays set on this thread until it
                // is raised below.
                interrupted = PyErr_CheckSignals() != 0;
            }
            if (interrupted) progress.cancelRequested = true;
            lock.lock();
        }
        lock.unlock();
        worker.join();
    }
    if (interrupted) throw py::error_already_set();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace delmesh
