// SPDX-License-Identifier: MIT
#include "verify.h"

#include "judge.h"

namespace square {

Verdict verify(const T2DArray &M, std::int64_t magicConstant)
{
    if (M.columns() != M.rows() || M.columns() < 1)
        throw RangeCheckError();
    const int N = M.columns() - 1;
    if (N == 0)
        return {magicConstant == 0, true};

    SquareJudge judge(N);
    for (int y = 1; y <= N; ++y)
        judge.addArrayRow(M.row(y));
    const Judgement judgement = judge.judgement();
    return {judgement.magic() && judgement.sum == magicConstant, judgement.normal};
}

} // namespace square
