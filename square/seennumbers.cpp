// SPDX-License-Identifier: MIT
#include "seennumbers.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <memory>
#include <new>

namespace square {

namespace {

constexpr std::size_t pageBytes = 4096;

} // namespace

void SeenNumbers::Free::operator()(void *block) const
{
    std::free(block);
}

SeenNumbers::SeenNumbers(std::uint64_t count)
    : m_count(count)
    , m_written(std::size_t(count >> pageShift) + 1)
{
    // calloc takes large blocks straight from the system, whose pages are
    // zero and cost memory only once written.
    const std::size_t bytes = m_written.size() * pageBytes;
    std::size_t room = bytes + pageBytes;
    m_block.reset(std::calloc(room, 1));
    if (!m_block)
        throw std::bad_alloc();
    void *pageBoundary = m_block.get();
    m_bits = static_cast<std::uint64_t *>(std::align(pageBytes, bytes, pageBoundary, room));
}

void SeenNumbers::mark(std::span<const std::int64_t> numbers)
{
    if (decided())
        return;
    if (m_pagesWritten == m_written.size()) {
        for (const std::int64_t number : numbers)
            set(bitOf(number));
        return;
    }
    for (const std::int64_t number : numbers) {
        const std::uint64_t bit = bitOf(number);
        if (m_written[bit >> pageShift]) {
            set(bit);
            continue;
        }
        m_waiting.push_back(bit);
        if (m_waiting.size() == m_mostWaiting) {
            writeWaitingPages(Pages::Crowded);
            if (decided())
                return;
        }
    }
}

unsigned SeenNumbers::crowdedAt(std::size_t page) const
{
    if (page + 1 < m_written.size())
        return crowdedPage;
    const std::uint64_t bitsOnLastPage = m_count + 1 - (std::uint64_t(page) << pageShift);
    return unsigned(std::max<std::uint64_t>(1, crowdedPage * bitsOnLastPage >> pageShift));
}

void SeenNumbers::writeWaitingPages(Pages which)
{
    // How many wait on each page, as far as it matters.
    std::vector<std::uint8_t> waitingOnPage(m_written.size());
    for (const std::uint64_t bit : m_waiting) {
        std::uint8_t &waiting = waitingOnPage[bit >> pageShift];
        waiting += waiting < crowdedPage;
    }
    std::size_t kept = 0;
    for (const std::uint64_t bit : m_waiting) {
        const std::size_t page = bit >> pageShift;
        if (which == Pages::Crowded && waitingOnPage[page] < crowdedAt(page)) {
            m_waiting[kept++] = bit;
            continue;
        }
        m_pagesWritten += !m_written[page];
        m_written[page] = 1;
        set(bit);
    }
    m_waiting.resize(kept);
    if (kept == 0)
        m_waiting.shrink_to_fit();
    // The next pass waits until the list has at least doubled, so that all
    // passes together take time in proportion to the numbers marked.
    m_mostWaiting = std::max(m_mostWaiting, 2 * kept);
}

bool SeenNumbers::eachOnce()
{
    writeWaitingPages(Pages::All);
    if (decided())
        return false;
    // count numbers in 1..count set count bits only if none came twice.
    std::uint64_t bitsSet = 0;
    constexpr std::size_t wordsPerPage = pageBytes / sizeof(std::uint64_t);
    for (std::size_t page = 0; page < m_written.size(); ++page) {
        if (m_written[page]) {
            const std::uint64_t *words = m_bits + page * wordsPerPage;
            for (std::size_t word = 0; word < wordsPerPage; ++word)
                bitsSet += std::uint64_t(std::popcount(words[word]));
        }
    }
    return bitsSet == m_count;
}

} // namespace square
