// SPDX-License-Identifier: MIT
#pragma once

#include "t2darray.h"

#include <string>

namespace square {

// The classical constructions, step by step as they are taught. Each fills
// cells [1..N][1..N] of an array of (N+1) × (N+1).

// Odd orders: de la Loubère's stepping path, from the middle of the top row.
void UngeradeFuellen(int N, T2DArray &M);

// Orders divisible by four: reading order, then the corner blocks and the
// central block replaced by their complements.
void DurchVierFuellen(int N, T2DArray &M);

// Swaps every cell of columns X1..X2 × rows Y1..Y2 with its point reflection
// about the centre. The block must not overlap its own reflection.
void Spiegele(int N, int X1, int X2, int Y1, int Y2, T2DArray &M);

// Orders 4k+2: the square of order N−2 raised by 2N−2 inside a frame of the
// small and large numbers, laid by the direction string.
void DurchSonst(int N, T2DArray &M);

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

// Allocates the zero-filled array for order N and fills it with the method
// the order's class calls for.
T2DArray allocateSquare(int N);
void Fuellen(int N, T2DArray &M);

} // namespace square
