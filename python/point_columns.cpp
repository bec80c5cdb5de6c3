/*
 * Copies the x, y and height columns out of a strided array into separate arrays, then looks
 * through the points in order for the first one that cannot be used.
 */
#include <delmesh/python/point_columns.h>

#include <cmath>
#include <cstring>

#include <delmesh/points/point_set.h>

namespace delmesh {

PointColumns::PointColumns(const StridedArray& array, int count) : rows(array.rows)
{
    for (int c = 0; c < count; ++c) {
        // Strides count bytes: in a Fortran-ordered (1000, 2) array, column 1 starts at byte 8000
        // and its rows lie 8 apart.
        const char* first = array.data + c * array.columnStride;
        copies[c] = NewLargeArray<double>(static_cast<size_t>(rows));
        // memcpy, not a load: a strided view need not be aligned.
        for (int64_t r = 0; r < rows; ++r) std::memcpy(&copies[c][r], first + r * array.rowStride, sizeof(double));
        // Columns from count on stay null, so Column(2) is null after a copy of two.
        columns[c] = copies[c].get();
    }
}

std::string PointsFault(const PointColumns& columns, const StridedArray& array)
{
    const double* xs = columns.Column(0);
    const double* ys = columns.Column(1);
    // Heights are read through the strides, as columns need not hold a third column.
    const char* heights = array.columns > 2 ? array.data + 2 * array.columnStride : nullptr;
    for (int32_t p = 0; p < columns.Count(); ++p) {
        if (const char* fault = CoordinateFault(xs[p], ys[p])) return "point " + std::to_string(p) + ": " + fault;
        if (!heights) continue;
        double z;
        std::memcpy(&z, heights + p * array.rowStride, sizeof z);
        if (!std::isfinite(z)) return "point " + std::to_string(p) + ": height is not a finite number";
    }
    return "";
}

}  // namespace delmesh
