// SPDX-License-Identifier: MIT
#pragma once

#include "t2darray.h"

#include <string>

namespace square {

// What the classical methods share beyond their steps (steps.h).

// The frame's letters for k = (N−2) div 4: O top, U bottom, L left, R right.
std::string directionString(int k);

// A side of the frame, as a letter of the direction string names it.
enum class FrameSide { Top, Bottom, Left, Right };
// The one place the letters are read; any other letter raises RangeCheckError.
FrameSide frameSide(char letter);
constexpr FrameSide opposite(FrameSide side)
{
    switch (side) {
    case FrameSide::Top:
        return FrameSide::Bottom;
    case FrameSide::Bottom:
        return FrameSide::Top;
    case FrameSide::Left:
        return FrameSide::Right;
    case FrameSide::Right:
        break;
    }
    return FrameSide::Left;
}

// Allocates the zero-filled array for order N, (N+1) × (N+1).
T2DArray allocateSquare(int N);
// Fills cells [1..N][1..N] with the method the order's class calls for, by
// replaying its steps; an array too small for N raises RangeCheckError.
void Fuellen(int N, T2DArray &M);

} // namespace square
