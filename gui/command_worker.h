#pragma once
// The workbench's command runner: a command's work goes to a thread of its
// own while the event loop keeps turning where the command was chosen, so
// the window paints, zooms and pans, and the user can stop the work. The
// completion then runs on the UI thread, before Run returns: to whoever
// chose the command, it still ends when its result is shown.
//
// Only one command runs at a time; what may not start meanwhile is for the
// caller to refuse (Busy).

#include <QObject>
#include <functional>
#include <thread>

#include <delmesh/view/command_runner.h>

namespace delmesh {

class CommandWorker : public QObject {
public:
    CommandWorker() = default;
    // Stops a work still running and waits for it.
    ~CommandWorker() override;
    CommandWorker(const CommandWorker&) = delete;
    CommandWorker& operator=(const CommandWorker&) = delete;

    void Run(CommandWork work, CommandCompletion completion);

    // From the moment the work starts until its completion has run.
    bool Busy() const { return busy; }

    // Asks the running work to stop (through whatever record it watches)
    // and waits until its thread has ended; its completion follows when the
    // event loop comes back to Run. For a window that is closing.
    void StopAndWait();

    // How to ask the work to stop.
    std::function<void()> requestStop;
    // Told true when work starts, false when it has ended (before the
    // completion shows its results).
    std::function<void(bool working)> workingChanged;

    // A CommandRunner that runs through this worker.
    CommandRunner Runner();

private:
    std::thread thread;
    bool busy = false;
};

}  // namespace delmesh
