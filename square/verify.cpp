// SPDX-License-Identifier: MIT
#include "verify.h"

#include "judge.h"

#include <algorithm>
#include <vector>

namespace square {

Verdict verify(const T2DArray &M, std::int64_t magicConstant)
{
    if (M.columns() != M.rows() || M.columns() < 1)
        throw RangeCheckError();
    const int N = M.columns() - 1;
    if (N == 0)
        return {magicConstant == 0, true};

    SquareJudge judge(N);
    std::vector<std::int64_t> cells(std::size_t(N), 0);
    for (int y = 1; y <= N; ++y) {
        const auto row = M.row(y);
        std::copy(row.begin() + 1, row.end(), cells.begin());
        judge.addRow(cells);
    }
    const Judgement judgement = judge.judgement();
    return {judgement.magic() && judgement.sum == magicConstant, judgement.normal};
}

} // namespace square
