#pragma once
// How many threads a run may use for the parts of its work whose order does
// not change the result (sorting independent parts, parsing and writing files
// in blocks, checking). The triangulations themselves stay on one thread, and
// every result is the same whatever the count; one thread is the plain
// sequential program.
//
// The count is the process's: SetWorkThreads (the command line's --threads)
// wins, then the DELMESH_THREADS environment variable, then the CPUs the
// process may run on (its affinity: taskset, a container's cpuset).

#include <cstdint>
#include <functional>
#include <string>

namespace delmesh {

// Zero or less returns to the environment's or the machine's count.
void SetWorkThreads(int32_t threads);
int32_t WorkThreads();

// How many parts to split a piece of work into: one on one thread, else
// several a thread, so that a thread the machine holds back (other work on
// it) keeps little for the others to wait on.
int32_t WorkParts();

// How many parts n items are split into: one below smallest items (the
// threads would cost more than they save), else WorkParts().
int32_t PartsFor(int64_t items, int64_t smallest);

// Where part of parts about equal parts of n items starts (n for part ==
// parts).
inline int32_t PartStart(int32_t n, int32_t parts, int32_t part)
{
    return static_cast<int32_t>(int64_t{n} * part / parts);
}

// Reads a thread count as --threads and DELMESH_THREADS take it: a whole
// number from 1 to 1024. False for anything else.
bool ParseThreadCount(const std::string& text, int32_t& threads);

// Calls work(part) for every part in [0, parts), on up to WorkThreads()
// threads at once, the calling thread among them; returns when all are done.
// An exception thrown by a part (a stop asked for) ends the handing out of
// parts and is thrown again here once every started part has finished (the
// first one, if several throw).
void RunInParallel(int32_t parts, const std::function<void(int32_t part)>& work);

}  // namespace delmesh
