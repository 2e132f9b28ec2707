#include "verify.h"

#include <vector>

namespace square {

Verdict verify(const T2DArray &M, int N, std::int64_t magicConstant)
{
    Verdict verdict;
    const std::int64_t cellCount = std::int64_t(N) * N;
    std::vector<bool> seen(std::size_t(cellCount) + 1);
    std::vector<std::int64_t> columnSums(std::size_t(N) + 1);
    std::int64_t diagonal = 0;
    std::int64_t antiDiagonal = 0;
    bool sums = true;
    bool permutation = true;

    for (int y = 1; y <= N; ++y) {
        const auto cells = M.row(y);
        std::int64_t rowSum = 0;
        for (int x = 1; x <= N; ++x) {
            const std::int32_t value = cells[std::size_t(x)];
            rowSum += value;
            columnSums[std::size_t(x)] += value;
            if (value < 1 || value > cellCount || seen[std::size_t(value)])
                permutation = false;
            else
                seen[std::size_t(value)] = true;
        }
        diagonal += cells[std::size_t(y)];
        antiDiagonal += cells[std::size_t(N + 1 - y)];
        sums = sums && rowSum == magicConstant;
    }
    for (int x = 1; x <= N; ++x)
        sums = sums && columnSums[std::size_t(x)] == magicConstant;
    verdict.sumsHitConstant = sums && diagonal == magicConstant && antiDiagonal == magicConstant;
    verdict.permutation = permutation;
    return verdict;
}

} // namespace square
