// SPDX-License-Identifier: MIT
#include "methods.h"

#include "order.h"

namespace square {

T2DArray allocateSquare(int N)
{
    checkOrder(N);
    return T2DArray(N + 1, N + 1);
}

void Fuellen(int N, T2DArray &M)
{
    switch (methodFor(N)) {
    case Method::Stepping:
        UngeradeFuellen(N, M);
        break;
    case Method::Complements:
        DurchVierFuellen(N, M);
        break;
    case Method::Bordering:
        DurchSonst(N, M);
        break;
    }
}

} // namespace square
