// SPDX-License-Identifier: MIT
#pragma once

#include "int128.h"
#include "seennumbers.h"

#include <cstdint>
#include <span>
#include <vector>

namespace square {

// What a square of integers is, as far as magic goes. The sum S is the first
// row's; a failed line names the first one that misses it (rows and columns
// from 1; diagonal 1 runs from the top left, 2 from the top right).
struct Judgement
{
    struct Lines
    {
        bool allHitTheSum = true;
        std::int64_t firstMiss = 0;
        Int128 missSum = 0;
    };

    std::int64_t order = 0;
    Int128 sum = 0;
    Lines rows;
    Lines columns;
    Lines diagonals;
    bool normal = false;      // the numbers 1..N² each once
    bool pandiagonal = false; // magic, and the broken diagonals sum to S too
    bool associative = false; // each cell and its point reflection add up to 2S/N

    bool magic() const { return rows.allHitTheSum && columns.allHitTheSum && diagonals.allHitTheSum; }
};

// Judges a square row by row, keeping O(N) sums and a bitmap of N² bits for
// normality, so that squares larger than memory can be judged as they stream
// past; the bitmap takes memory only where numbers fall. Sums are exact
// for any 64-bit numbers: they are kept in 128 bits. Associativity is decided
// through polynomial fingerprints of the rows with random bases, modulo
// 2^61 − 1 and modulo a prime below 2^62: each cell's difference from the
// constant vanishes modulo both only where it is zero (see judgement()),
// and a wrong "yes" needs a random base to hit a root of a nonzero
// polynomial of degree below N: a chance below N / 2^61.
class SquareJudge
{
public:
    explicit SquareJudge(std::int64_t order); // 1 ≤ order ≤ largestJudgedOrder
    ~SquareJudge();

    // About 150 bytes a column for the sums and fingerprints, and the rows
    // a reader keeps in flight, stay within 32 MiB up to this order; the
    // text of a square this large would be hundreds of gigabytes.
    // A fuzzing build lowers it, so that short inputs reach it.
#if defined(QUORB_FUZZING_LIMITS)
    static constexpr std::int64_t largestJudgedOrder = 64;
#else
    static constexpr std::int64_t largestJudgedOrder = std::int64_t(1) << 17;
#endif

    // The next row, N numbers; at most N rows.
    void addRow(std::span<const std::int64_t> cells);
    // A row of a square in the library's own array: cells[1..N], cells[0] unused.
    void addArrayRow(std::span<const std::int32_t> cells);
    std::int64_t order() const { return m_order; }

    // After all N rows.
    Judgement judgement() const;

    // Polynomial fingerprints of rows modulo one prime.
    struct Fingerprints
    {
        std::uint64_t prime = 0;
        std::uint64_t base = 0;                    // r, drawn at random
        std::vector<std::uint64_t> powers;         // r^x mod p
        std::vector<std::uint64_t> reversedPowers; // r^(N−1−x) mod p
        std::vector<std::uint64_t> forward;  // Σ a[y][x] r^x, the upper half of the rows
        std::vector<std::uint64_t> backward; // Σ a[y][x] r^(N−1−x), the lower half
    };

private:
    // Every number of the row is at most `magnitude` in size.
    struct RowBounds
    {
        bool nonNegative;
        std::uint64_t magnitude;
    };
    static RowBounds boundsOf(std::span<const std::int64_t> cells);
    static std::int64_t judgedOrder(std::int64_t order); // refuses one out of range
    Int128 addToSums(std::span<const std::int64_t> cells, RowBounds bounds); // returns the row's sum
    Int128 addToExactSums(std::span<const std::int64_t> cells, std::size_t diagonal, std::size_t antiDiagonal);
    void addNarrowSumsToExact();
    void addFingerprints(std::span<const std::int64_t> cells, RowBounds bounds);

    std::int64_t m_order;
    std::int64_t m_row = 0;
    Judgement m_judgement;
    std::vector<Int128> m_columnSums;
    std::vector<Int128> m_diagonalSums;     // broken diagonals down to the right, by (x − y) mod N
    std::vector<Int128> m_antiDiagonalSums; // down to the left, by (x + y) mod N
    // The same sums, of the rows whose numbers are all below 2^62 / N, in
    // 64 bits, where no N of them overflow.
    std::vector<std::int64_t> m_narrowColumnSums;
    std::vector<std::int64_t> m_narrowDiagonalSums;
    std::vector<std::int64_t> m_narrowAntiDiagonalSums;
    std::vector<std::uint64_t> m_residues; // a row modulo a prime
    SeenNumbers m_seen;
    Fingerprints m_fingerprints[2];
    std::vector<std::int64_t> m_widened; // a row of 32-bit cells, as 64-bit numbers
};

} // namespace square
