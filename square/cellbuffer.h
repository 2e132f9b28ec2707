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
    void *mapping = nullptr;
    std::size_t mappingBytes = 0;
    void operator()(std::int32_t *cells) const;
};
} // namespace detail

// Zero-filled storage for the cells of a square. On Linux, large buffers come
// straight from the kernel, already zero and backed by huge pages where it
// allows them, so neither a clearing pass nor millions of first-touch page
// faults are paid; elsewhere calloc gives zeroed memory as it can.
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
