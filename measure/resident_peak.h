#pragma once

namespace delmesh {

// The growth of this process's resident memory over a stretch of work (the
// comparison's figure, and the benchmark's in a process of its own): the
// high-water mark is lowered to the current resident size before the work and read after it.
// In a process that has run other work before, memory the allocator still
// holds would hide part of the growth, so free memory is handed back to the
// system first; what the work finds already resident (its input) is not
// counted.

class ResidentPeak {
public:
    // False when /proc does not let the mark be reset or read; Growth() is
    // then -1.
    bool Start();
    // Bytes the high-water mark rose above the resident size at Start.
    long long Growth() const;

private:
    long long before = -1;
};

}  // namespace delmesh
