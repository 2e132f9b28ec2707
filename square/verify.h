// SPDX-License-Identifier: MIT
#pragma once

#include "t2darray.h"

#include <cstdint>

namespace square {

struct Verdict
{
    bool sumsHitConstant = false; // every row, every column, both diagonals
    bool permutation = false;     // each of 1..N² exactly once
    bool magic() const { return sumsHitConstant && permutation; }
};

// Judges the square in cells [1..N][1..N] of an array of (N+1) × (N+1); an
// array that is not square raises RangeCheckError.
Verdict verify(const T2DArray &M, std::int64_t magicConstant);

} // namespace square
