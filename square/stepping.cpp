// SPDX-License-Identifier: MIT
#include "methods.h"

#include "checked.h"

namespace square {

void UngeradeFuellen(int N, T2DArray &M)
{
    int x = N / 2 + 1;
    int y = 1;
    const int last = checkedMul(N, N);
    for (int k = 1; k <= last; ++k) {
        M.at(x, y) = k;
        --y;
        ++x;
        if (y == 0)
            y = N;
        if (x > N)
            x = 1;
        if (M.at(x, y) > 0) {
            // Taken: drop to the cell below the one just filled.
            --x;
            y += 2;
            if (x == 0) {
                x = N;
                y = 2;
            }
        }
    }
}

} // namespace square
