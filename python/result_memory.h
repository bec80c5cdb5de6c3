#pragma once
// The memory a triangulation's result is written into, made ready while the
// triangulation runs. Fresh memory costs most at its first touch: the
// kernel zeroes every page then (and a virtual machine's host may first
// have to back it), which for a million points' tables came to up to a
// fifth of the sweep's own time. For a large set a thread of its own
// therefore touches every page beside the work, on the core the work leaves
// idle, so that filling the tables afterwards only writes. It waits for the
// work's second phase: the first touches all the memory the algorithm
// needs, and page faults from two threads at once slowed it by more than
// the preparation saved.

#include <atomic>
#include <cstdint>
#include <thread>

#include <delmesh/work/large_array.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/python/int_table.h>

namespace delmesh {

struct ResultMemory {
    // Rows for the most triangles the points can have (2n - 5).
    IntTable simplices;
    IntTable neighbors;
    // One zero per point, to mark the vertices.
    LargeArray<uint8_t> used;
    // One number per point, for the input indices.
    LargeArray<int32_t> inputIndex;
};

class ResultMemoryPreparation {
public:
    // Starts preparing room for the result of pointCount points, once the
    // work that progress watches is in its second phase.
    ResultMemoryPreparation(int32_t pointCount, const WorkProgress& progress);
    ~ResultMemoryPreparation();
    ResultMemoryPreparation(const ResultMemoryPreparation&) = delete;
    ResultMemoryPreparation& operator=(const ResultMemoryPreparation&) = delete;

    // Waits for the preparation and hands the memory over.
    ResultMemory Take();

private:
    void Prepare(const WorkProgress& progress);

    ResultMemory memory;
    int32_t pointCount;
    std::atomic<bool> wanted{false};
    std::atomic<bool> abandoned{false};
    std::thread preparing;
};

}  // namespace delmesh
