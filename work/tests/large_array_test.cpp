#include <delmesh/work/large_array.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace delmesh {

namespace {

constexpr size_t MIB = size_t(1) << 20;

// Sizes around the point where blocks start to be mapped on their own.
TEST(LargeArray, HoldsWhatIsWrittenAtEverySize)
{
    for (size_t bytes : {size_t(0), size_t(8), 4 * MIB - 8, 4 * MIB, 4 * MIB + 8, 9 * MIB + 24}) {
        size_t count = bytes / sizeof(uint64_t);
        LargeArray<uint64_t> a = NewLargeArray<uint64_t>(count);
        for (size_t t = 0; t < count; ++t) a[t] = t * 2654435761u;
        for (size_t t = 0; t < count; ++t) ASSERT_EQ(a[t], t * 2654435761u) << bytes;
        // Mapped blocks start on a huge-page boundary, where the kernel can
        // back them with huge pages.
        if (bytes >= 4 * MIB) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(a.get()) % (2 * MIB), 0u) << bytes;
        }
        a.reset();
    }
}

TEST(LargeArray, VectorKeepsItsContentsAsItGrowsPastTheMappedSize)
{
    LargeVector<int32_t> v;
    const int32_t count = static_cast<int32_t>(3 * MIB);  // 12 MiB, several reallocations across the boundary
    for (int32_t t = 0; t < count; ++t) v.push_back(t ^ 0x5a5a);
    for (int32_t t = 0; t < count; ++t) ASSERT_EQ(v[t], t ^ 0x5a5a);
    LargeVector<int32_t> copy = v;
    v.clear();
    v.shrink_to_fit();
    EXPECT_EQ(copy[count - 1], (count - 1) ^ 0x5a5a);
}

TEST(LargeArray, RefusesACountTooLargeToAddress)
{
    EXPECT_THROW(NewLargeArray<uint64_t>(size_t(-1) / 4), std::bad_alloc);
    EXPECT_THROW(NewLargeArray<uint64_t>(size_t(1) << 60), std::bad_alloc);
}

#if defined(__SANITIZE_ADDRESS__)
// The rounding up to whole huge pages must not hide a write past the end.
TEST(LargeArrayDeathTest, WritePastTheEndOfAMappedBlockIsReported)
{
    EXPECT_DEATH(
        {
            LargeArray<char> a = NewLargeArray<char>(4 * MIB + 100);
            volatile char* p = a.get();
            p[4 * MIB + 100] = 1;
        },
        "use-after-poison|AddressSanitizer");
}
#endif

}  // namespace

}  // namespace delmesh
