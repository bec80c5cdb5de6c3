#pragma once
// Work of the core started from Python: it runs on a thread of its own with
// the GIL released, so that other Python threads go on meanwhile, while the
// calling thread looks for a pending signal (Ctrl-C) a few times a second.
// A signal asks the work to stop through its WorkProgress; the core then
// unwinds with WorkCancelled and the signal's exception (KeyboardInterrupt)
// is raised in Python. Signals reach Python's main thread only: called from
// another thread, the work simply runs to its end.

#include <functional>

#include <delmesh/work/work_progress.h>

namespace delmesh {

// Called with the GIL held. Returns when work returned; throws what work
// threw, or pybind11::error_already_set once a signal handler raised (the
// work's own outcome is then dropped).
void RunInterruptible(WorkProgress& progress, const std::function<void()>& work);

}  // namespace delmesh
