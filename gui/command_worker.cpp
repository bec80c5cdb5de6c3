#include <delmesh/gui/command_worker.h>

#include <QEventLoop>
#include <atomic>

#include <delmesh/work/work_progress.h>

namespace delmesh {

CommandWorker::~CommandWorker() { StopAndWait(); }

void CommandWorker::Run(CommandWork work, CommandCompletion completion)
{
    if (busy) {
        // Nothing may start while a command runs; should a caller let one
        // through all the same, it ends as if stopped at once.
        completion(std::make_exception_ptr(WorkCancelled{}));
        return;
    }
    busy = true;
    struct Idle {
        bool& busy;
        ~Idle() { busy = false; }
    } idle{busy};
    if (workingChanged) workingChanged(true);

    QEventLoop loop;
    std::exception_ptr failure;
    std::atomic<bool> ended{false};
    thread = std::thread([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        ended = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends early when the application quits: the work is then
    // stopped rather than waited for to its end.
    if (thread.joinable()) {
        if (!ended && requestStop) requestStop();
        thread.join();
    }
    if (workingChanged) workingChanged(false);
    completion(failure);
}

void CommandWorker::StopAndWait()
{
    if (!thread.joinable()) return;
    if (requestStop) requestStop();
    thread.join();
}

CommandRunner CommandWorker::Runner()
{
    return [this](CommandWork work, CommandCompletion completion) { Run(std::move(work), std::move(completion)); };
}

}  // namespace delmesh
