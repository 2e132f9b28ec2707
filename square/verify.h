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

Verdict verify(const T2DArray &M, int N, std::int64_t magicConstant);

} // namespace square
