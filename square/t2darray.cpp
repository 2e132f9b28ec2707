// SPDX-License-Identifier: MIT
#include "t2darray.h"

#include <algorithm>

namespace square {

T2DArray::T2DArray(int columns, int rows)
{
    if (columns < 0 || rows < 0)
        throw RangeCheckError();
    m_cells = CellBuffer(std::size_t(columns) * std::size_t(rows));
    m_columns = columns;
    m_rows = rows;
}

T2DArray::T2DArray(T2DArray &&other) noexcept
    : m_columns(std::exchange(other.m_columns, 0))
    , m_rows(std::exchange(other.m_rows, 0))
    , m_cells(std::move(other.m_cells))
{
}

T2DArray &T2DArray::operator=(T2DArray &&other) noexcept
{
    m_columns = std::exchange(other.m_columns, 0);
    m_rows = std::exchange(other.m_rows, 0);
    m_cells = std::move(other.m_cells);
    return *this;
}

std::span<std::int32_t> T2DArray::row(int y)
{
    return {m_cells.data() + offset(0, y), std::size_t(m_columns)};
}

std::span<const std::int32_t> T2DArray::row(int y) const
{
    return {m_cells.data() + offset(0, y), std::size_t(m_columns)};
}

bool operator==(const T2DArray &a, const T2DArray &b)
{
    return a.m_columns == b.m_columns && a.m_rows == b.m_rows
        && std::equal(a.m_cells.data(), a.m_cells.data() + a.m_cells.size(), b.m_cells.data());
}

} // namespace square
