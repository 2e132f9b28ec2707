// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace square {

// A signed 128-bit integer in two words, for exact sums of 64-bit numbers:
// up to 2^63 of them add up without overflow. Plain C++, so that every
// compiler builds it the same way.
class Int128
{
public:
    constexpr Int128() = default;
    constexpr Int128(std::int64_t value) // NOLINT(google-explicit-constructor): widening, as for built-in integers
        : m_low(std::uint64_t(value)), m_high(value < 0 ? -1 : 0)
    {
    }

    constexpr Int128 &operator+=(std::int64_t value)
    {
        const std::uint64_t before = m_low;
        m_low += std::uint64_t(value);
        m_high += (value < 0 ? -1 : 0) + (m_low < before ? 1 : 0);
        return *this;
    }
    constexpr Int128 &operator+=(Int128 other)
    {
        const std::uint64_t before = m_low;
        m_low += other.m_low;
        m_high += other.m_high + (m_low < before ? 1 : 0);
        return *this;
    }
    friend constexpr Int128 operator+(Int128 a, Int128 b) { return a += b; }
    friend constexpr bool operator==(Int128 a, Int128 b) = default;

    constexpr bool isNegative() const { return m_high < 0; }
    // The value, if it fits 64 bits.
    constexpr bool fitsInt64() const { return m_high == (std::int64_t(m_low) < 0 ? -1 : 0); }
    constexpr std::int64_t toInt64() const { return std::int64_t(m_low); }

    // Quotient and remainder by a positive divisor, the quotient rounded
    // towards zero and the remainder taking the dividend's sign.
    struct Division;
    Division dividedBy(std::uint64_t divisor) const;
    // The value modulo a modulus below 2^63, in 0..modulus−1.
    std::uint64_t modulo(std::uint64_t modulus) const;

    std::string toString() const;

private:
    Int128 negated() const;
    std::uint64_t m_low = 0;
    std::int64_t m_high = 0;
};

struct Int128::Division
{
    Int128 quotient;
    std::int64_t remainder;
};

} // namespace square
