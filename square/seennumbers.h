// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace square {

// Which of the numbers 1..count have come, in a bitmap of count bits, so
// that whether they all came once is decided exactly as they stream past.
// The bitmap's pages cost memory only once written, and a page is written
// only once enough of its numbers have come; until then they wait in a list.
// So numbers far apart, as a small file of garbage may hold, do not take a
// page each: memory grows by about 72 bytes a number marked at most, and
// never to much more than the bitmap's own size.
class SeenNumbers
{
public:
    explicit SeenNumbers(std::uint64_t count);

    void mark(std::span<const std::int64_t> numbers);
    // Once `count` numbers are marked: whether they were 1..count, each once.
    bool eachOnce();

private:
    static constexpr int pageShift = 15; // bits to a page of 4096 bytes
    // A page is written once its waiting numbers take as much memory as
    // 64 bytes each of it would; the last, shorter page once as many wait
    // for each of its bits as on a full one.
    static constexpr unsigned crowdedPage = 64;

    // Any number outside 1..count, one below 1 read unsigned among them,
    // marks bit 0: one test less for each number.
    std::uint64_t bitOf(std::int64_t number) const
    {
        const auto bit = std::uint64_t(number);
        return bit <= m_count ? bit : 0;
    }
    void set(std::uint64_t bit) { m_bits[bit / 64] |= std::uint64_t(1) << (bit % 64); }
    bool decided() const { return m_written[0] && (m_bits[0] & 1); } // a number outside 1..count came
    unsigned crowdedAt(std::size_t page) const;
    enum class Pages { Crowded, All };
    void writeWaitingPages(Pages which);

    struct Free
    {
        void operator()(void *block) const;
    };

    std::uint64_t m_count;
    std::unique_ptr<void, Free> m_block; // zero pages, until written
    std::uint64_t *m_bits;               // the bitmap, from the first page boundary in the block
    std::vector<std::uint8_t> m_written; // by page
    std::size_t m_pagesWritten = 0;
    std::vector<std::uint64_t> m_waiting; // bits of pages not yet written
    std::size_t m_mostWaiting = std::size_t(1) << 16;
};

} // namespace square
