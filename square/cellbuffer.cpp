#include "cellbuffer.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace square {

namespace {
constexpr std::size_t hugePageBytes = std::size_t(2) << 20;
}

CellBuffer::CellBuffer(std::size_t count)
{
    if (count > SIZE_MAX / sizeof(std::int32_t) - hugePageBytes)
        throw std::bad_alloc();
    const std::size_t bytes = count * sizeof(std::int32_t);
    detail::ReleaseCells release{count, nullptr, 0};
    std::int32_t *cells = nullptr;

    if (bytes >= hugePageBytes) {
        // Over-map by one huge page so the cells can start on a huge-page boundary.
        release.mappingBytes = bytes + hugePageBytes;
        void *mapping = mmap(nullptr, release.mappingBytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping == MAP_FAILED)
            throw std::bad_alloc();
        release.mapping = mapping;
        const auto address = reinterpret_cast<std::uintptr_t>(mapping);
        const auto aligned = (address + hugePageBytes - 1) & ~(hugePageBytes - 1);
        cells = reinterpret_cast<std::int32_t *>(aligned);
        madvise(cells, bytes, MADV_HUGEPAGE); // a refusal only costs speed
    } else {
        cells = static_cast<std::int32_t *>(std::calloc(count ? count : 1, sizeof(std::int32_t)));
        if (!cells)
            throw std::bad_alloc();
    }
    m_cells = std::unique_ptr<std::int32_t[], detail::ReleaseCells>(cells, release);
}

void detail::ReleaseCells::operator()(std::int32_t *cells) const
{
    if (mapping)
        munmap(mapping, mappingBytes);
    else
        std::free(cells);
}

} // namespace square
