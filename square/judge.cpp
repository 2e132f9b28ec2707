// SPDX-License-Identifier: MIT
#include "judge.h"

#include "errors.h"

#include <algorithm>
#include <random>
#include <utility>

namespace square {

namespace {

constexpr std::uint64_t mersenne61 = (std::uint64_t(1) << 61) - 1;
constexpr std::uint64_t below62 = (std::uint64_t(1) << 62) - 57; // the largest prime below 2^62

__extension__ typedef unsigned __int128 Wide;

// a·b mod p for a, b below p, for the two primes, each folded by its own form:
// 2^61 ≡ 1 modulo the first, 2^62 ≡ 57 modulo the second.
std::uint64_t multiplyModPrime(std::uint64_t a, std::uint64_t b, std::uint64_t prime)
{
    const Wide product = Wide(a) * b;
    if (prime == mersenne61) {
        const std::uint64_t folded = (std::uint64_t(product) & mersenne61) + std::uint64_t(product >> 61);
        return folded >= mersenne61 ? folded - mersenne61 : folded;
    }
    constexpr std::uint64_t low62 = (std::uint64_t(1) << 62) - 1;
    Wide folded = (product >> 62) * 57 + (product & low62);
    folded = (folded >> 62) * 57 + (folded & low62);
    auto result = std::uint64_t(folded);
    while (result >= prime)
        result -= prime;
    return result;
}

std::uint64_t addModPrime(std::uint64_t a, std::uint64_t b, std::uint64_t prime)
{
    const std::uint64_t sum = a + b;
    return sum >= prime ? sum - prime : sum;
}

std::uint64_t residue(std::int64_t value, std::uint64_t prime)
{
    if (std::uint64_t(value) < prime) // the numbers of a square of any sensible order
        return std::uint64_t(value);
    const std::int64_t remainder = value % std::int64_t(prime);
    return std::uint64_t(remainder < 0 ? remainder + std::int64_t(prime) : remainder);
}

std::uint64_t randomBase(std::uint64_t prime)
{
    std::random_device entropy;
    return 2 + (std::uint64_t(entropy()) << 32 | entropy()) % (prime - 3);
}

// Σ a[i]·b[i] mod p, for numbers below p.
std::uint64_t dotModPrime(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, std::uint64_t prime)
{
    // Products are below 2^124, so eight of them and what a fold leaves
    // (below 2^73) stay below 2^128; each fold uses the prime's own form.
    constexpr std::size_t batch = 8;
    const auto fold = [prime](Wide sum) -> Wide {
        if (prime == mersenne61)
            return (sum & mersenne61) + (sum >> 61);
        constexpr std::uint64_t low62 = (std::uint64_t(1) << 62) - 1;
        return (sum & low62) + (sum >> 62) * 57;
    };
    const std::size_t n = a.size();
    Wide sum = 0;
    std::size_t i = 0;
    for (; i + batch <= n; i += batch) {
        for (std::size_t k = 0; k < batch; ++k)
            sum += Wide(a[i + k]) * b[i + k];
        sum = fold(sum);
    }
    for (; i < n; ++i)
        sum += Wide(a[i]) * b[i];
    return std::uint64_t(sum % prime);
}

// A run of a row's cells into its columns and broken diagonals, where
// neither diagonal wraps: four streams of memory the compiler turns into
// vector adds. Returns the run's sum.
std::int64_t addRun(std::int64_t *__restrict columns, std::int64_t *__restrict diagonals,
                    std::int64_t *__restrict antiDiagonals, const std::int64_t *__restrict cells, std::size_t count)
{
    std::int64_t sum = 0;
    for (std::size_t x = 0; x < count; ++x) {
        sum += cells[x];
        columns[x] += cells[x];
        diagonals[x] += cells[x];
        antiDiagonals[x] += cells[x];
    }
    return sum;
}

std::uint64_t magnitude(std::int64_t value)
{
    return value < 0 ? 0 - std::uint64_t(value) : std::uint64_t(value);
}

Judgement::Lines firstMiss(const std::vector<Int128> &sums, Int128 target)
{
    for (std::size_t i = 0; i < sums.size(); ++i) {
        if (sums[i] != target)
            return {false, std::int64_t(i) + 1, sums[i]};
    }
    return {};
}

} // namespace

std::int64_t SquareJudge::judgedOrder(std::int64_t order)
{
    if (order < 1 || order > largestJudgedOrder)
        throw RangeCheckError();
    return order;
}

SquareJudge::SquareJudge(std::int64_t order)
    : m_order(judgedOrder(order))
    , m_seen(std::uint64_t(order) * std::uint64_t(order))
{
    m_fingerprints[0].prime = mersenne61;
    m_fingerprints[1].prime = below62;
    const auto n = std::size_t(order);
    m_columnSums.assign(n, 0);
    m_diagonalSums.assign(n, 0);
    m_antiDiagonalSums.assign(n, 0);
    m_narrowColumnSums.assign(n, 0);
    m_narrowDiagonalSums.assign(n, 0);
    m_narrowAntiDiagonalSums.assign(n, 0);
    m_residues.resize(n);

    for (Fingerprints &print : m_fingerprints) {
        print.base = randomBase(print.prime);
        print.powers.resize(n);
        std::uint64_t power = 1;
        for (std::uint64_t &p : print.powers) {
            p = power;
            power = multiplyModPrime(power, print.base, print.prime);
        }
        print.reversedPowers.assign(print.powers.rbegin(), print.powers.rend());
        print.forward.assign(n, 0);
        print.backward.assign(n, 0);
    }
    m_judgement.order = order;
}

SquareJudge::~SquareJudge() = default;

SquareJudge::RowBounds SquareJudge::boundsOf(std::span<const std::int64_t> cells)
{
    // Nonnegative numbers are no larger than all their bits together, which
    // one pass of vector ORs finds; the rest take the exact way.
    std::uint64_t bits = 0;
    for (const std::int64_t value : cells)
        bits |= std::uint64_t(value);
    if (std::int64_t(bits) >= 0)
        return {true, bits};
    RowBounds bounds{true, 0};
    for (const std::int64_t value : cells) {
        bounds.nonNegative = bounds.nonNegative && value >= 0;
        bounds.magnitude = std::max(bounds.magnitude, magnitude(value));
    }
    return bounds;
}

// The sums of rows of small numbers, square numbers among them, fit 64
// bits: they are added there, where the loops run over contiguous memory,
// and join the exact sums once the last row is in.
Int128 SquareJudge::addToSums(std::span<const std::int64_t> cells, RowBounds bounds)
{
    const std::size_t n = cells.size();
    const auto y = std::size_t(m_row);
    const std::size_t diagonal = (n - y) % n; // (x − y) mod N at x = 0
    const std::size_t antiDiagonal = y;       // (x + y) mod N at x = 0
    // Below 2^62 / N, no N numbers add up beyond 2^62, in a row or a column
    // or a diagonal of the rows that took this path.
    if (bounds.magnitude >= (std::uint64_t(1) << 62) / n)
        return addToExactSums(cells, diagonal, antiDiagonal);

    // The row in at most three runs, split where either diagonal wraps.
    std::size_t wraps[] = {n - diagonal, n - antiDiagonal, n};
    std::sort(std::begin(wraps), std::end(wraps));
    std::int64_t rowSum = 0;
    std::size_t begin = 0;
    for (const std::size_t end : wraps) {
        rowSum += addRun(m_narrowColumnSums.data() + begin, m_narrowDiagonalSums.data() + (diagonal + begin) % n,
                         m_narrowAntiDiagonalSums.data() + (antiDiagonal + begin) % n, cells.data() + begin,
                         end - begin);
        begin = end;
    }
    return rowSum;
}

Int128 SquareJudge::addToExactSums(std::span<const std::int64_t> cells, std::size_t diagonal, std::size_t antiDiagonal)
{
    const std::size_t n = cells.size();
    Int128 rowSum = 0;
    for (std::size_t x = 0; x < n; ++x) {
        const std::int64_t value = cells[x];
        rowSum += value;
        m_columnSums[x] += value;
        m_diagonalSums[diagonal] += value;
        m_antiDiagonalSums[antiDiagonal] += value;
        if (++diagonal == n)
            diagonal = 0;
        if (++antiDiagonal == n)
            antiDiagonal = 0;
    }
    return rowSum;
}

void SquareJudge::addNarrowSumsToExact()
{
    for (auto [exact, narrow] : {std::pair{&m_columnSums, &m_narrowColumnSums},
                                 {&m_diagonalSums, &m_narrowDiagonalSums},
                                 {&m_antiDiagonalSums, &m_narrowAntiDiagonalSums}}) {
        for (std::size_t i = 0; i < exact->size(); ++i)
            (*exact)[i] += (*narrow)[i];
    }
}

// Fingerprints for associativity: the upper half of the rows forwards,
// Σ a[x]·r^x, the lower half backwards, Σ a[x]·r^(N−1−x).
void SquareJudge::addFingerprints(std::span<const std::int64_t> cells, RowBounds bounds)
{
    const auto y = std::size_t(m_row);
    const std::size_t n = cells.size();
    // Numbers below both primes are their own residues, as a square's are.
    const bool ownResidues = bounds.nonNegative && bounds.magnitude < mersenne61;
    // (A signed integer may be read through its unsigned type.)
    const std::span<const std::uint64_t> asResidues(reinterpret_cast<const std::uint64_t *>(cells.data()), n);
    for (Fingerprints &print : m_fingerprints) {
        if (!ownResidues) {
            for (std::size_t x = 0; x < n; ++x)
                m_residues[x] = residue(cells[x], print.prime);
        }
        const std::span<const std::uint64_t> residues = ownResidues ? asResidues : std::span(m_residues);
        if (2 * y + 1 <= n)
            print.forward[y] = dotModPrime(residues, print.powers, print.prime);
        if (2 * y + 1 >= n)
            print.backward[y] = dotModPrime(residues, print.reversedPowers, print.prime);
    }
}

void SquareJudge::addRow(std::span<const std::int64_t> cells)
{
    const std::int64_t N = m_order;
    if (std::int64_t(cells.size()) != N || m_row == N)
        throw RangeCheckError();
    const RowBounds bounds = boundsOf(cells);
    const Int128 rowSum = addToSums(cells, bounds);
    if (m_row == 0)
        m_judgement.sum = rowSum;
    else if (m_judgement.rows.allHitTheSum && rowSum != m_judgement.sum)
        m_judgement.rows = {false, m_row + 1, rowSum};
    m_seen.mark(cells);
    addFingerprints(cells, bounds);
    if (++m_row == N) {
        addNarrowSumsToExact();
        m_judgement.normal = m_seen.eachOnce();
    }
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
    const Int128 S = result.sum;
    result.columns = firstMiss(m_columnSums, S);
    if (m_diagonalSums[0] != S)
        result.diagonals = {false, 1, m_diagonalSums[0]};
    else if (m_antiDiagonalSums[n - 1] != S)
        result.diagonals = {false, 2, m_antiDiagonalSums[n - 1]};
    result.pandiagonal = result.magic() && firstMiss(m_diagonalSums, S).allHitTheSum
        && firstMiss(m_antiDiagonalSums, S).allHitTheSum;

    // Associative: row y plus row N−1−y reversed is the constant c = 2S/N
    // in every place, each difference d = a + a' − c zero. Numbers of 64
    // bits and a constant of at most 2^64 in size leave |d| ≤ 2^65, far
    // below the product of the two primes: a d ≠ 0 vanishes modulo both
    // only if it does not exist.
    const Int128 twice = 2 * S;
    result.associative = twice % N == 0;
    if (!result.associative)
        return result;
    const Int128 constant = twice / N;
    for (const Fingerprints &print : m_fingerprints) {
        const std::uint64_t p = print.prime;
        std::uint64_t powerSum = 0;
        for (const std::uint64_t power : print.powers)
            powerSum = addModPrime(powerSum, power, p);
        const Int128 remainder = constant % Int128(p);
        const std::uint64_t expected
            = multiplyModPrime(std::uint64_t(remainder < 0 ? remainder + Int128(p) : remainder), powerSum, p);
        for (std::size_t y = 0; 2 * y + 1 <= n && result.associative; ++y)
            result.associative = addModPrime(print.forward[y], print.backward[n - 1 - y], p) == expected;
    }
    return result;
}

} // namespace square
