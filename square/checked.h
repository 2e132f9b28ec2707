// SPDX-License-Identifier: MIT
#pragma once

#include "errors.h"

#include <concepts>
#include <limits>
#include <utility>

namespace square {

namespace detail {

// Overflow tests in plain C++, for compilers without GCC's and Clang's
// builtins. Each returns true on overflow and leaves `result` alone then.
template<std::integral T>
constexpr bool addOverflows(T a, T b, T &result)
{
    constexpr T max = std::numeric_limits<T>::max();
    constexpr T min = std::numeric_limits<T>::min();
    if (b > 0 ? a > max - b : a < min - b)
        return true;
    result = T(a + b);
    return false;
}

template<std::integral T>
constexpr bool subOverflows(T a, T b, T &result)
{
    constexpr T max = std::numeric_limits<T>::max();
    constexpr T min = std::numeric_limits<T>::min();
    if (b > 0 ? a < min + b : a > max + b)
        return true;
    result = T(a - b);
    return false;
}

template<std::integral T>
constexpr bool mulOverflows(T a, T b, T &result)
{
    constexpr T max = std::numeric_limits<T>::max();
    constexpr T min = std::numeric_limits<T>::min();
    bool overflow = false;
    if (a != 0 && b != 0) {
        if constexpr (std::is_signed_v<T>) {
            if (a > 0)
                overflow = b > 0 ? a > max / b : b < min / a;
            else
                overflow = b > 0 ? a < min / b : a < max / b;
        } else {
            overflow = a > max / b;
        }
    }
    if (!overflow)
        result = T(a * b);
    return overflow;
}

#if defined(__GNUC__) || defined(__clang__)
template<std::integral T>
constexpr bool addOverflowsFast(T a, T b, T &result) { return __builtin_add_overflow(a, b, &result); }
template<std::integral T>
constexpr bool subOverflowsFast(T a, T b, T &result) { return __builtin_sub_overflow(a, b, &result); }
template<std::integral T>
constexpr bool mulOverflowsFast(T a, T b, T &result) { return __builtin_mul_overflow(a, b, &result); }
#else
template<std::integral T>
constexpr bool addOverflowsFast(T a, T b, T &result) { return addOverflows(a, b, result); }
template<std::integral T>
constexpr bool subOverflowsFast(T a, T b, T &result) { return subOverflows(a, b, result); }
template<std::integral T>
constexpr bool mulOverflowsFast(T a, T b, T &result) { return mulOverflows(a, b, result); }
#endif

} // namespace detail

template<std::integral T>
constexpr T checkedAdd(T a, T b)
{
    T result{};
    if (detail::addOverflowsFast(a, b, result))
        throw IntegerOverflowError();
    return result;
}

template<std::integral T>
constexpr T checkedSub(T a, T b)
{
    T result{};
    if (detail::subOverflowsFast(a, b, result))
        throw IntegerOverflowError();
    return result;
}

template<std::integral T>
constexpr T checkedMul(T a, T b)
{
    T result{};
    if (detail::mulOverflowsFast(a, b, result))
        throw IntegerOverflowError();
    return result;
}

// Narrowing that would change the value is an overflow, not a silent wrap.
template<std::integral To, std::integral From>
constexpr To checkedCast(From value)
{
    if (!std::in_range<To>(value))
        throw IntegerOverflowError();
    return static_cast<To>(value);
}

} // namespace square
