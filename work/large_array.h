#pragma once
// Memory for a run's big arrays (points, triangles, the grid). A one-shot
// run touches every page of them for the first time, and on ordinary 4 KiB
// pages that first touch and the TLB misses of the random accesses that
// follow cost about as much as the triangulation itself. Blocks of 4 MiB and
// more are therefore mapped on their own, aligned to 2 MiB and offered to
// the kernel for transparent huge pages; smaller ones come from new.
//
// Two forms: LargeArray<T> for an uninitialised array of a fixed count
// (records become valid as they are written) and LargeVector<T> for a
// std::vector on the same memory.

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace delmesh {

// Throws std::bad_alloc when the memory cannot be had.
void* AllocateLargeBlock(size_t bytes);
// bytes must be what the block was allocated with.
void FreeLargeBlock(void* block, size_t bytes) noexcept;

template <class T> struct LargeArrayFree {
    size_t bytes = 0;
    void operator()(T* p) const noexcept { FreeLargeBlock(p, bytes); }
};

template <class T> using LargeArray = std::unique_ptr<T[], LargeArrayFree<T>>;

// count uninitialised records; T must be trivially constructible.
template <class T> LargeArray<T> NewLargeArray(size_t count)
{
    static_assert(std::is_trivially_default_constructible<T>::value && std::is_trivially_destructible<T>::value,
                  "a large array holds plain records");
    if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    size_t bytes = count * sizeof(T);
    return LargeArray<T>(static_cast<T*>(AllocateLargeBlock(bytes)), LargeArrayFree<T>{bytes});
}

template <class T> struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U> LargeAllocator(const LargeAllocator<U>&) noexcept {}
    T* allocate(size_t count)
    {
        if (count > static_cast<size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(AllocateLargeBlock(count * sizeof(T)));
    }
    void deallocate(T* p, size_t count) noexcept { FreeLargeBlock(p, count * sizeof(T)); }
    template <class U> bool operator==(const LargeAllocator<U>&) const noexcept { return true; }
    template <class U> bool operator!=(const LargeAllocator<U>&) const noexcept { return false; }
};

template <class T> using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace delmesh
