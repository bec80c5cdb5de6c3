#pragma once
// The columns of an (n, 2) or (n, 3) array of doubles as the core takes
// them: x, y and the heights each in an array of its own, always a copy.
// The run goes on without the GIL, and another thread may write the
// caller's array meanwhile: a run that read the array where it lies (as it
// once did for a Fortran-ordered one, the layout read_points returns) saw
// points change under its sort and crashed the interpreter.

#include <cstdint>
#include <string>

#include <delmesh/work/large_array.h>

namespace delmesh {

// An array as numpy describes it: strides in bytes, possibly negative.
struct StridedArray {
    const char* data = nullptr;
    int64_t rows = 0;
    int64_t columns = 0;
    int64_t rowStride = 0;
    int64_t columnStride = 0;
};

class PointColumns {
public:
    // Copies the first count columns of array (at most 3): call it without
    // the GIL for a large array.
    PointColumns(const StridedArray& array, int count);

    const double* Column(int c) const { return columns[c]; }
    int32_t Count() const { return static_cast<int32_t>(rows); }

private:
    int64_t rows = 0;
    const double* columns[3] = {nullptr, nullptr, nullptr};
    LargeArray<double> copies[3];
};

// Why the points of array cannot be triangulated ("point 12: coordinate is
// not a finite number", as the readers say it of a line), or "" when they
// can: the first point with a coordinate the readers would refuse, or with
// a height (a third column) that is not finite. columns holds its first two
// columns.
std::string PointsFault(const PointColumns& columns, const StridedArray& array);

}  // namespace delmesh
