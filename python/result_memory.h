#pragma once
// The memory a triangulation's result is written into, made ready while the
// triangulation runs. Fresh memory costs most at its first touch: the
// kernel zeroes every page then (and a virtual machine's host may first
// have to back it), which for a million points' tables came to a fifth of
// the sweep's own time. For a large set a thread of its own therefore
// touches every page beside the work, on the core the work leaves idle, so
// that filling the tables afterwards only writes.

#include <cstdint>
#include <thread>

#include "points/large_array.h"
#include "python/int_table.h"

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
    // Starts preparing room for the result of pointCount points.
    explicit ResultMemoryPreparation(int32_t pointCount);
    ~ResultMemoryPreparation();
    ResultMemoryPreparation(const ResultMemoryPreparation&) = delete;
    ResultMemoryPreparation& operator=(const ResultMemoryPreparation&) = delete;

    // Waits for the preparation and hands the memory over.
    ResultMemory Take();

private:
    ResultMemory memory;
    int32_t pointCount;
    std::thread preparing;
};
