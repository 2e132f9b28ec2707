// SPDX-License-Identifier: MIT
#include "int128.h"


namespace square {

namespace {

struct Magnitude
{
    std::uint64_t high;
    std::uint64_t low;
};

// Long division one bit at a time: run a few times per square, not per cell.
std::uint64_t divide(Magnitude &value, std::uint64_t divisor)
{
    Magnitude quotient{0, 0};
    std::uint64_t remainder = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t word = bit >= 64 ? value.high : value.low;
        const bool carry = remainder >> 63;
        remainder = remainder << 1 | (word >> (bit % 64) & 1);
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            (bit >= 64 ? quotient.high : quotient.low) |= std::uint64_t(1) << (bit % 64);
        }
    }
    value = quotient;
    return remainder;
}

} // namespace

Int128 Int128::negated() const
{
    Int128 result;
    result.m_low = ~m_low + 1;
    result.m_high = std::int64_t(~std::uint64_t(m_high) + (result.m_low == 0 ? 1 : 0));
    return result;
}

Int128::Division Int128::dividedBy(std::uint64_t divisor) const
{
    const Int128 absolute = isNegative() ? negated() : *this;
    Magnitude magnitude{std::uint64_t(absolute.m_high), absolute.m_low};
    const std::uint64_t remainder = divide(magnitude, divisor);
    Int128 quotient;
    quotient.m_high = std::int64_t(magnitude.high);
    quotient.m_low = magnitude.low;
    if (isNegative())
        return {quotient.negated(), -std::int64_t(remainder)};
    return {quotient, std::int64_t(remainder)};
}

std::uint64_t Int128::modulo(std::uint64_t modulus) const
{
    const std::int64_t remainder = dividedBy(modulus).remainder;
    return remainder < 0 ? std::uint64_t(remainder + std::int64_t(modulus)) : std::uint64_t(remainder);
}

std::string Int128::toString() const
{
    if (fitsInt64())
        return std::to_string(toInt64());
    constexpr std::uint64_t chunk = 1'000'000'000'000'000'000; // 10^18
    std::string digits;
    Int128 rest = isNegative() ? negated() : *this;
    Magnitude magnitude{std::uint64_t(rest.m_high), rest.m_low};
    while (magnitude.high != 0 || magnitude.low >= chunk) {
        const std::string part = std::to_string(divide(magnitude, chunk));
        digits.insert(0, std::string(18 - part.size(), '0') + part);
    }
    digits.insert(0, std::to_string(magnitude.low));
    return isNegative() ? "-" + digits : digits;
}

} // namespace square
