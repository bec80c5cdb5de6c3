#pragma once
// Signed integers of any length, for the few geometric tests whose products
// would fall below the smallest double: every finite double is an integer
// times a power of two, so such a test can be carried out on integers
// without loss and without any range limit.

#include <cstdint>
#include <vector>

namespace delmesh {

// Sign and magnitude; the magnitude in 32-bit limbs, least significant first,
// with no leading zero limbs (zero has none and is never negative).
struct BigInteger {
    bool negative = false;
    std::vector<uint32_t> limbs;
};

// value * 2^-shift, which must be an integer: shift is at least the number of
// binary places value has below its point.
BigInteger BigIntegerFromScaledDouble(double value, int shift);

BigInteger operator+(const BigInteger& a, const BigInteger& b);
BigInteger operator-(const BigInteger& a, const BigInteger& b);
BigInteger operator*(const BigInteger& a, const BigInteger& b);

int Sign(const BigInteger& a);

}  // namespace delmesh
