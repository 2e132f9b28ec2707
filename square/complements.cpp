// SPDX-License-Identifier: MIT
#include "methods.h"

#include "checked.h"

#include <utility>

namespace square {

void Spiegele(int N, int X1, int X2, int Y1, int Y2, T2DArray &M)
{
    const int mirror = checkedAdd(N, 1);
    for (int x = X1; x <= X2; ++x) {
        for (int y = Y1; y <= Y2; ++y)
            std::swap(M.at(x, y), M.at(mirror - x, mirror - y));
    }
}

void DurchVierFuellen(int N, T2DArray &M)
{
    for (int i = 1; i <= N; ++i) {
        for (int j = 1; j <= N; ++j)
            M.at(j, i) = checkedAdd(checkedMul(i - 1, N), j);
    }
    const int a = N / 4;
    Spiegele(N, 1, a, 1, a, M);
    Spiegele(N, 1, a, 3 * a + 1, N, M);
    Spiegele(N, a + 1, N / 2, a + 1, 3 * a, M);
}

} // namespace square
