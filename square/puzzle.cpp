// SPDX-License-Identifier: MIT
#include "puzzle.h"

#include "errors.h"

#include <numeric>
#include <random>

namespace square {

namespace {

// A number in 0..bound−1 without bias. The standard distributions may differ
// between libraries; the engine's output does not.
std::uint64_t below(std::mt19937_64 &engine, std::uint64_t bound)
{
    const std::uint64_t unusable = (0 - bound) % bound; // 2^64 mod bound
    for (;;) {
        const std::uint64_t draw = engine();
        if (draw >= unusable)
            return draw % bound;
    }
}

} // namespace

std::vector<bool> chooseBlanks(int N, int blanks, std::uint64_t seed)
{
    if (N < 1 || N > 65535 || blanks < 0 || std::int64_t(blanks) > std::int64_t(N) * N)
        throw RangeCheckError();
    const auto cells = std::size_t(N) * std::size_t(N);
    std::vector<std::size_t> order(cells);
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The first `blanks` places of a Fisher–Yates shuffle.
    std::mt19937_64 engine(seed);
    std::vector<bool> blank(cells, false);
    for (std::size_t i = 0; i < std::size_t(blanks); ++i) {
        std::swap(order[i], order[i + below(engine, cells - i)]);
        blank[order[i]] = true;
    }
    return blank;
}

} // namespace square
