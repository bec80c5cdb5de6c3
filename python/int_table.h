#pragma once
// Rows of whole numbers, row by row, in memory that numpy takes over as it
// is: the tables of a result. Uninitialised until written: zeroing a table
// of millions first would cost as much as filling it.

#include <cstdint>
#include <cstring>
#include <vector>

#include <delmesh/work/large_array.h>

namespace delmesh {

struct IntTable {
    LargeArray<int32_t> values;
    int64_t rows = 0;      // in use
    int64_t capacity = 0;  // rows the memory holds
    int columns = 0;

    IntTable() = default;
    IntTable(int64_t rows, int columns)
        : values(NewLargeArray<int32_t>(static_cast<size_t>(rows) * columns)),
          rows(rows),
          capacity(rows),
          columns(columns)
    {
    }
    IntTable(const std::vector<int32_t>& flat, int columns)
        : IntTable(static_cast<int64_t>(flat.size()) / columns, columns)
    {
        if (!flat.empty()) std::memcpy(values.get(), flat.data(), flat.size() * sizeof(int32_t));
    }
    int32_t* Row(int64_t r) { return values.get() + r * columns; }
    const int32_t* Row(int64_t r) const { return values.get() + r * columns; }
};

}  // namespace delmesh
