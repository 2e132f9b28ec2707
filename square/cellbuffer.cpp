// SPDX-License-Identifier: MIT
#include "cellbuffer.h"

#include <cstdlib>
#include <new>

namespace square {

CellBuffer::CellBuffer(std::size_t count)
{
    if (count > SIZE_MAX / sizeof(std::int32_t) / 2)
        throw std::bad_alloc();
    // calloc hands out zeroed pages as cheaply as the system can.
    auto *cells = static_cast<std::int32_t *>(std::calloc(count ? count : 1, sizeof(std::int32_t)));
    if (!cells)
        throw std::bad_alloc();
    m_cells = std::unique_ptr<std::int32_t[], detail::ReleaseCells>(cells, detail::ReleaseCells{count});
}

void detail::ReleaseCells::operator()(std::int32_t *cells) const
{
    std::free(cells);
}

} // namespace square
