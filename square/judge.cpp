// SPDX-License-Identifier: MIT
#include "judge.h"

#include "checked.h"

#include <limits>
#include <random>

namespace square {

namespace {

constexpr std::uint64_t prime = (std::uint64_t(1) << 61) - 1;

std::uint64_t reduce(std::uint64_t value)
{
    value = (value & prime) + (value >> 61);
    return value >= prime ? value - prime : value;
}

// a·b mod 2^61 − 1 for a, b below it. Without 128-bit integers, a = ah·2^31 + al
// and b likewise, and 2^61 ≡ 1 folds the high parts.
std::uint64_t multiplyModPrime(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = Wide(a) * b;
    return reduce((std::uint64_t(product) & prime) + std::uint64_t(product >> 61));
#else
    constexpr std::uint64_t low31 = (std::uint64_t(1) << 31) - 1;
    constexpr std::uint64_t low30 = (std::uint64_t(1) << 30) - 1;
    const std::uint64_t ah = a >> 31, al = a & low31;
    const std::uint64_t bh = b >> 31, bl = b & low31;
    const std::uint64_t middle = ah * bl + al * bh;
    return reduce((ah * bh << 1) + (middle >> 30) + ((middle & low30) << 31) + al * bl);
#endif
}

std::uint64_t residue(std::int64_t value)
{
    const std::int64_t remainder = value % std::int64_t(prime);
    return std::uint64_t(remainder < 0 ? remainder + std::int64_t(prime) : remainder);
}

std::uint64_t addModPrime(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t sum = a + b;
    return sum >= prime ? sum - prime : sum;
}

} // namespace

void SquareJudge::prefetchBit(std::int64_t value, std::uint64_t cellCount) const
{
#if defined(__GNUC__)
    if (value >= 1 && std::uint64_t(value) <= cellCount)
        __builtin_prefetch(&m_seen[std::size_t((std::uint64_t(value) - 1) / 64)], 1);
#else
    (void)value;
    (void)cellCount;
#endif
}

namespace {

Judgement::Lines firstMiss(const std::vector<std::int64_t> &sums, std::int64_t target)
{
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] != target)
            return {false, std::int64_t(i) + 1, sums[i]};
    }
    return {};
}

} // namespace

SquareJudge::SquareJudge(std::int64_t order)
    : m_order(order)
{
    if (order < 1)
        throw RangeCheckError();
    const auto n = std::size_t(order);
    m_columnSums.assign(n, 0);
    m_diagonalSums.assign(n, 0);
    m_antiDiagonalSums.assign(n, 0);
    const auto cellCount = std::uint64_t(checkedMul(order, order));
    m_seen.assign(std::size_t(cellCount / 64 + 1), 0);

    std::random_device entropy;
    m_base = 2 + (std::uint64_t(entropy()) << 32 | entropy()) % (prime - 3);
    m_powers.resize(n);
    std::uint64_t power = 1;
    for (std::uint64_t &p : m_powers) {
        p = power;
        power = multiplyModPrime(power, m_base);
    }
    m_forward.assign(n, 0);
    m_backward.assign(n, 0);
    m_judgement.order = order;
}

SquareJudge::~SquareJudge() = default;

template<bool Checked>
std::int64_t SquareJudge::addSums(std::span<const std::int64_t> cells)
{
    const auto add = [](std::int64_t a, std::int64_t b) { return Checked ? checkedAdd(a, b) : a + b; };
    const std::size_t n = cells.size();
    const auto y = std::size_t(m_row);
    std::size_t diagonal = (n - y % n) % n; // (x − y) mod N at x = 0
    std::size_t antiDiagonal = y % n;       // (x + y) mod N at x = 0
    std::int64_t rowSum = 0;
    for (std::size_t x = 0; x < n; ++x) {
        const std::int64_t value = cells[x];
        rowSum = add(rowSum, value);
        m_columnSums[x] = add(m_columnSums[x], value);
        m_diagonalSums[diagonal] = add(m_diagonalSums[diagonal], value);
        m_antiDiagonalSums[antiDiagonal] = add(m_antiDiagonalSums[antiDiagonal], value);
        if (++diagonal == n)
            diagonal = 0;
        if (++antiDiagonal == n)
            antiDiagonal = 0;
    }
    return rowSum;
}

void SquareJudge::addRow(std::span<const std::int64_t> cells)
{
    const std::int64_t N = m_order;
    if (std::int64_t(cells.size()) != N || m_row == N)
        throw RangeCheckError();
    const std::int64_t y = m_row;

    // While no number is larger than this, no sum of N of them can overflow.
    const std::int64_t safeMagnitude = std::numeric_limits<std::int64_t>::max() / N;
    for (const std::int64_t value : cells)
        m_allSmall = m_allSmall && value <= safeMagnitude && value >= -safeMagnitude;
    const std::int64_t rowSum = m_allSmall ? addSums<false>(cells) : addSums<true>(cells);

    const auto cellCount = std::uint64_t(N) * std::uint64_t(N);
    // The numbers of a row lie far apart in the bitmap: its words are asked
    // for well ahead, so that the misses overlap instead of queueing.
    constexpr std::size_t lookAhead = 16;
    for (std::size_t x = 0; x < cells.size(); ++x) {
        if (x + lookAhead < cells.size())
            prefetchBit(cells[x + lookAhead], cellCount);
        const std::int64_t value = cells[x];
        if (value < 1 || std::uint64_t(value) > cellCount) {
            m_normal = false;
            continue;
        }
        const std::uint64_t bit = std::uint64_t(value) - 1;
        std::uint64_t &word = m_seen[std::size_t(bit / 64)];
        const std::uint64_t mask = std::uint64_t(1) << (bit % 64);
        m_normal = m_normal && !(word & mask);
        word |= mask;
    }

    // Fingerprints for associativity: the upper half of the rows forwards,
    // Σ a[x]·r^x, the lower half backwards, Σ a[x]·r^(N−1−x) by Horner's rule.
    const auto n = std::size_t(N);
    if (2 * y + 1 <= N) {
        std::uint64_t forward = 0;
        for (std::size_t x = 0; x < n; ++x)
            forward = addModPrime(forward, multiplyModPrime(residue(cells[x]), m_powers[x]));
        m_forward[std::size_t(y)] = forward;
    }
    if (2 * y + 1 >= N) {
        std::uint64_t backward = 0;
        for (const std::int64_t value : cells)
            backward = addModPrime(multiplyModPrime(backward, m_base), residue(value));
        m_backward[std::size_t(y)] = backward;
    }

    if (y == 0)
        m_judgement.sum = rowSum;
    else if (m_judgement.rows.allHitTheSum && rowSum != m_judgement.sum)
        m_judgement.rows = {false, y + 1, rowSum};
    ++m_row;
}

void SquareJudge::addArrayRow(std::span<const std::int32_t> cells)
{
    if (cells.empty())
        throw RangeCheckError();
    m_widened.assign(cells.begin() + 1, cells.end());
    addRow(m_widened);
}

Judgement SquareJudge::judgement() const
{
    if (m_row != m_order)
        throw RangeCheckError();
    const std::int64_t N = m_order;
    const auto n = std::size_t(N);
    Judgement result = m_judgement;
    const std::int64_t S = result.sum;
    result.columns = firstMiss(m_columnSums, S);
    if (m_diagonalSums[0] != S)
        result.diagonals = {false, 1, m_diagonalSums[0]};
    else if (m_antiDiagonalSums[n - 1] != S)
        result.diagonals = {false, 2, m_antiDiagonalSums[n - 1]};
    result.normal = m_normal;
    result.pandiagonal = result.magic() && firstMiss(m_diagonalSums, S).allHitTheSum
        && firstMiss(m_antiDiagonalSums, S).allHitTheSum;

    // Associative: row y plus row N−1−y reversed is the constant 2S/N in every place.
    const std::int64_t doubled = checkedMul(S, std::int64_t(2));
    result.associative = doubled % N == 0;
    if (result.associative) {
        std::uint64_t powerSum = 0;
        for (const std::uint64_t power : m_powers)
            powerSum = addModPrime(powerSum, power);
        const std::uint64_t expected = multiplyModPrime(residue(doubled / N), powerSum);
        for (std::size_t y = 0; 2 * y + 1 <= n && result.associative; ++y)
            result.associative = addModPrime(m_forward[y], m_backward[n - 1 - y]) == expected;
    }
    return result;
}

} // namespace square
