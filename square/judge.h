// SPDX-License-Identifier: MIT
#pragma once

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
        std::int64_t missSum = 0;
    };

    std::int64_t order = 0;
    std::int64_t sum = 0;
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
// past. Sums are exact: one that would leave 64 bits raises
// IntegerOverflowError. Associativity is decided through polynomial
// fingerprints of the rows modulo a 61-bit prime, random per judge: a wrong
// "yes" has a chance below N / 2^61.
class SquareJudge
{
public:
    explicit SquareJudge(std::int64_t order); // order ≥ 1
    ~SquareJudge();

    // The next row, N numbers; at most N rows.
    void addRow(std::span<const std::int64_t> cells);
    // A row of a square in the library's own array: cells[1..N], cells[0] unused.
    void addArrayRow(std::span<const std::int32_t> cells);
    std::int64_t order() const { return m_order; }
    std::int64_t rowsSeen() const { return m_row; }

    // After all N rows.
    Judgement judgement() const;

private:
    template<bool Checked>
    std::int64_t addSums(std::span<const std::int64_t> cells);
    void prefetchBit(std::int64_t value, std::uint64_t cellCount) const;

    std::int64_t m_order;
    std::int64_t m_row = 0;
    Judgement m_judgement;
    std::vector<std::int64_t> m_columnSums;
    std::vector<std::int64_t> m_diagonalSums;     // broken diagonals down to the right, by (x − y) mod N
    std::vector<std::int64_t> m_antiDiagonalSums; // down to the left, by (x + y) mod N
    std::vector<std::uint64_t> m_seen;
    bool m_normal = true;
    bool m_allSmall = true;
    std::uint64_t m_base = 0;            // r, drawn at random
    std::vector<std::uint64_t> m_powers; // r^x mod p
    std::vector<std::uint64_t> m_forward;  // Σ a[y][x] r^x, the upper half of the rows
    std::vector<std::uint64_t> m_backward; // Σ a[y][x] r^(N−1−x), the lower half
    std::vector<std::int64_t> m_widened;   // a row of 32-bit cells, as 64-bit numbers
};

} // namespace square
