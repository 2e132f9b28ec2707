// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace square {

namespace detail {
struct ReleaseCells
{
    std::size_t count = 0;
    void operator()(std::int32_t *cells) const;
};
} // namespace detail

// Zero-filled storage for the cells of a square, from calloc: large buffers
// come from the kernel already zero, so no clearing pass is paid.
class CellBuffer
{
public:
    CellBuffer() = default;
    explicit CellBuffer(std::size_t count);

    std::int32_t *data() const { return m_cells.get(); }
    std::size_t size() const { return m_cells.get_deleter().count; }

private:
    std::unique_ptr<std::int32_t[], detail::ReleaseCells> m_cells;
};

} // namespace square
