// SPDX-License-Identifier: MIT
#pragma once

#include "order.h"
#include "t2darray.h"

#include <cstdint>
#include <span>
#include <vector>

namespace square {

// The rows of the square of order N, each computed on its own: the same
// square as allocateSquare() followed by Fuellen(), cell for cell, but with
// no stepping path, no swaps, no inner square and no frame scans. A printer
// can stream a square of any order through one row's worth of memory.
class SquareRows
{
public:
    explicit SquareRows(int N); // the order's range as allocateSquare() checks it

    int order() const { return m_order; }

    // Writes row y (1..N) into cells[1..N]; cells[0] stays as it is.
    void write(int y, std::span<std::int32_t> cells) const;

private:
    int m_order;
    Method m_method;
    // Bordering only: the frame's top row and left column; the opposite
    // sides hold their complements.
    std::vector<std::int32_t> m_frameTop;
    std::vector<std::int32_t> m_frameLeft;
};

// The whole square in an array, every cell written once, row after row.
// This is the library's way to build a square of any order up to largestOrder.
T2DArray constructSquare(int N);

} // namespace square
