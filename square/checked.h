// SPDX-License-Identifier: MIT
#pragma once

#include "errors.h"

#include <concepts>
#include <utility>

namespace square {

// Arithmetic that throws instead of wrapping, through the overflow builtins
// of GCC and Clang, the compilers the core is built with.
template<std::integral T>
constexpr T checkedAdd(T a, T b)
{
    T result{};
    if (__builtin_add_overflow(a, b, &result))
        throw IntegerOverflowError();
    return result;
}

template<std::integral T>
constexpr T checkedSub(T a, T b)
{
    T result{};
    if (__builtin_sub_overflow(a, b, &result))
        throw IntegerOverflowError();
    return result;
}

template<std::integral T>
constexpr T checkedMul(T a, T b)
{
    T result{};
    if (__builtin_mul_overflow(a, b, &result))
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
