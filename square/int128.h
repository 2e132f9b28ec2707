// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace square {

// Exact sums of 64-bit numbers: up to 2^63 of them add up without overflow.
// GCC, Clang and MinGW-w64, the compilers the core is built with, all have
// the type; the standard library cannot print it.
__extension__ typedef __int128 Int128;

std::string decimal(Int128 value);

} // namespace square
