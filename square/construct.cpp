// SPDX-License-Identifier: MIT
#include "construct.h"

#include "methods.h"
#include "order.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace square {

namespace {

// Cells that follow each other in a row mostly differ by a fixed step; the
// constructions below write a row as a few such runs.
void writeRun(std::int32_t *out, int count, std::int32_t first, std::int32_t step)
{
    for (int i = 0; i < count; ++i) {
        out[i] = first;
        first += step;
    }
}

int floorMod(int value, int divisor)
{
    const int remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

// De la Loubère's path puts k = qN + r + 1 at column m − q + r, row 1 + 2q − r
// (mod N), with m the middle column. Solved for q and r, along a row q grows
// by 1 and r by 2, so the value grows by N + 2 until one of them wraps.
void writeSteppingRow(std::span<std::int32_t> cells, int N, int y)
{
    const int m = N / 2 + 1;
    int q = floorMod(y - m, N);
    int r = floorMod(y + 1 - 2 * m, N);
    for (int x = 1; x <= N;) {
        const int run = std::min({N - q, (N - r + 1) / 2, N - x + 1});
        writeRun(&cells[std::size_t(x)], run, q * N + r + 1, N + 2);
        x += run;
        q = (q + run) % N;
        r = (r + 2 * run) % N;
    }
}

// A cell keeps its reading-order number unless it lies in a corner block or
// in the central block, that is unless it is inside the middle band both ways
// or outside it both ways; then it holds the complement.
void writeComplementsRow(std::int32_t *out, int n, int y, std::int32_t raise)
{
    const int a = n / 4;
    const bool rowInBand = y > a && y <= 3 * a;
    const std::int32_t readingStart = (y - 1) * n + raise;
    const std::int32_t complementStart = n * n + 1 - (y - 1) * n + raise;
    const auto writeBlock = [&](int firstColumn, int lastColumn, bool columnInBand) {
        const int count = lastColumn - firstColumn + 1;
        if (count <= 0)
            return;
        if (columnInBand == rowInBand)
            writeRun(out + firstColumn - 1, count, complementStart - firstColumn, -1);
        else
            writeRun(out + firstColumn - 1, count, readingStart + firstColumn, 1);
    };
    writeBlock(1, a, false);
    writeBlock(a + 1, 3 * a, true);
    writeBlock(3 * a + 1, n, false);
}

// The frame's numbers go to the free places in turn, so the letters alone say
// where each one lands: O and U take the columns 2..N−1 in order, L and R the
// rows 2..N−1.
void layFrame(int N, std::vector<std::int32_t> &top, std::vector<std::int32_t> &left)
{
    const int s = N * N + 1;
    top.assign(std::size_t(N) + 1, 0);
    left.assign(std::size_t(N) + 1, 0);
    const std::string D = directionString((N - 2) / 4);
    int column = 2;
    int row = 2;
    for (int j = 3; j <= 2 * N - 2; ++j) {
        switch (frameSide(D[std::size_t(j) - 1])) {
        case FrameSide::Top:
            top[std::size_t(column++)] = j;
            break;
        case FrameSide::Bottom:
            top[std::size_t(column++)] = s - j;
            break;
        case FrameSide::Left:
            left[std::size_t(row++)] = j;
            break;
        case FrameSide::Right:
            left[std::size_t(row++)] = s - j;
            break;
        }
    }
    top[1] = 1;
    top[std::size_t(N)] = 2;
}

} // namespace

SquareRows::SquareRows(int N) : m_order(N), m_method(methodFor(N))
{
    checkOrder(N);
    if (m_method == Method::Bordering && N > 0)
        layFrame(N, m_frameTop, m_frameLeft);
}

void SquareRows::write(int y, std::span<std::int32_t> cells) const
{
    const int N = m_order;
    if (y < 1 || y > N || cells.size() != std::size_t(N) + 1)
        throw RangeCheckError();
    const int s = N * N + 1;
    switch (m_method) {
    case Method::Stepping:
        writeSteppingRow(cells, N, y);
        break;
    case Method::Complements:
        writeComplementsRow(&cells[1], N, y, 0);
        break;
    case Method::Bordering:
        if (y == 1 || y == N) {
            for (int x = 1; x <= N; ++x) {
                // The bottom row holds the top row's complements, the corners crosswise.
                const int column = x == 1 || x == N ? N + 1 - x : x;
                cells[std::size_t(x)] = y == 1 ? m_frameTop[std::size_t(x)] : s - m_frameTop[std::size_t(column)];
            }
        } else {
            cells[1] = m_frameLeft[std::size_t(y)];
            writeComplementsRow(&cells[2], N - 2, y - 1, 2 * N - 2);
            cells[std::size_t(N)] = s - m_frameLeft[std::size_t(y)];
        }
        break;
    }
}

T2DArray constructSquare(int N)
{
    const SquareRows rows(N);
    T2DArray M = allocateSquare(N);
    for (int y = 1; y <= N; ++y)
        rows.write(y, M.row(y));
    return M;
}

} // namespace square
