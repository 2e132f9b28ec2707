// SPDX-License-Identifier: MIT
#include "methods.h"

#include "checked.h"

namespace square {

std::string directionString(int k)
{
    std::string D = "OOU";
    const auto append = [&D](int count, char letter) {
        if (count > 0)
            D.append(std::size_t(count), letter);
    };
    append(k - 1, 'O');
    append(2 * k - 1, 'U');
    append(k - 1, 'O');
    D += 'U';
    append(k, 'L');
    append(k + 1, 'R');
    D += 'O';
    append(k - 1, 'R');
    append(k, 'L');
    return D;
}

FrameSide frameSide(char letter)
{
    switch (letter) {
    case 'O':
        return FrameSide::Top;
    case 'U':
        return FrameSide::Bottom;
    case 'L':
        return FrameSide::Left;
    case 'R':
        return FrameSide::Right;
    }
    throw RangeCheckError();
}

namespace {

// The first cell along a frame side whose value is not greater than 0.
// Only the array's bounds checking stops a scan that finds none.
int firstFreeColumn(const T2DArray &M, int y)
{
    int x = 1;
    while (M.at(x, y) > 0)
        ++x;
    return x;
}

int firstFreeRow(const T2DArray &M, int x)
{
    int y = 1;
    while (M.at(x, y) > 0)
        ++y;
    return y;
}

} // namespace

void DurchSonst(int N, T2DArray &M)
{
    const int c = N - 2;
    const int s = checkedAdd(checkedMul(N, N), 1);
    const int k = c / 4;
    const int raise = checkedSub(checkedMul(2, N), 2);

    T2DArray T(c + 1, c + 1);
    DurchVierFuellen(c, T);
    for (int i = 1; i <= c; ++i) {
        for (int j = 1; j <= c; ++j)
            M.at(j + 1, i + 1) = checkedAdd(T.at(j, i), raise);
    }

    M.at(1, 1) = 1;
    M.at(N, 1) = 2;
    M.at(1, N) = s - 2;
    M.at(N, N) = s - 1;

    const std::string D = directionString(k);
    for (int j = 3; j <= raise; ++j) {
        const int g = s - j;
        if (std::size_t(j) > D.size())
            throw RangeCheckError();
        switch (frameSide(D[std::size_t(j) - 1])) {
        case FrameSide::Top: {
            const int x = firstFreeColumn(M, 1);
            M.at(x, 1) = j;
            M.at(x, N) = g;
            break;
        }
        case FrameSide::Bottom: {
            const int x = firstFreeColumn(M, N);
            M.at(x, N) = j;
            M.at(x, 1) = g;
            break;
        }
        case FrameSide::Left: {
            const int y = firstFreeRow(M, 1);
            M.at(1, y) = j;
            M.at(N, y) = g;
            break;
        }
        case FrameSide::Right: {
            const int y = firstFreeRow(M, N);
            M.at(N, y) = j;
            M.at(1, y) = g;
            break;
        }
        }
    }
}

} // namespace square
