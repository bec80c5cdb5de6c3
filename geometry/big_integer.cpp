/*
 * Does exact addition, subtraction, multiplication and sign tests on integers held as sign and
 * limbs, and builds them from scaled doubles. A sum adds or subtracts magnitudes depending on the
 * two signs, with the larger magnitude deciding the result's sign when they differ. Raw limbs go
 * through Trim before a result is returned, because comparison and Sign rely on there being no
 * leading zero limbs.
 */
#include <delmesh/geometry/big_integer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace delmesh {

namespace {

void Trim(BigInteger& a)
{
    while (!a.limbs.empty() && a.limbs.back() == 0) a.limbs.pop_back();
    // 5 - 5 leaves no limbs; clearing the flag keeps zero to a single form.
    if (a.limbs.empty()) a.negative = false;
}

int CompareMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    // More limbs means a larger value only because the inputs are trimmed: {7, 0} would wrongly
    // beat {9}.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

std::vector<uint32_t> AddMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    const std::vector<uint32_t>& longer = a.size() >= b.size() ? a : b;
    const std::vector<uint32_t>& shorter = a.size() >= b.size() ? b : a;
    // The spare limb takes the last carry: {0xFFFFFFFF} + {1} gives {0, 1}.
    std::vector<uint32_t> sum(longer.size() + 1, 0);
    uint64_t carry = 0;
    for (size_t i = 0; i < longer.size(); ++i) {
        carry += longer[i];
        if (i < shorter.size()) carry += shorter[i];
        sum[i] = static_cast<uint32_t>(carry);
        carry >>= 32;
    }
    sum[longer.size()] = static_cast<uint32_t>(carry);
    return sum;
}

// |a| - |b| for |a| >= |b|.
std::vector<uint32_t> SubtractMagnitudes(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    std::vector<uint32_t> difference(a.size(), 0);
    int64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int64_t d = static_cast<int64_t>(a[i]) - borrow - (i < b.size() ? static_cast<int64_t>(b[i]) : 0);
        borrow = d < 0 ? 1 : 0;
        // A negative d gets 2^32 added back and the next limb pays for it: {0, 1} - {1} gives
        // {0xFFFFFFFF, 0}, whose top zero the caller trims.
        difference[i] = static_cast<uint32_t>(d + (borrow << 32));
    }
    return difference;
}

BigInteger SignedSum(const BigInteger& a, const BigInteger& b, bool negateB)
{
    const bool bNegative = negateB ? !b.negative : b.negative;
    BigInteger result;
    if (a.negative == bNegative) {
        result.limbs = AddMagnitudes(a.limbs, b.limbs);
        result.negative = a.negative;
    } else if (CompareMagnitudes(a.limbs, b.limbs) >= 0) {
        result.limbs = SubtractMagnitudes(a.limbs, b.limbs);
        result.negative = a.negative;
    } else {
        // The operands swap so that the larger magnitude comes first; otherwise a final borrow
        // would be lost.
        result.limbs = SubtractMagnitudes(b.limbs, a.limbs);
        result.negative = bNegative;
    }
    Trim(result);
    return result;
}

}  // namespace

BigInteger BigIntegerFromScaledDouble(double value, int shift)
{
    BigInteger result;
    if (value == 0.0) return result;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // value = mantissa * 2^(exponent - 53) with a whole mantissa of at most 53 bits.
    uint64_t mantissa = static_cast<uint64_t>(std::fabs(std::ldexp(fraction, 53)));
    // For 6.0 at shift 0 the mantissa is 3 * 2^51 and bitShift is -50, so the loop leaves 6.
    int bitShift = exponent - 53 - shift;
    while (bitShift < 0) {  // the mantissa's own trailing zeros below the scale
        mantissa >>= 1;
        ++bitShift;
    }
    const size_t wholeLimbs = static_cast<size_t>(bitShift / 32);
    const int partShift = bitShift % 32;
    result.limbs.assign(wholeLimbs, 0);
    const uint64_t low = mantissa << partShift;
    // Shifting a 64-bit value by 64 is undefined, hence the zero case. At most 53 bits moved up by
    // at most 31 need 84, so three limbs hold them.
    const uint64_t high = partShift == 0 ? 0 : mantissa >> (64 - partShift);
    result.limbs.push_back(static_cast<uint32_t>(low));
    result.limbs.push_back(static_cast<uint32_t>(low >> 32));
    result.limbs.push_back(static_cast<uint32_t>(high));
    result.negative = value < 0;
    Trim(result);
    return result;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) { return SignedSum(a, b, false); }

BigInteger operator-(const BigInteger& a, const BigInteger& b) { return SignedSum(a, b, true); }

BigInteger operator*(const BigInteger& a, const BigInteger& b)
{
    BigInteger product;
    if (a.limbs.empty() || b.limbs.empty()) return product;
    product.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
    for (size_t i = 0; i < a.limbs.size(); ++i) {
        uint64_t carry = 0;
        for (size_t j = 0; j < b.limbs.size(); ++j) {
            // The largest product plus a full limb plus a full carry is exactly 2^64 - 1, so this
            // cannot overflow.
            carry += static_cast<uint64_t>(a.limbs[i]) * b.limbs[j] + product.limbs[i + j];
            product.limbs[i + j] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
        // Earlier rows end one limb lower, so there is nothing here to add to.
        product.limbs[i + b.limbs.size()] = static_cast<uint32_t>(carry);
    }
    product.negative = a.negative != b.negative;
    Trim(product);
    return product;
}

int Sign(const BigInteger& a) { return a.limbs.empty() ? 0 : (a.negative ? -1 : 1); }

}  // namespace delmesh
