#pragma once
// A table handed to numpy as the memory of an array, without a copy.

#include <utility>
#include <vector>

#include <pybind11/numpy.h>

#include <delmesh/python/int_table.h>

namespace delmesh {

inline pybind11::array_t<int32_t> ArrayOf(IntTable&& table)
{
    const std::vector<pybind11::ssize_t> shape{table.rows, table.columns};
    if (table.rows == 0) return pybind11::array_t<int32_t>(shape);
    auto* owned = new LargeArray<int32_t>(std::move(table.values));
    pybind11::capsule release(owned, [](void* p) { delete static_cast<LargeArray<int32_t>*>(p); });
    return pybind11::array_t<int32_t>(shape, owned->get(), release);
}

}  // namespace delmesh
