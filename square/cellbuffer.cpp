// SPDX-License-Identifier: MIT
#include "cellbuffer.h"

#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace square {

namespace {

#if defined(__linux__)
constexpr std::size_t hugePageBytes = std::size_t(2) << 20;

// Straight from the kernel, over-mapped by one huge page so that the cells
// can start on a huge-page boundary; nothing where the kernel says no.
std::int32_t *mapHugePages(std::size_t bytes, detail::ReleaseCells &release)
{
    if (bytes < hugePageBytes)
        return nullptr;
    std::size_t space = bytes + hugePageBytes;
    void *mapping = mmap(nullptr, space, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        throw std::bad_alloc();
    release.mapping = mapping;
    release.mappingBytes = space;
    void *cells = mapping;
    std::align(hugePageBytes, bytes, cells, space);
    madvise(cells, bytes, MADV_HUGEPAGE); // a refusal only costs speed
    return static_cast<std::int32_t *>(cells);
}
#else
std::int32_t *mapHugePages(std::size_t, detail::ReleaseCells &)
{
    return nullptr;
}
#endif

} // namespace

CellBuffer::CellBuffer(std::size_t count)
{
    if (count > SIZE_MAX / sizeof(std::int32_t) / 2)
        throw std::bad_alloc();
    detail::ReleaseCells release{count, nullptr, 0};
    std::int32_t *cells = mapHugePages(count * sizeof(std::int32_t), release);
    if (!cells) {
        // calloc hands out zeroed pages as cheaply as the system can.
        cells = static_cast<std::int32_t *>(std::calloc(count ? count : 1, sizeof(std::int32_t)));
        if (!cells)
            throw std::bad_alloc();
    }
    m_cells = std::unique_ptr<std::int32_t[], detail::ReleaseCells>(cells, release);
}

void detail::ReleaseCells::operator()(std::int32_t *cells) const
{
#if defined(__linux__)
    if (mapping) {
        munmap(mapping, mappingBytes);
        return;
    }
#endif
    std::free(cells);
}

} // namespace square
