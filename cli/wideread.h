// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Plain rows read 64 bytes at a time with AVX-512, on processors that have
// it: blocks of digits, separators and newlines whose numbers have at most
// sixteen digits, as a square's rows usually are. Reading them a number at a
// time took most of verify's time. Wherever anything else turns up, the
// careful reader takes over.
namespace wideRead {

constexpr std::size_t blockBytes = 64;

// The numbers of the blocks read in one go, and where lines end among them.
struct Batch
{
    static constexpr std::size_t capacity = 4096;
    // Whole vectors of eight numbers are stored: room for the last one's spare lanes.
    std::array<std::int64_t, capacity + 8> numbers;
    std::array<std::size_t, capacity> lineEnds; // how many of the numbers come before each newline
    std::size_t numberCount = 0;
    std::size_t lineCount = 0;
};

struct Stop
{
    const char *resume;      // where a number or a separator starts: reading goes on from here
    const char *carefulUntil; // the careful reader reads at least this far before blocks are tried again
};

// Reads whole blocks from `begin`, where a number or separator starts, up to
// `end`, into `batch`, whose earlier contents it drops. It stops before the
// first block it cannot read, at `end`, or when the batch is nearly full.
using Reader = Stop (*)(const char *begin, const char *end, Batch &batch);

// The reader this processor runs, or null.
Reader reader();

} // namespace wideRead
