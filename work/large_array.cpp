#include <delmesh/work/large_array.h>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstdint>

namespace delmesh {

namespace {

constexpr size_t HUGE_PAGE = size_t(2) << 20;
constexpr size_t SMALLEST_MAPPED = 2 * HUGE_PAGE;

bool IsMapped(size_t bytes) { return bytes >= SMALLEST_MAPPED; }

size_t MappedLength(size_t bytes) { return (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE; }

}  // namespace

void* AllocateLargeBlock(size_t bytes)
{
    if (!IsMapped(bytes)) return ::operator new(bytes);
    if (bytes > static_cast<size_t>(-1) - 2 * HUGE_PAGE) throw std::bad_alloc();
    size_t length = MappedLength(bytes);
    // One huge page more than needed, so that an aligned start lies inside;
    // the unaligned head and the tail beyond it are handed back at once.
    void* raw = mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    uintptr_t first = reinterpret_cast<uintptr_t>(raw);
    uintptr_t start = (first + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
    if (start > first) munmap(raw, start - first);
    uintptr_t end = first + length + HUGE_PAGE;
    if (end > start + length) munmap(reinterpret_cast<void*>(start + length), end - (start + length));
    // Only advice: where the kernel has no huge pages the block works as it is.
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    // Under AddressSanitizer the rounding beyond the block reads as past the end.
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<void*>(start + bytes), length - bytes);
    return reinterpret_cast<void*>(start);
}

void FreeLargeBlock(void* block, size_t bytes) noexcept
{
    if (!block) return;
    if (!IsMapped(bytes)) {
        ::operator delete(block);
        return;
    }
    ASAN_UNPOISON_MEMORY_REGION(block, MappedLength(bytes));
    munmap(block, MappedLength(bytes));
}

}  // namespace delmesh
