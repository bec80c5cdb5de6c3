#pragma once
// An array lent for the length of one call: where it starts and how many it
// holds. The lender keeps it, so whoever needs it later copies it.

#include <cstdint>

namespace delmesh {

template <class T> struct ConstSpan {
    const T* data = nullptr;
    int32_t size = 0;

    const T* begin() const { return data; }
    const T* end() const { return data + size; }
    const T& operator[](int32_t i) const { return data[i]; }
};

}  // namespace delmesh
