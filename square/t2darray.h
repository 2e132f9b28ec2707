// SPDX-License-Identifier: MIT
#pragma once

#include "cellbuffer.h"
#include "errors.h"

#include <cstdint>
#include <span>
#include <utility>

namespace square {

// The cells of a square, addressed M[x][y] as at(x, y): x the column, y the
// row, both from 1; index 0 of either dimension exists but stays unused.
// Zero-filled on allocation, every access bounds-checked. The cells lie in
// one block, row after row, so that a square is built and printed in the
// order it is read.
class T2DArray
{
public:
    T2DArray() = default;
    T2DArray(int columns, int rows);
    // A moved-from array is 0 × 0: every access to it is a range error.
    T2DArray(T2DArray &&other) noexcept;
    T2DArray &operator=(T2DArray &&other) noexcept;

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }

    std::int32_t &at(int x, int y) { return m_cells.data()[offset(x, y)]; }
    std::int32_t at(int x, int y) const { return m_cells.data()[offset(x, y)]; }

    // One bounds check for a whole row, for loops that write or read it in one go.
    std::span<std::int32_t> row(int y);
    std::span<const std::int32_t> row(int y) const;

    friend bool operator==(const T2DArray &a, const T2DArray &b);

private:
    std::size_t offset(int x, int y) const
    {
        if (x < 0 || x >= m_columns || y < 0 || y >= m_rows)
            throw RangeCheckError();
        return std::size_t(y) * std::size_t(m_columns) + std::size_t(x);
    }

    int m_columns = 0;
    int m_rows = 0;
    CellBuffer m_cells;
};

} // namespace square
